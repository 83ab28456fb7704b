/*
 * Passes a one-shot request through the process environment: arming writes the process id and a
 * rising counter, such as 4711-1, and the taker remembers the last value it acted on.
 */
#include "qorvia/thread/ThreadStartFailure.h"

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <string>

#include <unistd.h>

namespace qorvia {
namespace thread {

void FailNextThreadStart() {
  static std::atomic<unsigned> serial{0};
  const std::string value = std::to_string(getpid()) + "-" + std::to_string(++serial);
  setenv(kFailNextThreadStartVariable, value.c_str(), 1);
}

void ClearThreadStartFailure() { unsetenv(kFailNextThreadStartVariable); }

bool TakeThreadStartFailure() {
  const char* value = std::getenv(kFailNextThreadStartVariable);
  if (value == nullptr || *value == '\0') return false;
  static std::mutex mutex;
  static std::string taken;
  std::lock_guard<std::mutex> lock(mutex);
  // The variable stays set after a take, so this comparison alone stops the same value from
  // failing a second start.
  if (taken == value) return false;
  taken = value;
  return true;
}

}  // namespace thread
}  // namespace qorvia
