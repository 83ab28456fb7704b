// Host side: the installed idle tasks and the host's idle clock, in
// milliseconds. The clock is virtual: it moves only when the host's idle loop
// (or a test through it) advances it, so that delays of seconds pass at once.
// A pass runs, in installation order, every task that is due; a task due at
// the next pass always runs. A task may install or uninstall itself and others
// while it runs: what its RunTask answers applies only when its installation
// did not change meanwhile. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "host/sdk/HostSdkApi.h"
#include "host/sdk/IIdleTask.h"

struct IdleTaskRun {
  std::string name;
  uint64 time;     // the clock at the run
  uint32 answer;   // what RunTask answered
};

class HOST_SDK_API IdleTaskTable {
 public:
  static void Install(IIdleTask* task, uint32 delay);
  static void Uninstall(IIdleTask* task);
  static bool IsInstalled(IIdleTask* task);
  static std::size_t InstalledCount();

  static uint64 Now();
  // The earliest time a task is due; false when none is installed. A task due
  // at the next pass is due now.
  static bool NextDue(uint64* time);
  // Moves the clock forward (never back).
  static void SetNow(uint64 time);
  // Runs the tasks due now; answers how many ran.
  static std::size_t RunPass();

  // Every run since the last Clear, in order.
  static const std::vector<IdleTaskRun>& Runs();
  // Forgets the tasks and the runs; the clock starts again at 0.
  static void Clear();
};
