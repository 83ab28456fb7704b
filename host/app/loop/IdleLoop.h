// The stand-in host's main loop, in steps a test controls: turns that pump the
// main thread's window messages (completions of work done on other threads)
// and then run one pass of the idle tasks due on the host's virtual clock
// (host/sdk/runtime/IdleTaskTable.h). The clock moves only through Advance. Main
// thread only.
#pragma once

#include <chrono>
#include <functional>

#include "host/sdk/NxTypes.h"

class IdleLoop {
 public:
  // Turns until done() answers true (asked after every message and every pass)
  // or timeout of real time has passed; answers done()'s last answer. The
  // clock stays where it is, so only tasks due now run.
  static bool RunUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout);
  // Handles the waiting messages and runs one pass; answers how many tasks ran.
  static std::size_t Turn();
  // Moves the clock forward by ms, stopping at each time a task falls due to
  // handle the waiting messages and run a pass; then a last turn at the end.
  static void Advance(uint64 ms);
};
