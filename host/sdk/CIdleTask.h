// CIdleTask: base of an idle task implementation on a boss. InstallTask and
// UninstallTask enter and leave the host's idle task table (the table does not
// reference the boss); a task is uninstalled when it is destroyed. Main thread only.
#pragma once

#include "host/sdk/CNxUnknown.h"
#include "host/sdk/HostSdkApi.h"
#include "host/sdk/IIdleTask.h"

class HOST_SDK_API CIdleTask : public CNxUnknown<IIdleTask> {
 public:
  explicit CIdleTask(INxUnknown* boss) : CNxUnknown<IIdleTask>(boss) {}
  ~CIdleTask() override;

  void InstallTask(uint32 delay) override;
  void UninstallTask() override;
};
