// IApplication (kApplicationImpl).
#pragma once

#include "host/sdk/CNxUnknown.h"
#include "host/sdk/IApplication.h"

class Application : public CNxUnknown<IApplication> {
 public:
  explicit Application(INxUnknown* boss) : CNxUnknown<IApplication>(boss) {}

  NxString GetApplicationName() const override;
  // The document list on the same boss.
  IDocumentList* QueryDocumentList() const override;
};
