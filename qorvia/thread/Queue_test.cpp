/*
 * Runs the queue on real threads, with the test's own thread as the owner that receives
 * completions. Tasks record what they did in a shared log, gates hold a worker inside Run, and
 * hooks count worker starts and ends. Waiting comes in two forms: PumpUntil pumps messages, so
 * completions can run meanwhile, while WaitUntil only sleeps, so they stay undelivered. A typical
 * test pauses or gates the queue to fix its state, posts, lets go, waits for a condition and then
 * compares the log.
 */
#include "qorvia/thread/Queue.h"

#include "qorvia/thread/Dispatcher.h"
#include "qorvia/thread/ThreadStartFailure.h"
#include "win32/Kernel32.h"
#include "win32/MessagePump.h"
#include "win32/Ole32.h"
#include "win32/User32.h"

#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <random>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

using qorvia::thread::Queue;
using std::chrono::milliseconds;
// Limits the gate and both polling helpers, so that a lost wake-up shows as a failed check rather
// than a hang.
constexpr milliseconds kBound{5000};
using Task = Queue::Task;

// A latch that tasks wait on; every wait is bounded.
class Gate {
 public:
  void Open() {
    std::lock_guard<std::mutex> lock(mutex_);
    open_ = true;
    changed_.notify_all();
  }
  // The predicate is tested before sleeping, so a gate opened early lets a late task straight
  // through. False means that kBound passed with the gate still shut.
  bool Wait() {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, kBound, [&] { return open_; });
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool open_ = false;
};

// What the tasks of one test did.
struct Log {
  // Guards the vectors and the thread id sets; running is atomic and is read without it.
  std::mutex mutex;
  std::vector<int> ran;
  std::vector<int> completed;
  std::set<DWORD> runThreads;
  std::set<DWORD> completeThreads;
  std::atomic<int> running{0};

  // Returns a copy made under the mutex, so a test can compare it while workers go on appending.
  std::vector<int> Ran() {
    std::lock_guard<std::mutex> lock(mutex);
    return ran;
  }
  std::vector<int> Completed() {
    std::lock_guard<std::mutex> lock(mutex);
    return completed;
  }
};

class LogTask : public Task {
 public:
  LogTask(Log& log, int id, std::uint32_t mode, Gate* gate = nullptr) : Task(mode), log_(log), id_(id), gate_(gate) {}
  const char* GetName() override { return "LogTask"; }
  void Run() override {
    // The id is logged before the gate, so Ran() lists tasks in the order they started and
    // includes those still held. It tells that a task has begun, not that it is over.
    ++log_.running;
    {
      std::lock_guard<std::mutex> lock(log_.mutex);
      log_.ran.push_back(id_);
      log_.runThreads.insert(GetCurrentThreadId());
    }
    if (gate_ != nullptr) gate_->Wait();
    --log_.running;
  }
  void OnComplete() override {
    std::lock_guard<std::mutex> lock(log_.mutex);
    log_.completed.push_back(id_);
    log_.completeThreads.insert(GetCurrentThreadId());
  }

 private:
  Log& log_;
  const int id_;
  Gate* const gate_;
};

boost::shared_ptr<Task> Make(Log& log, int id, std::uint32_t mode = Task::kCompletionAsync, Gate* gate = nullptr) {
  return boost::make_shared<LogTask>(log, id, mode, gate);
}

bool PumpUntil(const std::function<bool()>& done) { return PumpMessagesUntil(done, kBound); }
// Called once the expected results are in, to give a stray completion its chance to run before a
// test asserts that there was none.
void PumpWhatIsWaiting() { PumpMessagesUntil([] { return false; }, milliseconds(0)); }

// Waits without pumping, so that completions stay undelivered.
bool WaitUntil(const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + kBound;
  while (!done()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(milliseconds(1));
  }
  return true;
}

// Hooks are plain functions: they count into globals (each test runs in a
// process of its own).
std::atomic<int> gStarted{0};
std::atomic<int> gEnded{0};
void CountStart() { ++gStarted; }
void CountEnd() { ++gEnded; }
void Throw() { throw std::runtime_error("hook failed"); }

class QueueTest : public testing::Test {
 protected:
  void SetUp() override {
    gStarted = 0;
    gEnded = 0;
  }
  // One worker, so that tasks run strictly one after the other.
  boost::shared_ptr<Queue> MakeSerialQueue() {
    auto queue = Queue::Create(&CountStart, &CountEnd);
    // Set before the first post: nothing waits yet, so no worker starts here, and the post then
    // starts one instead of eight.
    queue->SetMaxThreads(1);
    return queue;
  }
  // Outlives a test's local queue, whose release stops it and waits for the workers that still
  // write here.
  Log log_;
};

struct PriorityCase {
  int id;
  std::uint32_t priority;
};

TEST_F(QueueTest, TakesHigherPrioritiesFirstAndEqualOnesInPostingOrder) {
  const PriorityCase cases[] = {{1, 0}, {2, 1}, {3, 2}, {4, 5}, {5, 1}, {6, 2}, {7, 0}, {8, 3}};
  // ListFor puts ids 3 and 6 (priority 2) in list 0, ids 2 and 5 (priority 1) in list 1, and ids
  // 1, 4, 7 and 8 (priorities 0, 5, 0 and 3) in list 2, each in posting order. The worker empties
  // the lists in that sequence.
  const std::vector<int> expected = {3, 6, 2, 5, 1, 4, 7, 8};  // 3 and above wait with priority 0
  auto queue = MakeSerialQueue();
  // Without the pause the worker started by the first post could take id 1 before the higher
  // priorities were queued.
  queue->SetRunning(false);
  for (const auto& c : cases) {
    auto task = Make(log_, c.id, Task::kCompletionNone);
    // The task is in no queue yet, so this only stores the value; Post reads it to choose the
    // list.
    task->SetPriority(c.priority);
    ASSERT_TRUE(queue->Post(task));
  }
  EXPECT_EQ(queue->GetCount(), 8u);
  EXPECT_TRUE(queue->IsPaused());
  queue->SetRunning(true);
  ASSERT_TRUE(PumpUntil([&] { return log_.Ran().size() == expected.size(); }));
  EXPECT_EQ(log_.Ran(), expected);
}

// Priority changes racing with posts and with each other: every task must
// end up in the list of the priority it finally has.
TEST_F(QueueTest, RacingPriorityChangesLeaveEachTaskInItsPrioritysList) {
  struct PriorityTask : Task {
    PriorityTask(std::mutex& mutex, std::vector<std::uint32_t>& seen)
        : Task(kCompletionNone), mutex_(mutex), seen_(seen) {}
    const char* GetName() override { return "PriorityTask"; }
    void Run() override {
      std::lock_guard<std::mutex> lock(mutex_);
      // The threads that change priorities have been joined before the queue is resumed, so this
      // reads the final value.
      seen_.push_back(GetPriority());
    }
    std::mutex& mutex_;
    std::vector<std::uint32_t>& seen_;
  };
  constexpr int kTasks = 400;
  for (int round = 0; round < 5; ++round) {
    std::mutex mutex;
    std::vector<std::uint32_t> seen;
    auto ranAll = [&] {
      std::lock_guard<std::mutex> lock(mutex);
      return seen.size() == std::size_t(kTasks);
    };
    // Declared after mutex and seen, so it is destroyed first, while both still exist for its
    // worker.
    auto queue = MakeSerialQueue();
    queue->SetRunning(false);
    std::vector<boost::shared_ptr<Task>> tasks;
    for (int i = 0; i < kTasks; ++i) tasks.push_back(boost::make_shared<PriorityTask>(mutex, seen));
    std::atomic<int> ready{0};
    // A spinning barrier: each thread checks in and waits for the other two, so that posts and
    // priority changes overlap.
    auto startTogether = [&] {
      ++ready;
      while (ready < 3) std::this_thread::yield();
    };
    std::thread poster([&] {
      startTogether();
      for (auto& task : tasks) queue->Post(task);
    });
    // For one task, high and low may store their values in one order and move it in the other.
    // MoveTask files by the priority it reads at that moment, so with 0 stored last, the later
    // move files it in list 2 whichever thread makes it. A change made before the post finds no
    // queue to move the task in, and Post then reads the new value under the task's lock.
    std::thread high([&] {
      startTogether();
      for (auto& task : tasks) task->SetPriority(2);
    });
    std::thread low([&] {
      startTogether();
      for (auto& task : tasks) task->SetPriority(0);
    });
    poster.join();
    high.join();
    low.join();
    // The queue is still paused, so a smaller count would mean that a move lost a task and a
    // larger one that it was filed twice.
    ASSERT_EQ(queue->GetCount(), std::uint32_t(kTasks));
    queue->SetRunning(true);
    ASSERT_TRUE(PumpUntil(ranAll));
    // One worker empties list 0, then 1, then 2, so the recorded priorities may only fall, as in
    // 2, 2, 0. A 0 followed by a 2 would mean a task sat in the wrong list.
    for (std::size_t i = 1; i < seen.size(); ++i)
      ASSERT_GE(seen[i - 1], seen[i]) << "task " << i << " ran out of its priority's order";
  }
}

TEST_F(QueueTest, SetPriorityMovesAWaitingTask) {
  auto queue = MakeSerialQueue();
  queue->SetRunning(false);
  auto low = Make(log_, 1, Task::kCompletionNone);
  auto later = Make(log_, 2, Task::kCompletionNone);
  queue->Post(low);
  queue->Post(later);
  // Both tasks start in list 1. This one moves to list 0 and the other to list 2, which reverses
  // the posting order.
  later->SetPriority(2);
  low->SetPriority(0);
  EXPECT_EQ(later->GetPriority(), 2u);
  queue->SetRunning(true);
  ASSERT_TRUE(PumpUntil([&] { return log_.Ran().size() == 2; }));
  EXPECT_EQ(log_.Ran(), (std::vector<int>{2, 1}));
}

TEST_F(QueueTest, RunsOnWorkersAndCompletesOnTheOwnerThreadByMode) {
  auto queue = Queue::Create();
  const std::uint32_t modes[] = {Task::kCompletionNone, Task::kCompletionAsync, Task::kCompletionSync};
  for (int id = 0; id < 3; ++id) ASSERT_TRUE(queue->Post(Make(log_, id, modes[id])));
  ASSERT_TRUE(PumpUntil([&] { return log_.Ran().size() == 3 && log_.Completed().size() == 2; }));
  // Gives a completion wrongly sent for task 0, which asked for none, time to arrive.
  PumpWhatIsWaiting();
  std::vector<int> completed = log_.Completed();
  // The tasks run on different workers, which may hand over their completions in either order.
  std::sort(completed.begin(), completed.end());
  EXPECT_EQ(completed, (std::vector<int>{1, 2}));
  EXPECT_EQ(log_.completeThreads, std::set<DWORD>{GetCurrentThreadId()});
  EXPECT_EQ(log_.runThreads.count(GetCurrentThreadId()), 0u);
}

TEST_F(QueueTest, AsyncCompletionLeavesTheWorkerFreeSyncHoldsIt) {
  for (const std::uint32_t mode : {std::uint32_t(Task::kCompletionAsync), std::uint32_t(Task::kCompletionSync)}) {
    SCOPED_TRACE(mode);
    Log log;
    auto queue = MakeSerialQueue();
    queue->Post(Make(log, 1, mode));
    queue->Post(Make(log, 2, Task::kCompletionNone));
    // Without pumping, the second task runs only if the first's completion did not hold the worker.
    auto secondRan = [&] { return log.Ran().size() == 2; };
    // With an asynchronous completion the second task has to start within this time. With a
    // synchronous one no sleep would be long enough, because the worker stays in its hand-off
    // until this thread pumps.
    std::this_thread::sleep_for(milliseconds(50));
    EXPECT_EQ(secondRan(), mode == Task::kCompletionAsync);
    ASSERT_TRUE(PumpUntil([&] { return secondRan() && log.Completed().size() == 1; }));
  }
}

TEST_F(QueueTest, FirstPostStartsEightWorkersAtOnceAndNoMoreLater) {
  auto queue = Queue::Create(&CountStart, &CountEnd);
  EXPECT_EQ(queue->GetMaxThreads(), 8u);
  EXPECT_EQ(gStarted, 0) << "no worker before the first post";
  // Keeps one worker inside Run, so the second post meets a busy worker and idle ones. The thread
  // count already equals the maximum of 8, so that post only wakes a worker and starts none.
  Gate gate;
  queue->Post(Make(log_, 1, Task::kCompletionNone, &gate));
  ASSERT_TRUE(PumpUntil([&] { return gStarted == 8; }));
  queue->Post(Make(log_, 2, Task::kCompletionNone));
  ASSERT_TRUE(PumpUntil([&] { return log_.Ran().size() == 2; }));
  EXPECT_EQ(gStarted, 8);
  gate.Open();
}

TEST_F(QueueTest, AFailedThreadStartThrowsLeavesTheTaskWaitingAndTheNextPostStartsWorkers) {
  auto queue = Queue::Create(&CountStart, &CountEnd);
  qorvia::thread::FailNextThreadStart();
  try {
    queue->Post(Make(log_, 1, Task::kCompletionNone));
    ADD_FAILURE() << "the post did not throw";
  } catch (const boost::thread_resource_error& e) {
    EXPECT_EQ(e.code().value(), 11);
  }
  // Post files the task before StartThreads throws, and the throw comes before the first worker is
  // created. So one task waits and no start hook has run.
  EXPECT_EQ(queue->GetCount(), 1u) << "the task stays queued";
  EXPECT_EQ(gStarted, 0);
  // The switch fails one start only: the next post starts the workers, which serve both tasks.
  EXPECT_TRUE(queue->Post(Make(log_, 2, Task::kCompletionNone)));
  ASSERT_TRUE(PumpUntil([&] { return log_.Ran().size() == 2; }));
  EXPECT_FALSE(qorvia::thread::TakeThreadStartFailure()) << "a taken value does not fail again";
  qorvia::thread::ClearThreadStartFailure();
}

TEST_F(QueueTest, WorkersAreNamedForDebuggersAndRunWithCom) {
  auto queue = Queue::Create();
  struct ProbeTask : Task {
    ProbeTask() : Task(kCompletionNone) {}
    const char* GetName() override { return "ProbeTask"; }
    void Run() override {
      name = GetDebuggerThreadName(GetCurrentThreadId());
      // The worker already joined the multithreaded apartment, so asking for the other kind fails
      // and needs no matching CoUninitialize. Asking again for the same kind succeeds with
      // S_FALSE, which is 1, and must be balanced.
      changedMode = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
      again = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
      if (again >= 0) CoUninitialize();
      // Set last: the atomic store makes the plain fields written above visible to the test thread
      // once it sees true.
      done = true;
    }
    std::string name;
    HRESULT changedMode = 0, again = 0;
    std::atomic<bool> done{false};
  };
  auto probe = boost::make_shared<ProbeTask>();
  queue->Post(probe);
  ASSERT_TRUE(PumpUntil([&] { return probe->done.load(); }));
  EXPECT_EQ(probe->name, "ProbeTask");
  EXPECT_EQ(probe->changedMode, RPC_E_CHANGED_MODE) << "workers are in the multithreaded apartment";
  EXPECT_EQ(probe->again, 1) << "already initialised";
}

TEST_F(QueueTest, IdleWorkersCarryTheControllerName) {
  // Static because a hook is a plain function pointer, so the lambda passed to Create cannot
  // capture anything.
  static std::mutex idsMutex;
  static std::vector<DWORD> ids;
  ids.clear();
  auto queue = Queue::Create([] {
    std::lock_guard<std::mutex> lock(idsMutex);
    ids.push_back(GetCurrentThreadId());
  });
  queue->Post(Make(log_, 1, Task::kCompletionNone));
  // The start hook runs before the worker is given its name, so an id can be listed while its
  // thread is still unnamed. The count is therefore polled rather than checked once.
  auto named = [] {
    std::lock_guard<std::mutex> lock(idsMutex);
    int count = 0;
    for (DWORD id : ids) count += GetDebuggerThreadName(id) == "Qorvia Queue ThreadController";
    return count;
  };
  // One worker ran the task and took its name; the other seven are idle.
  EXPECT_TRUE(PumpUntil([&] { return named() == 7 && log_.Ran().size() == 1; }));
}

TEST_F(QueueTest, CancelBeforePostWhilePendingAndWhileRunning) {
  auto queue = MakeSerialQueue();
  Gate gate;
  auto running = Make(log_, 1, Task::kCompletionAsync, &gate);
  queue->Post(running);
  // From here the only worker is held at the gate, so whatever is posted next stays in the waiting
  // lists until the gate opens.
  ASSERT_TRUE(PumpUntil([&] { return log_.running == 1; }));

  auto early = Make(log_, 2);
  // In no queue yet, so this only sets the flag. Post does not look at it; the worker drops the
  // task when it reaches it, without Run or OnComplete.
  early->Cancel();
  EXPECT_TRUE(early->IsCancelled());
  EXPECT_TRUE(queue->Post(early)) << "a cancelled task is still queued";
  auto pending = Make(log_, 3);
  queue->Post(pending);
  EXPECT_EQ(queue->GetCount(), 2u);
  pending->Cancel();
  EXPECT_EQ(queue->GetCount(), 1u) << "a cancelled waiting task leaves at once";
  EXPECT_FALSE(pending->GetQueue());

  // A running task is in no waiting list, so this sets the flag and clears its queue reference.
  // The worker received the dispatcher together with the task and still posts the completion.
  running->Cancel();
  gate.Open();
  auto last = Make(log_, 4);
  queue->Post(last);
  ASSERT_TRUE(PumpUntil([&] { return log_.Completed().size() == 2; }));
  EXPECT_EQ(log_.Ran(), (std::vector<int>{1, 4}));
  EXPECT_EQ(log_.Completed(), (std::vector<int>{1, 4})) << "a cancelled running task still completes";
  EXPECT_TRUE(queue->IsEmpty());
}

TEST_F(QueueTest, TaskKnowsItsQueueAndItselfWhilePosted) {
  auto queue = MakeSerialQueue();
  queue->SetRunning(false);
  auto task = Make(log_, 1, Task::kCompletionNone);
  EXPECT_FALSE(task->GetSelf());
  EXPECT_FALSE(task->GetQueue());
  queue->Post(task);
  EXPECT_EQ(task->GetSelf(), task);
  EXPECT_TRUE(task->GetQueue());
  queue->SetRunning(true);
  // The worker clears the reference when it comes back for its next task, so an empty queue here
  // also means that Run has returned.
  ASSERT_TRUE(PumpUntil([&] { return !task->GetQueue(); }));
  EXPECT_EQ(log_.Ran(), std::vector<int>{1});
}

TEST_F(QueueTest, IsEmptyCountsOnlyWaitingTasks) {
  auto queue = MakeSerialQueue();
  Gate gate;
  queue->Post(Make(log_, 1, Task::kCompletionNone, &gate));
  ASSERT_TRUE(PumpUntil([&] { return log_.running == 1; }));
  // Taking a task moves it from the waiting lists to running_, which GetCount does not look at.
  EXPECT_TRUE(queue->IsEmpty());
  EXPECT_EQ(queue->GetCount(), 0u);
  queue->Post(Make(log_, 2, Task::kCompletionNone));
  EXPECT_FALSE(queue->IsEmpty());
  gate.Open();
  ASSERT_TRUE(PumpUntil([&] { return log_.Ran().size() == 2; }));
}

// Each round's burst finds the workers idle: every task must get a worker of
// its own, woken in time, or the round never has all eight running at once.
TEST_F(QueueTest, ABurstOfPostsWakesEveryIdleWorker) {
  auto queue = Queue::Create();
  constexpr int kRounds = 20;
  for (int round = 0; round < kRounds; ++round) {
    Gate gate;
    // A post wakes an idle worker only when no other wake-up is under way; a woken worker that
    // leaves tasks waiting wakes the next. As the gate lets no task finish, running reaches 8 only
    // if that chain gets to the last worker. Ids go on across rounds: round 2 posts 16 to 23.
    for (int i = 0; i < 8; ++i) queue->Post(Make(log_, round * 8 + i, Task::kCompletionNone, &gate));
    ASSERT_TRUE(PumpUntil([&] { return log_.running == 8; })) << "round " << round;
    gate.Open();
    // The log is kept across rounds, so round 2 ends at 24 entries. Waiting for running to reach 0
    // also makes sure that no task still uses this round's gate when it is destroyed.
    ASSERT_TRUE(PumpUntil([&] { return log_.running == 0 && log_.Ran().size() == std::size_t(round + 1) * 8; }));
  }
}

TEST_F(QueueTest, LoweringTheMaximumRetiresWorkersRaisingStartsOnlyForWaitingTasks) {
  auto queue = Queue::Create(&CountStart, &CountEnd);
  queue->Post(Make(log_, 1, Task::kCompletionNone));
  ASSERT_TRUE(PumpUntil([&] { return gStarted == 8 && log_.Ran().size() == 1; }));
  queue->SetMaxThreads(0);
  EXPECT_EQ(queue->GetMaxThreads(), 8u);
  // Wakes all the workers; each one that finds the count above 2 lowers it and leaves, so 8 - 2 =
  // 6 end.
  queue->SetMaxThreads(2);
  EXPECT_TRUE(PumpUntil([&] { return gEnded == 6; }));
  queue->SetMaxThreads(4);
  EXPECT_EQ(gStarted, 8) << "nothing waits, so nothing starts";
  // Paused, so the task posted next stays waiting, which is the condition for SetMaxThreads to
  // start workers.
  queue->SetRunning(false);
  queue->Post(Make(log_, 2, Task::kCompletionNone));
  EXPECT_TRUE(PumpUntil([&] { return gStarted == 10; })) << "the post starts the two missing";
  // The post brought the count from 2 to 4 and the total started from 8 to 10. Raising the maximum
  // to 5 adds one more, giving 11.
  queue->SetMaxThreads(5);
  EXPECT_TRUE(PumpUntil([&] { return gStarted == 11; })) << "a task waits: the difference starts";
  queue->SetRunning(true);
  ASSERT_TRUE(PumpUntil([&] { return log_.Ran().size() == 2; }));
  // Releasing the queue stops it and waits, so the five workers left join the six that retired: 11
  // ended.
  queue.reset();
  EXPECT_EQ(gEnded, 11);
}

TEST_F(QueueTest, ExceptionsFromHooksAndRunAreSwallowed) {
  auto queue = Queue::Create(&Throw, &Throw);
  queue->SetMaxThreads(1);
  struct ThrowingTask : Task {
    ThrowingTask() : Task(kCompletionNone) {}
    const char* GetName() override { return "ThrowingTask"; }
    void Run() override { throw std::runtime_error("task failed"); }
  };
  queue->Post(boost::make_shared<ThrowingTask>());
  // A worker that left through an exception would not lower the thread count, so no replacement
  // would start. This task can complete only if the exception was caught inside the worker's loop.
  queue->Post(Make(log_, 1));
  EXPECT_TRUE(PumpUntil([&] { return log_.Completed().size() == 1; })) << "the same worker goes on";
}

TEST_F(QueueTest, StopCancelsDropsCompletionsAndWaitsForWorkers) {
  auto queue = Queue::Create(&CountStart, &CountEnd);
  queue->SetMaxThreads(2);
  Gate gate;
  auto busy = Make(log_, 1, Task::kCompletionAsync, &gate);
  auto finished = Make(log_, 2, Task::kCompletionAsync);
  queue->Post(busy);
  queue->Post(finished);
  // Task 2 finishes; its completion waits for this thread's pump, which does not run.
  ASSERT_TRUE(WaitUntil([&] { return log_.Ran().size() == 2 && !finished->GetQueue(); }));
  // Keeps the third task waiting, although the worker that ran the second one is idle.
  queue->SetRunning(false);
  auto waiting = Make(log_, 3);
  boost::weak_ptr<Task> waitingRef = waiting;
  queue->Post(waiting);
  // Leaves the queue with the only reference, so the weak pointer expires when Stop releases the
  // task.
  waiting.reset();
  // Stop blocks this thread until the workers leave or its limit passes, so another thread has to
  // open the gate meanwhile.
  std::thread opener([&] {
    std::this_thread::sleep_for(milliseconds(20));
    gate.Open();  // the busy worker ends its task during Stop
  });
  queue->Stop();
  opener.join();
  EXPECT_TRUE(queue->IsStopped());
  EXPECT_TRUE(busy->IsCancelled());
  EXPECT_TRUE(waitingRef.expired()) << "pending tasks are released";
  EXPECT_EQ(gEnded.load(), gStarted.load()) << "Stop waited for the workers";
  EXPECT_FALSE(queue->GetDispatcher());
  // A second Stop sees the stopped flag and returns at once.
  queue->Stop();
  EXPECT_FALSE(queue->Post(Make(log_, 4)));
  PumpWhatIsWaiting();
  // Covers two cases: the completion of task 2 was waiting when the dispatcher shut down, and task
  // 1 offered its own only afterwards.
  EXPECT_EQ(log_.Completed(), std::vector<int>{}) << "no completion after Stop";
  EXPECT_EQ(log_.Ran().size(), 2u) << "the waiting task never ran";
}

TEST_F(QueueTest, StopWhileASyncWorkerIsBlockedInItsHandOffDoesNotDeadlock) {
  for (const bool fromOwner : {true, false}) {
    SCOPED_TRACE(fromOwner ? "owner" : "other thread");
    Log log;
    // SetUp runs once per test, not once per pass of this loop.
    gStarted = 0;
    gEnded = 0;
    auto queue = Queue::Create(&CountStart, &CountEnd);
    queue->SetMaxThreads(1);
    // Stop takes the dispatcher out of the queue, so the test keeps its own reference to watch it
    // shut down.
    const auto dispatcher = queue->GetDispatcher();
    queue->Post(Make(log, 1, Task::kCompletionSync));
    // The worker's hand-off waits in this thread's queue.
    ASSERT_EQ(MsgWaitForMultipleObjects(0, nullptr, FALSE, DWORD(kBound.count()), QS_ALLINPUT), WAIT_OBJECT_0);
    if (fromOwner) {
      queue->Stop();
    } else {
      std::atomic<bool> stopped{false};
      std::thread stopper([&] {
        queue->Stop();
        stopped = true;
      });
      // Pump only once the dispatcher is shut down, so that the hand-off finds it so.
      ASSERT_TRUE(WaitUntil([&] { return dispatcher->GetWindow() == nullptr; }));
      EXPECT_TRUE(PumpUntil([&] { return stopped.load(); }));
      stopper.join();
    }
    EXPECT_EQ(gEnded.load(), 1) << "the worker was released and ended";
    PumpWhatIsWaiting();
    EXPECT_TRUE(log.Completed().empty());
  }
}

// Its completion releases the last reference to the queue, which stops it.
struct StoppingTask : Task {
  StoppingTask(boost::shared_ptr<Queue>& queue, std::uint32_t mode) : Task(mode), queue_(queue) {}
  const char* GetName() override { return "StoppingTask"; }
  void Run() override {}
  void OnComplete() override {
    // Destroys the wrapper that callers hold, and its destructor calls Stop on the owner thread.
    // The flag below is set only once Stop has returned.
    queue_.reset();
    completed = true;
  }
  // Refers to the test's own variable, so resetting it drops the reference the test holds; the
  // variable must outlive the completion.
  boost::shared_ptr<Queue>& queue_;
  std::atomic<bool> completed{false};
};

// Stop from inside a synchronous completion cannot wait for the worker that
// waits for that very completion; it must not hang either.
TEST_F(QueueTest, StopFromInsideASyncCompletion) {
  auto queue = Queue::Create(&CountStart, &CountEnd);
  queue->SetMaxThreads(1);
  auto task = boost::make_shared<StoppingTask>(queue, Task::kCompletionSync);
  queue->Post(task);
  const auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(PumpUntil([&] { return task->completed.load(); }));
  // Shutting down the dispatcher lets the worker out of its hand-off. If it stayed there, Stop
  // would use up its whole limit before detaching it.
  EXPECT_LT(std::chrono::steady_clock::now() - start, Queue::kStopWaitLimit) << "did not wait out the bound";
  // No pumping here: with the dispatcher shut down, the worker needs nothing more from this thread
  // to end.
  EXPECT_TRUE(WaitUntil([&] { return gEnded == 1; }));
}

// An asynchronous completion stops the queue while the owner thread handles
// the wake-up that a synchronous completion sent: the worker waiting in that
// send must be let go rather than waited for.
TEST_F(QueueTest, StopFromACompletionWhileAnotherWorkerWaitsInItsSyncHandOff) {
  // Finishes after the stopping task has handed its completion over, so that
  // both completions wait in the same batch, this one's wake-up a send.
  struct SyncTask : Task {
    explicit SyncTask(Task& before) : Task(kCompletionSync), before_(before) {}
    const char* GetName() override { return "SyncTask"; }
    void Run() override {
      // The other task loses its queue reference only when its worker returns for more work, which
      // is after it has posted the completion.
      WaitUntil([&] { return !before_.GetQueue(); });
      ran = true;
    }
    void OnComplete() override { completed = true; }
    Task& before_;
    std::atomic<bool> ran{false};
    std::atomic<bool> completed{false};
  };
  auto queue = Queue::Create(&CountStart, &CountEnd);
  queue->SetMaxThreads(2);
  auto stopping = boost::make_shared<StoppingTask>(queue, Task::kCompletionAsync);
  auto sync = boost::make_shared<SyncTask>(*stopping);
  queue->Post(stopping);
  queue->Post(sync);
  // Waits without pumping, or the stopping completion could run before the second one is handed
  // over.
  ASSERT_TRUE(WaitUntil([&] { return sync->ran.load(); }));
  std::this_thread::sleep_for(milliseconds(50));  // lets the worker's send arrive
  const auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(PumpUntil([&] { return stopping->completed.load(); }));
  EXPECT_LT(std::chrono::steady_clock::now() - start, Queue::kStopWaitLimit) << "did not wait out the bound";
  // Checked without polling, because completed is set only after Stop has joined both workers.
  EXPECT_EQ(gEnded, 2) << "Stop waited for both workers";
  PumpWhatIsWaiting();
  EXPECT_FALSE(sync->completed) << "dropped by the stop";
}

// A task may stop its own queue; Stop then cannot wait for the calling worker.
TEST_F(QueueTest, StopFromAWorker) {
  struct StoppingRun : Task {
    StoppingRun() : Task(kCompletionAsync) {}
    const char* GetName() override { return "StoppingRun"; }
    void Run() override {
      // GetQueue returns the implementation, not the wrapper the test holds. Stop joins the other
      // worker and detaches the calling one, which goes on to finish this Run.
      if (const auto queue = GetQueue()) queue->Stop();
      stopped = true;
    }
    void OnComplete() override { completed = true; }
    std::atomic<bool> stopped{false};
    std::atomic<bool> completed{false};
  };
  auto queue = Queue::Create(&CountStart, &CountEnd);
  queue->SetMaxThreads(2);
  auto task = boost::make_shared<StoppingRun>();
  queue->Post(task);
  ASSERT_TRUE(PumpUntil([&] { return task->stopped.load(); }));
  EXPECT_TRUE(queue->IsStopped());
  // Polled, since the worker that called Stop ends only after its Run has returned.
  EXPECT_TRUE(PumpUntil([&] { return gEnded == 2; })) << "both workers end";
  PumpWhatIsWaiting();
  EXPECT_FALSE(task->completed) << "stopped before its completion";
}

TEST_F(QueueTest, ReleasingTheLastReferenceStops) {
  auto queue = MakeSerialQueue();
  Gate gate;
  auto running = Make(log_, 1, Task::kCompletionAsync, &gate);
  queue->Post(running);
  ASSERT_TRUE(PumpUntil([&] { return log_.running == 1; }));
  auto waiting = Make(log_, 2);
  queue->Post(waiting);
  boost::weak_ptr<Task> waitingRef = waiting;
  waiting.reset();
  // This is the implementation behind the wrapper. Holding it does not keep the wrapper alive, so
  // the reset below still stops the queue, and the state can be read afterwards.
  const auto impl = running->GetQueue();
  ASSERT_TRUE(impl);
  std::thread opener([&] {
    std::this_thread::sleep_for(milliseconds(20));
    gate.Open();
  });
  queue.reset();
  opener.join();
  EXPECT_TRUE(impl->IsStopped());
  EXPECT_TRUE(running->IsCancelled());
  EXPECT_TRUE(waitingRef.expired());
  EXPECT_EQ(gEnded, 1);
  PumpWhatIsWaiting();
  EXPECT_TRUE(log_.Completed().empty());
}

// Posts, cancels, priority changes and stops from several threads at once;
// meant for the ThreadSanitizer build.
TEST_F(QueueTest, StressPostCancelPriorityAndStop) {
  for (int round = 0; round < 4; ++round) {
    Log log;
    auto queue = Queue::Create();
    queue->SetMaxThreads(4);
    std::atomic<bool> stop{false};
    std::vector<std::thread> posters;
    for (int t = 0; t < 4; ++t) {
      posters.emplace_back([&, t] {
        // A seed of its own for each round and thread, such as 23 for round 2, thread 3. The
        // choices repeat from run to run, though the interleaving does not.
        std::mt19937 random(unsigned(round * 10 + t));
        // The flag is set only after Stop has returned, so some posts may meet a queue that is
        // stopping or already stopped.
        for (int i = 0; i < 300 && !stop; ++i) {
          auto task = Make(log, i, std::uint32_t(random() % 3));
          queue->Post(task);
          switch (random() % 4) {
            case 0: task->Cancel(); break;
            // Gives 0 to 3, where 3 shares the list of priority 0.
            case 1: task->SetPriority(std::uint32_t(random() % 4)); break;
            // Gives 1 to 8, never the 0 that would be ignored, so workers retire and start while
            // posts go on.
            case 2: queue->SetMaxThreads(1 + random() % 8); break;
            default: break;
          }
          queue->IsEmpty();
          queue->GetDispatcher();
        }
      });
    }
    std::thread stopper([&] {
      // Stops after 5, 10, 15 and 20 ms in the four rounds, to catch the posters at different
      // points.
      std::this_thread::sleep_for(milliseconds(5 + round * 5));
      queue->Stop();
      stop = true;
    });
    // A synchronous completion holds its worker until this thread pumps, so merely sleeping here
    // could leave all the workers blocked before the stop.
    PumpUntil([&] { return stop.load(); });
    // The posters use the queue and the log by reference, so they are joined before either goes
    // away.
    for (auto& t : posters) t.join();
    stopper.join();
    PumpWhatIsWaiting();
    EXPECT_TRUE(queue->IsStopped());
  }
}

}  // namespace
