/*
 * Exercises the window and message calls with real threads. The fixture's window belongs to the
 * test's own thread, and its procedure is swapped for one that records each message number and the
 * thread it ran on. Tests send or post from that thread or from a helper thread, pump on the
 * owner, and compare the record with what should have run, where and in which order. Window
 * procedures are plain function pointers, so they reach the running test's data through
 * namespace-level pointers, which must be set before a message can arrive.
 */
#include "win32/User32.h"

#include "win32/Kernel32.h"
#include "win32/MessagePump.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>
#include <vector>

namespace {

using std::chrono::milliseconds;
// Upper limit for waits on another thread; a wait ends as soon as its condition holds, so a
// passing run does not spend it.
constexpr milliseconds kBound{5000};

HWND MakeWindow(LPCWSTR className = u"Static") {
  return CreateWindowExW(0, className, nullptr, WS_DISABLED, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
}

// What the recording procedure saw; one per test, read on the owner thread.
struct Seen {
  std::vector<UINT> messages;
  std::vector<DWORD> threads;
  WNDPROC previous = nullptr;
};
Seen* gSeen = nullptr;

// WM_USER is answered here with twice its wParam (21 gives 42), so a sender can tell that this
// procedure produced the result. Everything else goes on to the replaced procedure, which keeps
// WM_CLOSE destroying the window.
LRESULT CALLBACK RecordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  gSeen->messages.push_back(message);
  gSeen->threads.push_back(GetCurrentThreadId());
  if (message == WM_USER) return LRESULT(wParam * 2);
  return CallWindowProcW(gSeen->previous, window, message, wParam, lParam);
}

class User32Test : public testing::Test {
 protected:
  void SetUp() override {
    // Set before the swap below, as RecordingProc dereferences it on every message.
    gSeen = &seen_;
    window_ = MakeWindow();
    ASSERT_NE(window_, nullptr);
    // The old procedure is stored only after the new one is in place. Nothing can run in between,
    // because the window's messages are handled on this same thread.
    seen_.previous =
        reinterpret_cast<WNDPROC>(SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&RecordingProc)));
    ASSERT_NE(seen_.previous, nullptr);
  }
  void TearDown() override {
    // Destruction sends WM_DESTROY and WM_NCDESTROY through RecordingProc, so gSeen must still
    // point to seen_ here. Tests that destroyed the window themselves skip this.
    if (IsWindow(window_)) DestroyWindow(window_);
    PumpMessagesUntil([] { return false; }, milliseconds(0));
    gSeen = nullptr;
  }

  Seen seen_;
  HWND window_ = nullptr;
};

TEST(User32Messages, RegisteredIdsAreProcessWideAndIgnoreCase) {
  const UINT id = RegisterWindowMessageA("com.example.test-message");
  EXPECT_GE(id, 0xC000u);
  EXPECT_EQ(RegisterWindowMessageA("COM.Example.TEST-message"), id);
  EXPECT_NE(RegisterWindowMessageA("com.example.other-message"), id);
  UINT fromOtherThread = 0;
  std::thread([&] { fromOtherThread = RegisterWindowMessageA("com.example.test-message"); }).join();
  EXPECT_EQ(fromOtherThread, id);
  // 0 lies below the 0xC000 range, so a refused name cannot be taken for an id.
  EXPECT_EQ(RegisterWindowMessageA(""), 0u);
  EXPECT_EQ(RegisterWindowMessageA(nullptr), 0u);
}

TEST(User32Windows, OnlyTheStaticClassExistsInAnyCase) {
  const HWND upper = MakeWindow(u"STATIC");
  EXPECT_NE(upper, nullptr);
  EXPECT_EQ(GetWindowThreadProcessId(upper, nullptr), GetCurrentThreadId());
  EXPECT_TRUE(DestroyWindow(upper));
  EXPECT_FALSE(IsWindow(upper));
  // Cleared so that the error read below must come from the failed creation.
  SetLastError(0);
  EXPECT_EQ(MakeWindow(u"Button"), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_CANNOT_FIND_WND_CLASS);
  // A prefix of the real class name, which a comparison stopping at the shorter text would accept.
  EXPECT_EQ(MakeWindow(u"Stat"), nullptr);
}

TEST_F(User32Test, PropertiesIgnoreCaseAndGoWithTheWindow) {
  int value = 0;
  EXPECT_TRUE(SetPropA(window_, "qorvia.Test", &value));
  EXPECT_EQ(GetPropA(window_, "QORVIA.test"), &value);
  EXPECT_EQ(GetPropA(window_, "other"), nullptr);
  EXPECT_EQ(RemovePropA(window_, "qorvia.test"), &value);
  EXPECT_EQ(GetPropA(window_, "qorvia.Test"), nullptr);
  EXPECT_EQ(RemovePropA(window_, "qorvia.Test"), nullptr);
  EXPECT_TRUE(SetPropA(window_, "kept", &value));
  ASSERT_TRUE(DestroyWindow(window_));
  EXPECT_EQ(GetPropA(window_, "kept"), nullptr);
  // window_ still holds the old handle value; setting on it must fail rather than keep data for a
  // window that is gone.
  EXPECT_FALSE(SetPropA(window_, "kept", &value));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_WINDOW_HANDLE);
}

TEST_F(User32Test, SubclassSeesDestructionAndWmCloseReachesTheStaticProcedure) {
  EXPECT_EQ(GetWindowLongPtrW(window_, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(&RecordingProc));
  EXPECT_EQ(SetWindowLongPtrW(window_, -21, 1), 0);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_INDEX);
  EXPECT_EQ(SendMessageW(window_, WM_USER, 21, 0), 42);
  // WM_CLOSE passed on to the static control's procedure destroys the window.
  EXPECT_EQ(SendMessageW(window_, WM_CLOSE, 0, 0), 0);
  EXPECT_FALSE(IsWindow(window_));
  // The last two are nested: WM_CLOSE is recorded first, then destroys the window from inside its
  // own handling, which sends both destruction messages back through RecordingProc.
  EXPECT_EQ(seen_.messages, (std::vector<UINT>{WM_USER, WM_CLOSE, WM_DESTROY, WM_NCDESTROY}));
}

TEST_F(User32Test, OnlyTheOwnerThreadDestroysItsWindow) {
  BOOL result = TRUE;
  DWORD error = 0;
  std::thread([&] {
    result = DestroyWindow(window_);
    // The last error is kept per thread, so it has to be read on the thread whose call failed.
    error = GetLastError();
  }).join();
  EXPECT_FALSE(result);
  EXPECT_EQ(error, ERROR_ACCESS_DENIED);
  EXPECT_TRUE(IsWindow(window_));
}

TEST_F(User32Test, PostedMessagesWaitForTheOwnersPumpInOrder) {
  std::thread([&] {
    for (WPARAM i = 1; i <= 3; ++i) EXPECT_TRUE(PostMessageW(window_, WM_USER, i, 0));
  }).join();
  EXPECT_TRUE(seen_.messages.empty());
  MSG message;
  // PM_NOREMOVE leaves the first post in the queue, so the loop below meets 1 again.
  EXPECT_TRUE(PeekMessageW(&message, window_, 0, 0, PM_NOREMOVE));
  EXPECT_EQ(message.wParam, 1u);
  std::vector<WPARAM> order;
  // PeekMessageW does not wait, so the loop ends once no WM_USER is left.
  while (PeekMessageW(&message, nullptr, WM_USER, WM_USER, PM_REMOVE)) {
    order.push_back(message.wParam);
    EXPECT_EQ(DispatchMessageW(&message), LRESULT(message.wParam * 2));
  }
  EXPECT_EQ(order, (std::vector<WPARAM>{1, 2, 3}));
  // The posts came from the helper thread, yet all three ran on this one.
  EXPECT_EQ(seen_.threads, std::vector<DWORD>(3, GetCurrentThreadId()));
  EXPECT_FALSE(PostMessageW(reinterpret_cast<HWND>(LONG_PTR(0x7777)), WM_USER, 0, 0));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_WINDOW_HANDLE);
}

TEST_F(User32Test, GetMessageTakesPostsInOrderAndEndsAtQuit) {
  EXPECT_TRUE(PostMessageW(window_, WM_USER, 5, 0));
  EXPECT_TRUE(PostMessageW(nullptr, WM_USER + 1, 6, 0));  // a thread message
  // Requested after both posts and delivered after them, with the exit code in wParam.
  PostQuitMessage(3);
  MSG message;
  EXPECT_EQ(GetMessageW(&message, nullptr, 0, 0), TRUE);
  EXPECT_EQ(message.hwnd, window_);
  EXPECT_EQ(GetMessageW(&message, nullptr, 0, 0), TRUE);
  EXPECT_EQ(message.hwnd, nullptr);
  EXPECT_EQ(message.message, WM_USER + 1u);
  EXPECT_EQ(GetMessageW(&message, nullptr, 0, 0), FALSE);
  EXPECT_EQ(message.message, WM_QUIT);
  EXPECT_EQ(message.wParam, 3u);
  // -1 is nonzero, so a loop that only tests for 0 would take this failure for a message.
  EXPECT_EQ(GetMessageW(&message, reinterpret_cast<HWND>(LONG_PTR(0x7777)), 0, 0), -1);
}

TEST_F(User32Test, CrossThreadSendBlocksUntilTheOwnerHandlesIt) {
  std::atomic<bool> returned{false};
  auto sender = std::async(std::launch::async, [&] {
    const LRESULT result = SendMessageW(window_, WM_USER, 50, 0);
    returned = true;
    return result;
  });
  // The send waits in the owner's queue until the owner pumps.
  ASSERT_EQ(MsgWaitForMultipleObjects(0, nullptr, FALSE, DWORD(kBound.count()), QS_ALLINPUT), WAIT_OBJECT_0);
  // Waiting reports the send but does not deliver it; the procedure has not run yet.
  EXPECT_FALSE(returned);
  EXPECT_TRUE(seen_.messages.empty());
  // Waits for the sender's flag rather than for the record, since the flag is set only after
  // SendMessageW has returned on the other thread.
  ASSERT_TRUE(PumpMessagesUntil([&] { return returned.load(); }, kBound));
  EXPECT_EQ(sender.get(), 100);
  EXPECT_EQ(seen_.threads, std::vector<DWORD>{GetCurrentThreadId()});
}

TEST_F(User32Test, DestroyingTheWindowReleasesAWaitingSender) {
  auto sender = std::async(std::launch::async, [&] { return SendMessageW(window_, WM_USER, 50, 0); });
  ASSERT_EQ(MsgWaitForMultipleObjects(0, nullptr, FALSE, DWORD(kBound.count()), QS_ALLINPUT), WAIT_OBJECT_0);
  ASSERT_TRUE(DestroyWindow(window_));
  ASSERT_EQ(sender.wait_for(kBound), std::future_status::ready);
  EXPECT_EQ(sender.get(), 0);
  // WM_USER is absent: the waiting send was dropped with the window and not handled on the way
  // out.
  EXPECT_EQ(seen_.messages, (std::vector<UINT>{WM_DESTROY, WM_NCDESTROY}));
}

TEST(User32Threads, AnEndingThreadTakesItsWindowsAndReleasesItsSenders) {
  std::promise<HWND> made;
  std::promise<void> finish;
  std::thread owner([&] {
    made.set_value(MakeWindow());
    // The owner parks here without pumping, so the window stays alive and the send unanswered
    // until the thread is told to end.
    finish.get_future().wait();
  });
  const HWND window = made.get_future().get();
  auto sender = std::async(std::launch::async, [&] { return SendMessageW(window, WM_USER, 1, 0); });
  // Give the send time to be queued; either way the owner never handles it.
  std::this_thread::sleep_for(milliseconds(20));
  finish.set_value();
  owner.join();
  ASSERT_EQ(sender.wait_for(kBound), std::future_status::ready);
  EXPECT_EQ(sender.get(), 0);
  EXPECT_FALSE(IsWindow(window));
}

TEST_F(User32Test, NotifyFromAnotherThreadReturnsAtOnceAndRunsAtThePump) {
  BOOL accepted = FALSE;
  std::thread([&] { accepted = SendNotifyMessageW(window_, WM_USER, 1, 0); }).join();
  EXPECT_TRUE(accepted);
  EXPECT_TRUE(seen_.messages.empty());
  // Pumping here handles the message on the owner thread, the only one that touches seen_.
  PumpMessagesUntil([&] { return !seen_.messages.empty(); }, kBound);
  EXPECT_EQ(seen_.messages, std::vector<UINT>{WM_USER});
  // On the owner thread it runs at once.
  EXPECT_TRUE(SendNotifyMessageW(window_, WM_USER, 2, 0));
  EXPECT_EQ(seen_.messages.size(), 2u);
}

HWND gReplyTo = nullptr;

// Answers a send by sending to gReplyTo first.
LRESULT CALLBACK ReplyingProc(HWND, UINT message, WPARAM, LPARAM) {
  // Adding 1 shows that the final result passed through both procedures.
  return message == WM_USER ? SendMessageW(gReplyTo, WM_USER, 7, 0) + 1 : 0;
}

// A thread blocked in a send still handles sends made to its own windows, so
// two threads sending to each other do not deadlock.
TEST_F(User32Test, ABlockedSenderHandlesSendsToItself) {
  std::promise<HWND> made;
  std::atomic<bool> done{false};
  std::thread other([&] {
    const HWND theirs = MakeWindow();
    SetWindowLongPtrW(theirs, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ReplyingProc));
    made.set_value(theirs);
    // Keeps the other thread handling sends until done is set, after which it destroys its window
    // itself, as only the owner may.
    PumpMessagesUntil([&] { return done.load(); }, kBound);
    DestroyWindow(theirs);
  });
  const HWND theirs = made.get_future().get();
  gReplyTo = window_;
  // This thread blocks here while ReplyingProc sends 7 back to window_. The blocked thread handles
  // that and gives 14, and ReplyingProc returns 14 + 1 = 15.
  EXPECT_EQ(SendMessageW(theirs, WM_USER, 0, 0), 15);
  done = true;
  other.join();
  EXPECT_EQ(seen_.threads, std::vector<DWORD>{GetCurrentThreadId()});
}

std::atomic<bool>* gSenderReturned = nullptr;
std::vector<BOOL>* gReplies = nullptr;

// Replies early, then goes on until the sender has seen the reply.
LRESULT CALLBACK EarlyReplyProc(HWND, UINT message, WPARAM, LPARAM) {
  if (message != WM_USER) return 0;
  // Records whether a sender from another thread was there to release.
  gReplies->push_back(ReplyMessage(42));
  // Holds the procedure open until the flag is set, so a sender seen to return was released by the
  // reply. The deadline ends the loop if that does not happen.
  const auto deadline = std::chrono::steady_clock::now() + kBound;
  while (!*gSenderReturned && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
  // Differs from 42 so that the test can tell which of the two results the sender received.
  return 99;
}

TEST_F(User32Test, ReplyMessageReleasesACrossThreadSenderBeforeTheProcedureReturns) {
  std::atomic<bool> returned{false};
  std::vector<BOOL> replies;
  gSenderReturned = &returned;
  gReplies = &replies;
  SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&EarlyReplyProc));
  EXPECT_FALSE(ReplyMessage(1)) << "no message is being handled";
  returned = true;  // the owner's own sends and posts: no sender waits for them
  SendMessageW(window_, WM_USER, 0, 0);
  PostMessageW(window_, WM_USER, 0, 0);
  PumpMessagesUntil([&] { return replies.size() == 2; }, kBound);
  // FALSE twice: the first message was sent by the owner thread itself, and the second was posted
  // and has no sender.
  EXPECT_EQ(replies, (std::vector<BOOL>{FALSE, FALSE}));
  // Must be reset before the sender starts, or EarlyReplyProc would not wait for it.
  returned = false;
  auto sender = std::async(std::launch::async, [&] {
    const LRESULT result = SendMessageW(window_, WM_USER, 0, 0);
    returned = true;
    return result;
  });
  ASSERT_TRUE(PumpMessagesUntil([&] { return replies.size() == 3; }, kBound));
  EXPECT_TRUE(replies.back());
  EXPECT_TRUE(returned) << "the procedure returned only after the sender went on";
  EXPECT_EQ(sender.get(), 42) << "the reply's result, not the procedure's";
  // gReplies and gSenderReturned point to locals of this test, so the window goes back to
  // RecordingProc before they end.
  SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&RecordingProc));
}

TEST_F(User32Test, AFullQueueRefusesPosts) {
  // Counts on an empty queue at the start; one leftover post would make the last of these fail.
  for (std::size_t i = 0; i < kPostedMessageLimit; ++i) ASSERT_TRUE(PostMessageW(window_, WM_NULL, 0, 0));
  EXPECT_FALSE(PostMessageW(window_, WM_USER, 0, 0));
  EXPECT_EQ(GetLastError(), ERROR_NOT_ENOUGH_QUOTA);
  MSG message;
  ASSERT_TRUE(PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE));
  // Taking one message out frees exactly the place this post needs.
  EXPECT_TRUE(PostMessageW(window_, WM_USER, 0, 0));
}

TEST(User32Wait, MsgWaitTimesOutWithoutInput) {
  EXPECT_EQ(MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT), DWORD(WAIT_TIMEOUT));
  EXPECT_TRUE(PostMessageW(nullptr, WM_USER, 0, 0));
  EXPECT_EQ(MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT), WAIT_OBJECT_0);
  // The post above is still waiting, so the failure comes from the count of 1 and not from a lack
  // of input.
  EXPECT_EQ(MsgWaitForMultipleObjects(1, nullptr, FALSE, 5, QS_ALLINPUT), WAIT_FAILED);
}

}  // namespace
