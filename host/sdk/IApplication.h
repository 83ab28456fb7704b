// IApplication: the host application, reached from the session.
#pragma once

#include "host/sdk/HostInterfaceIDs.h"
#include "host/sdk/IDocumentList.h"
#include "host/sdk/NxString.h"

class IApplication : public INxUnknown {
 public:
  virtual NxString GetApplicationName() const = 0;
  // The application's version, as two numbers: major, then minor.
  virtual int32 GetMajorVersion() const = 0;
  virtual int32 GetMinorVersion() const = 0;
  // AddRef'd.
  virtual IDocumentList* QueryDocumentList() const = 0;
};
