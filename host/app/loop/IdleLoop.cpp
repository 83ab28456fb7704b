#include "host/app/loop/IdleLoop.h"

#include "host/sdk/runtime/IdleTaskTable.h"
#include "win32/MessagePump.h"

namespace {

// Passes run at one time before Advance moves on: a task answering 0 for ever
// cannot hold the clock.
constexpr int kPassesPerInstant = 1000;

void PumpWaiting() { PumpMessagesUntil([] { return false; }, std::chrono::milliseconds(0)); }

}  // namespace

std::size_t IdleLoop::Turn() {
  PumpWaiting();
  return IdleTaskTable::RunPass();
}

bool IdleLoop::RunUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    if (done()) return true;
    IdleTaskTable::RunPass();
    if (done()) return true;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    // Waits for a message at most a millisecond, so that idle passes keep coming.
    if (PumpMessagesUntil(done, std::min(left, std::chrono::milliseconds(1)))) return true;
  }
}

void IdleLoop::Advance(uint64 ms) {
  const uint64 end = IdleTaskTable::Now() + ms;
  for (;;) {
    for (int pass = 0; pass < kPassesPerInstant && Turn() > 0; ++pass) {
    }
    const uint64 now = IdleTaskTable::Now();
    if (now >= end) break;
    uint64 due = 0;
    const bool any = IdleTaskTable::NextDue(&due);
    IdleTaskTable::SetNow(any && due > now && due < end ? due : end);
  }
}
