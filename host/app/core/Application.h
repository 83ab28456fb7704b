// IApplication (kApplicationImpl).
#pragma once

#include "host/sdk/CNxUnknown.h"
#include "host/sdk/IApplication.h"

// Reports a fixed name and version, 19.2, and reaches the open documents through the boss it
// shares with the document list. It holds no state of its own.
class Application : public CNxUnknown<IApplication> {
 public:
  static constexpr int32 kMajorVersion = 19;
  static constexpr int32 kMinorVersion = 2;

  explicit Application(INxUnknown* boss) : CNxUnknown<IApplication>(boss) {}

  NxString GetApplicationName() const override;
  int32 GetMajorVersion() const override { return kMajorVersion; }
  int32 GetMinorVersion() const override { return kMinorVersion; }
  // The document list on the same boss.
  IDocumentList* QueryDocumentList() const override;
};
