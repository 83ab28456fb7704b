// ChromoraZelosIdleTask (kChromoraZelosIdleTaskImpl, on the session): polls
// the connection cache on the host's idle loop after a token fetch started,
// because the identity client reports the end of a fetch only by storing its
// status. It checks at most 21 times, 2000 ms apart after the first run, and
// gives the fetch up on the 22nd run; either way it then wakes the cache.
#pragma once

#include "host/sdk/CIdleTask.h"

class ChromoraZelosIdleTask : public CIdleTask {
 public:
  static constexpr uint32 kCheckCount = 21;
  static constexpr uint32 kCheckInterval = 2000;

  explicit ChromoraZelosIdleTask(INxUnknown* boss) : CIdleTask(boss) {}

  // Uninstalls itself before it wakes the cache, so that a fetch started
  // while waking installs the task anew and is polled in turn.
  uint32 RunTask() override;
  void InstallTask(uint32 delay) override;
  void UninstallTask() override;
  const char* GetTaskName() override;

 private:
  uint32 fRunCount = 0;
};
