/*
 * Runs the pump on the test's own thread while short-lived threads change a flag or post to its
 * window; the long timeouts are only reached on failure.
 */
#include "win32/MessagePump.h"

#include "win32/User32.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

using std::chrono::milliseconds;

TEST(MessagePump, StopsWhenTheConditionHoldsOrTheTimeIsUp) {
  std::atomic<bool> flag{false};
  std::thread setter([&] {
    std::this_thread::sleep_for(milliseconds(10));
    flag = true;  // no message: the pump must still notice
  });
  EXPECT_TRUE(PumpMessagesUntil([&] { return flag.load(); }, milliseconds(5000)));
  setter.join();
  EXPECT_FALSE(PumpMessagesUntil([] { return false; }, milliseconds(5)));
}

TEST(MessagePump, DispatchesWaitingMessagesAndLeavesQuitForTheCaller) {
  const HWND window =
      CreateWindowExW(0, u"Static", nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
  ASSERT_NE(window, nullptr);
  std::thread([&] { PostMessageW(window, WM_CLOSE, 0, 0); }).join();
  // The default handling of WM_CLOSE destroys the window, which ends the pump.
  EXPECT_TRUE(PumpMessagesUntil([&] { return !IsWindow(window); }, milliseconds(5000)));
  PostQuitMessage(9);
  // Posted messages come out before a quit, so the pump takes this one first, then stops at the
  // quit.
  PostMessageW(nullptr, WM_USER, 0, 0);
  EXPECT_FALSE(PumpMessagesUntil([] { return false; }, milliseconds(5000)));
  MSG message;
  ASSERT_TRUE(PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(message.message, WM_QUIT);
  EXPECT_EQ(message.wParam, 9u);
}

}  // namespace
