// The session's ISession (kSessionImpl). The host hands it the application
// and the session workspace once they exist and takes them back at shut-down.
#pragma once

#include "host/sdk/CNxUnknown.h"
#include "host/sdk/ISession.h"
#include "host/sdk/InterfacePtr.h"

class Session : public CNxUnknown<ISession> {
 public:
  explicit Session(INxUnknown* boss) : CNxUnknown<ISession>(boss) {}

  IApplication* QueryApplication() const override;
  IWorkspace* QueryWorkspace() const override;

  // Host side. Each takes a reference of its own; nil gives it up.
  void SetApplication(IApplication* application);
  void SetWorkspace(IWorkspace* workspace);

 private:
  InterfacePtr<IApplication> fApplication;
  InterfacePtr<IWorkspace> fWorkspace;
};
