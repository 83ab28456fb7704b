/*
 * Empties the queue, then sleeps until a message comes or one poll interval is over, and repeats.
 */
#include "win32/MessagePump.h"

#include "win32/User32.h"

#include <algorithm>

bool PumpMessagesUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
  using Clock = std::chrono::steady_clock;
  // How often done() is asked while no message arrives.
  constexpr std::chrono::milliseconds kPollInterval{1};
  const Clock::time_point deadline = Clock::now() + timeout;
  for (;;) {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (message.message == WM_QUIT) {
        // PM_REMOVE has taken the quit out of the queue, so it is posted again with the same code.
        PostQuitMessage(int(message.wParam));
        return done();
      }
      DispatchMessageW(&message);
      if (done()) return true;
    }
    if (done()) return true;
    const Clock::time_point now = Clock::now();
    if (now >= deadline) return false;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now);
    // Less than a millisecond left rounds down to 0; waiting at least 1 avoids spinning until the
    // deadline.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, DWORD(std::max<long long>(1, std::min(left, kPollInterval).count())),
                              QS_ALLINPUT);
  }
}
