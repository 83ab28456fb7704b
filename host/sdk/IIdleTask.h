// IIdleTask: work the host runs on its main thread between events, on the
// idle loop, while the task is installed. RunTask answers when it wants to run
// again: a delay in milliseconds of the host's clock, kIdleTaskNextPass for the
// next pass of the loop, or kIdleTaskDone for no further run.
#pragma once

#include "host/sdk/INxUnknown.h"

constexpr uint32 kIdleTaskNextPass = 0xFFFFFFFD;
constexpr uint32 kIdleTaskDone = 0xFFFFFFFF;

class IIdleTask : public INxUnknown {
 public:
  virtual uint32 RunTask() = 0;
  // Installs the task (again), due after delay; installing an installed task moves it.
  virtual void InstallTask(uint32 delay) = 0;
  // Nothing happens when the task is not installed.
  virtual void UninstallTask() = 0;
  virtual const char* GetTaskName() = 0;
};
