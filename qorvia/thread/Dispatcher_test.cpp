/*
 * Drives a dispatcher with the test thread as owner and short-lived workers as posters. A worker's
 * Post queues a LogTask and sends a wake-up; pumping messages on the test thread delivers it, and
 * the task then writes its id and thread into a RunLog. Joining an asynchronous poster before
 * pumping leaves its task queued, which gives the tests a known starting state. A synchronous
 * poster that was accepted must be joined only after the owner has pumped or shut down, or both
 * threads would wait for each other.
 */
#include "qorvia/thread/Dispatcher.h"

#include "win32/Kernel32.h"
#include "win32/MessagePump.h"
#include "win32/User32.h"

#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

using qorvia::thread::Dispatcher;
using std::chrono::milliseconds;
constexpr milliseconds kBound{5000};

// Which tasks ran, in order, and on which thread.
struct RunLog {
  // Tasks append on the owner thread while a worker may be reading the order.
  std::mutex mutex;
  std::vector<int> order;
  std::vector<DWORD> threads;
  std::vector<int> Order() {
    std::lock_guard<std::mutex> lock(mutex);
    return order;
  }
};

// Holds the log by reference, so each test declares its RunLog before the dispatcher that may
// still own queued tasks.
class LogTask : public Dispatcher::Task {
 public:
  LogTask(RunLog& log, int id, bool throws = false) : log_(log), id_(id), throws_(throws) {}
  void Run() override {
    {
      std::lock_guard<std::mutex> lock(log_.mutex);
      log_.order.push_back(id_);
      log_.threads.push_back(GetCurrentThreadId());
    }
    // Thrown after the entry is written, so a failing task still counts in the log.
    if (throws_) throw std::runtime_error("task failed");
  }

 private:
  RunLog& log_;
  const int id_;
  const bool throws_;
};

boost::shared_ptr<Dispatcher::Task> Make(RunLog& log, int id, bool throws = false) {
  return boost::make_shared<LogTask>(log, id, throws);
}

// Posts a new task from another thread; the result watches its lifetime.
boost::weak_ptr<Dispatcher::Task> PostFromWorker(Dispatcher& dispatcher, RunLog& log, int id) {
  boost::weak_ptr<Dispatcher::Task> queued;
  std::thread([&] {
    auto task = Make(log, id);
    queued = task;
    EXPECT_TRUE(dispatcher.Post(task, true));
  }).join();
  // The worker's own pointer is gone after the join, so a task that has not expired is still held
  // by the dispatcher's queue.
  return queued;
}

void PumpWhatIsWaiting() { PumpMessagesUntil([] { return false; }, milliseconds(0)); }

// Registering the same string gives the same message number as in the dispatcher, which lets
// CountingProc recognise wake-ups.
const UINT kDispatcherMessage = RegisterWindowMessageA("com.quenra.qorvia.dispatcher");

TEST(Dispatcher, OwnerPostsRunAtOnceAheadOfQueuedOnes) {
  RunLog log;
  const auto dispatcher = Dispatcher::Create(true);
  ASSERT_NE(dispatcher->GetWindow(), nullptr);
  std::thread([&] { EXPECT_TRUE(dispatcher->Post(Make(log, 1), true)); }).join();
  // Task 1 is already queued but nothing has been pumped, so task 2 overtakes it and the order
  // becomes 2, 1.
  EXPECT_TRUE(dispatcher->Post(Make(log, 2), true));
  EXPECT_EQ(log.Order(), std::vector<int>{2});
  EXPECT_TRUE(PumpMessagesUntil([&] { return log.Order().size() == 2; }, kBound));
  EXPECT_EQ(log.Order(), (std::vector<int>{2, 1}));
  EXPECT_EQ(log.threads, std::vector<DWORD>(2, GetCurrentThreadId()));
  EXPECT_FALSE(dispatcher->Post(nullptr, true));
  // On the owner thread a task's exception reaches the poster.
  EXPECT_THROW(dispatcher->Post(Make(log, 3, true), true), std::runtime_error);
}

// Counts the wake-ups that reach the dispatcher's window, in front of its own
// procedure. Owner thread only.
int gWakeUps = 0;
WNDPROC gDispatcherProc = nullptr;
LRESULT CALLBACK CountingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kDispatcherMessage) ++gWakeUps;
  return CallWindowProcW(gDispatcherProc, window, message, wParam, lParam);
}

// Both wake-up kinds: a posted message and a notify message.
TEST(Dispatcher, AsyncPostsFromAWorkerWakeTheOwnerOnce) {
  for (const bool usePost : {true, false}) {
    SCOPED_TRACE(usePost ? "post" : "notify");
    RunLog log;
    const auto dispatcher = Dispatcher::Create(usePost);
    const HWND window = dispatcher->GetWindow();
    gWakeUps = 0;
    gDispatcherProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CountingProc)));
    // The owner sits in join and takes nothing meanwhile: post 1 sets wakeInFlight_, posts 2 and 3
    // find it set and only queue. One wake-up then runs all three.
    std::thread([&] {
      for (int id = 1; id <= 3; ++id) EXPECT_TRUE(dispatcher->Post(Make(log, id), true));
    }).join();
    PumpWhatIsWaiting();
    EXPECT_EQ(gWakeUps, 1);
    EXPECT_EQ(log.Order(), (std::vector<int>{1, 2, 3}));
    // The queue was taken: the next async post wakes the owner again.
    std::thread([&] { dispatcher->Post(Make(log, 4), true); }).join();
    EXPECT_TRUE(PumpMessagesUntil([&] { return log.Order().size() == 4; }, kBound));
    EXPECT_EQ(gWakeUps, 2);
    // Takes the counting procedure off before the dispatcher removes its own subclass at the end
    // of the pass.
    SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(gDispatcherProc));
  }
}

TEST(Dispatcher, SyncPostReturnsAfterItsTaskAndEarlierOnesRan) {
  RunLog log;
  const auto dispatcher = Dispatcher::Create(true);
  std::atomic<bool> returned{false};
  std::vector<int> seenOnReturn;
  std::thread worker([&] {
    dispatcher->Post(Make(log, 1), true);
    dispatcher->Post(Make(log, 2), false);
    // Read before the flag is set and checked after the join, so the vector needs no lock.
    seenOnReturn = log.Order();
    returned = true;
  });
  EXPECT_TRUE(PumpMessagesUntil([&] { return returned.load(); }, kBound));
  worker.join();
  EXPECT_EQ(seenOnReturn, (std::vector<int>{1, 2}));
}

// Task 1 logs its id and throws inside ProcessQueue; reaching two entries shows that the loop went
// on to task 2.
TEST(Dispatcher, QueuedTaskExceptionsAreSwallowed) {
  RunLog log;
  const auto dispatcher = Dispatcher::Create(true);
  std::thread([&] {
    dispatcher->Post(Make(log, 1, true), true);
    dispatcher->Post(Make(log, 2), true);
  }).join();
  EXPECT_TRUE(PumpMessagesUntil([&] { return log.Order().size() == 2; }, kBound));
}

// Shut down from the owner thread and from another one.
TEST(Dispatcher, ShutdownRefusesPostsAndReleasesQueuedTasksUnrun) {
  for (const bool fromOwner : {true, false}) {
    SCOPED_TRACE(fromOwner ? "owner" : "other thread");
    RunLog log;
    const auto dispatcher = Dispatcher::Create(true);
    const HWND window = dispatcher->GetWindow();
    const auto queued = PostFromWorker(*dispatcher, log, 1);
    if (fromOwner)
      dispatcher->Shutdown();
    else
      std::thread([&] { dispatcher->Shutdown(); }).join();
    // Shutdown itself empties the queue on whichever thread calls it, so the task is gone before
    // any pumping.
    EXPECT_TRUE(queued.expired());
    EXPECT_EQ(dispatcher->GetWindow(), nullptr);
    EXPECT_FALSE(dispatcher->Post(Make(log, 2), true));
    // A refused synchronous post returns before sending a message, so joining here without pumping
    // cannot hang.
    std::thread([&] { EXPECT_FALSE(dispatcher->Post(Make(log, 3), false)); }).join();
    // After a shutdown from another thread the window lives until this pump handles the WM_CLOSE
    // sent to it.
    EXPECT_TRUE(PumpMessagesUntil([&] { return !IsWindow(window); }, kBound));
    PumpWhatIsWaiting();
    EXPECT_TRUE(log.Order().empty());
  }
}

TEST(Dispatcher, ShutdownReleasesAWorkerBlockedInASyncPost) {
  RunLog log;
  const auto dispatcher = Dispatcher::Create(true);
  std::atomic<bool> returned{false};
  std::thread worker([&] {
    dispatcher->Post(Make(log, 1), false);
    returned = true;
  });
  // Waits on no handles, so WAIT_OBJECT_0 means a message has arrived. It is not dispatched here;
  // pumping instead would run task 1 before the shutdown.
  ASSERT_EQ(MsgWaitForMultipleObjects(0, nullptr, FALSE, DWORD(kBound.count()), QS_ALLINPUT), WAIT_OBJECT_0);
  dispatcher->Shutdown();
  EXPECT_TRUE(PumpMessagesUntil([&] { return returned.load(); }, kBound));
  worker.join();
  EXPECT_TRUE(log.Order().empty());
}

// A wake-up that could not be posted must not stop later posts from waking
// the owner.
TEST(Dispatcher, AFailedWakeUpIsRetriedByTheNextPost) {
  RunLog log;
  const auto dispatcher = Dispatcher::Create(true);
  // Fills this thread's own message queue, so the PostMessageW inside Post fails and wakeInFlight_
  // is cleared again. Post still returns true because the task was queued.
  for (std::size_t i = 0; i < kPostedMessageLimit; ++i) ASSERT_TRUE(PostMessageW(nullptr, WM_USER, 0, 0));
  std::thread([&] { EXPECT_TRUE(dispatcher->Post(Make(log, 1), true)); }).join();
  PumpWhatIsWaiting();  // empties the queue; no wake-up was in it
  EXPECT_TRUE(log.Order().empty());
  std::thread([&] { dispatcher->Post(Make(log, 2), true); }).join();
  // Task 2's wake-up gets through now, and ProcessQueue takes the whole queue, so task 1 runs
  // first.
  EXPECT_TRUE(PumpMessagesUntil([&] { return log.Order().size() == 2; }, kBound));
  EXPECT_EQ(log.Order(), (std::vector<int>{1, 2}));
}

TEST(Dispatcher, TheWindowOtherwiseBehavesAsAStaticControl) {
  RunLog log;
  const auto dispatcher = Dispatcher::Create(true);
  const HWND window = dispatcher->GetWindow();
  EXPECT_NE(GetPropA(window, "qorvia.thread.Dispatcher"), nullptr);
  // An unrelated message passes through the dispatcher's procedure to the Static one.
  EXPECT_EQ(SendMessageW(window, WM_USER, 1, 2), 0);
  // WM_CLOSE destroys it, and the subclass record goes with it.
  SendMessageW(window, WM_CLOSE, 0, 0);
  EXPECT_FALSE(IsWindow(window));
  // Without a window, tasks from other threads wait unrun until shut-down.
  const auto queued = PostFromWorker(*dispatcher, log, 1);
  PumpWhatIsWaiting();
  EXPECT_TRUE(log.Order().empty());
  // Owner posts use neither the queue nor the window.
  EXPECT_TRUE(dispatcher->Post(Make(log, 2), true)) << "the owner still runs its own at once";
  dispatcher->Shutdown();
  EXPECT_TRUE(queued.expired());
  EXPECT_EQ(log.Order(), std::vector<int>{2});
}

TEST(Dispatcher, AWakeUpAfterTheDispatcherIsGoneRunsNothing) {
  RunLog log;
  auto dispatcher = Dispatcher::Create(true);
  const HWND window = dispatcher->GetWindow();
  const auto queued = PostFromWorker(*dispatcher, log, 1);
  // Destroyed off the owner thread, with a wake-up pending.
  std::thread([&] { dispatcher.reset(); }).join();
  // The queue died with the dispatcher, although its window still waits for the owner to pump.
  EXPECT_TRUE(queued.expired());
  // Should the old wake-up reach the window before it closes, the record's weak pointer no longer
  // locks and the message is ignored.
  EXPECT_TRUE(PumpMessagesUntil([&] { return !IsWindow(window); }, kBound));
  EXPECT_TRUE(log.Order().empty());
}

}  // namespace
