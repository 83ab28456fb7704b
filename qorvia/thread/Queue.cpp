#include "qorvia/thread/Queue.h"

#include "qorvia/thread/ComInitScope.h"
#include "qorvia/thread/Dispatcher.h"
#include "qorvia/thread/ThreadName.h"
#include "qorvia/thread/ThreadStartFailure.h"
#include "win32/Kernel32.h"
#include "win32/Ole32.h"

#include <boost/make_shared.hpp>
#include <boost/thread/condition_variable.hpp>
#include <boost/thread/thread.hpp>

#include <deque>
#include <vector>

namespace qorvia {
namespace thread {

using TaskPtr = boost::shared_ptr<Queue::Task>;

namespace {

const char kThreadControllerName[] = "Qorvia Queue ThreadController";
constexpr int kListCount = 3;

// List 0 holds priority 2, list 1 priority 1, list 2 priority 0 and above 2.
int ListFor(std::uint32_t priority) { return priority < 3 ? 2 - int(priority) : 2; }

// Carries a finished task's completion to the owner thread.
class DispatcherTask : public Dispatcher::Task {
 public:
  explicit DispatcherTask(TaskPtr task) : task_(std::move(task)) {}
  void Run() override {
    if (task_) task_->OnComplete();
  }

 private:
  TaskPtr task_;
};

}  // namespace

class QueueImpl : public Queue {
 public:
  QueueImpl(Hook startHook, Hook endHook);
  ~QueueImpl() override;

  bool Post(const TaskPtr& task) override;
  boost::shared_ptr<Dispatcher> GetDispatcher() override;
  bool IsEmpty() override;
  std::uint32_t GetCount() override;
  std::uint32_t GetMaxThreads() override;
  void SetMaxThreads(std::uint32_t maxThreads) override;
  void SetRunning(bool run) override;
  bool IsPaused() override { return paused_; }
  void Stop() override;
  bool IsStopped() override { return stopped_; }

  // Worker side: files the worker's finished task (empty for none) and takes
  // the next one in the same lock hold, with the dispatcher for its completion;
  // false when the worker is to leave. The finished task is released before
  // the worker waits.
  bool WaitAndPop(TaskPtr finished, TaskPtr& task, boost::shared_ptr<Dispatcher>& dispatcher);
  // Task side (the task's own lock not held).
  void RemoveTask(Task* task);
  // Moves a waiting task to the list of its current priority.
  void MoveTask(Task* task);

  boost::weak_ptr<QueueImpl> self_;

 private:
  using Lock = boost::unique_lock<boost::mutex>;

  void StartThreads();  // with the lock held
  // Wakes one idle worker, if one is not already being woken, once the lock
  // is let go: declared before the lock, it notifies after the lock is
  // released, so that the woken worker does not block on it at once.
  class WakeOne {
   public:
    explicit WakeOne(QueueImpl& queue) : queue_(queue) {}
    WakeOne(const WakeOne&) = delete;
    WakeOne& operator=(const WakeOne&) = delete;
    ~WakeOne() {
      if (armed_) queue_.wake_.notify_one();
    }
    void Arm();  // with the lock held

   private:
    QueueImpl& queue_;
    bool armed_ = false;
  };
  bool HasWaiting() const;  // with the lock held
  // Empties the pending lists into released, cancelling each task after
  // clearing its queue reference so that Cancel does not call back. With the
  // lock held; released is dropped after it is let go.
  void CancelPending(std::vector<TaskPtr>& released);
  void WaitForWorkers();
  static void ClearQueue(Task& task);

  std::deque<TaskPtr> running_;
  boost::shared_ptr<Dispatcher> dispatcher_;
  std::uint32_t maxThreads_ = 8;
  std::atomic<bool> stopped_{false};
  std::atomic<bool> paused_{false};
  std::deque<TaskPtr> pending_[kListCount];
  boost::mutex mutex_;
  boost::condition_variable wake_;
  std::atomic<std::uint32_t> threadCount_{0};
  std::uint32_t idleWorkers_ = 0;  // workers waiting on wake_
  // Wake-ups of single workers armed and not yet taken by a worker returning
  // from its wait; at most idleWorkers_. A post wakes an idle worker only when
  // none is being woken; a woken worker that leaves tasks waiting wakes the next.
  std::uint32_t waking_ = 0;
  const Hook startHook_;
  const Hook endHook_;
  std::vector<boost::thread> workers_;
};

namespace {

// The thread body shared by every worker.
class ThreadController {
 public:
  ThreadController(Queue::Hook startHook, Queue::Hook endHook) : startHook_(startHook), endHook_(endHook) {}
  virtual ~ThreadController() = default;

  void operator()() {
    ComInitScope com(COINIT_MULTITHREADED | COINIT_DISABLE_OLE1DDE);
    CallHook(startHook_);
    SetThreadName(kCurrentThread, kThreadControllerName);
    try {
      Run();
    } catch (...) {
    }
    CallHook(endHook_);
  }

 protected:
  virtual void Run() = 0;

 private:
  static void CallHook(Queue::Hook hook) {
    if (hook == nullptr) return;
    try {
      hook();
    } catch (...) {
    }
  }

  Queue::Hook startHook_;
  Queue::Hook endHook_;
};

// The worker loop: takes tasks until the queue stops, is gone, or retires it.
class ThreadControllerContinous : public ThreadController {
 public:
  ThreadControllerContinous(Queue::Hook startHook, Queue::Hook endHook, boost::weak_ptr<QueueImpl> queue)
      : ThreadController(startHook, endHook), queue_(std::move(queue)) {}

 protected:
  void Run() override {
    TaskPtr task;
    for (;;) {
      boost::shared_ptr<Dispatcher> dispatcher;
      {
        const boost::shared_ptr<QueueImpl> queue = queue_.lock();
        if (!queue || !queue->WaitAndPop(std::move(task), task, dispatcher)) return;
      }
      if (!task) continue;
      SetThreadName(kCurrentThread, task->GetName());
      try {
        task->Run();
      } catch (...) {
      }
      Complete(task, dispatcher);
    }
  }

 private:
  // A dispatcher shut down by Stop since it was handed out refuses the post.
  static void Complete(const TaskPtr& task, boost::shared_ptr<Dispatcher>& dispatcher) {
    if (!dispatcher) return;
    try {
      dispatcher->Post(boost::make_shared<DispatcherTask>(task),
                       task->GetCompletionMode() == Queue::Task::kCompletionAsync);
    } catch (...) {
    }
    dispatcher.reset();
  }

  boost::weak_ptr<QueueImpl> queue_;
};

}  // namespace

// ---- QueueImpl ----

QueueImpl::QueueImpl(Hook startHook, Hook endHook)
    : dispatcher_(Dispatcher::Create(true)), startHook_(startHook), endHook_(endHook) {}

QueueImpl::~QueueImpl() {
  std::vector<TaskPtr> released;
  {
    Lock lock(mutex_);
    CancelPending(released);
  }
  released.clear();
  WaitForWorkers();
}

void QueueImpl::ClearQueue(Task& task) {
  auto lock = task.Lock();
  task.queue_.reset();
}

bool QueueImpl::Post(const TaskPtr& task) {
  if (!task) return false;
  {
    auto taskLock = task->Lock();
    task->self_ = task;
  }
  WakeOne wakeOne(*this);
  Lock lock(mutex_);
  if (stopped_) return false;
  std::uint32_t priority;
  {
    // Read together with setting the queue reference: a SetPriority in between
    // would otherwise find no queue to move the task in.
    auto taskLock = task->Lock();
    priority = task->priority_;
    task->queue_ = self_;
  }
  pending_[ListFor(priority)].push_back(task);
  // Armed first: should starting a thread fail, a running worker is still woken.
  if (waking_ == 0) wakeOne.Arm();
  StartThreads();
  return true;
}

boost::shared_ptr<Dispatcher> QueueImpl::GetDispatcher() {
  Lock lock(mutex_);
  return dispatcher_;
}

bool QueueImpl::IsEmpty() { return GetCount() == 0; }

std::uint32_t QueueImpl::GetCount() {
  Lock lock(mutex_);
  std::size_t count = 0;
  for (const auto& list : pending_) count += list.size();
  return std::uint32_t(count);
}

std::uint32_t QueueImpl::GetMaxThreads() {
  Lock lock(mutex_);
  return maxThreads_;
}

void QueueImpl::SetMaxThreads(std::uint32_t maxThreads) {
  Lock lock(mutex_);
  if (maxThreads == 0 || maxThreads == maxThreads_) return;
  maxThreads_ = maxThreads;
  wake_.notify_all();  // surplus workers retire
  StartThreads();
}

void QueueImpl::SetRunning(bool run) {
  Lock lock(mutex_);
  paused_ = !run;
  if (run) wake_.notify_all();
}

void QueueImpl::WakeOne::Arm() {
  if (armed_ || queue_.idleWorkers_ <= queue_.waking_) return;
  ++queue_.waking_;
  armed_ = true;
}

bool QueueImpl::HasWaiting() const {
  for (const auto& list : pending_)
    if (!list.empty()) return true;
  return false;
}

void QueueImpl::StartThreads() {
  if (!HasWaiting()) return;
  const std::int32_t missing = std::int32_t(maxThreads_) - std::int32_t(threadCount_.load());
  if (missing < 1) return;
  // Forget workers that have retired.
  for (auto it = workers_.begin(); it != workers_.end();)
    it = it->try_join_for(boost::chrono::milliseconds(0)) ? workers_.erase(it) : std::next(it);
  for (std::int32_t i = 0; i < missing; ++i) {
    if (TakeThreadStartFailure()) throw boost::thread_resource_error(11, "boost::thread_resource_error");
    workers_.emplace_back(ThreadControllerContinous(startHook_, endHook_, self_));
    ++threadCount_;
  }
}

bool QueueImpl::WaitAndPop(TaskPtr finished, TaskPtr& task, boost::shared_ptr<Dispatcher>& dispatcher) {
  std::vector<TaskPtr> dropped;  // released once the lock is let go
  WakeOne wakeOne(*this);
  Lock lock(mutex_);
  if (finished) {
    for (auto it = running_.begin(); it != running_.end(); ++it) {
      if (*it == finished) {
        running_.erase(it);
        break;
      }
    }
    ClearQueue(*finished);
  }
  while (!stopped_) {
    if (threadCount_ > maxThreads_) {
      --threadCount_;
      return false;
    }
    if (!paused_) {
      for (int list = 0; list < kListCount; ++list) {
        auto& tasks = pending_[list];
        while (!tasks.empty()) {
          TaskPtr next = std::move(tasks.front());
          tasks.pop_front();
          if (!next) continue;
          if (next->IsCancelled()) {
            ClearQueue(*next);
            dropped.push_back(std::move(next));
            continue;
          }
          running_.push_back(next);
          if (HasWaiting()) wakeOne.Arm();
          if (next->GetCompletionMode() != Task::kCompletionNone) dispatcher = dispatcher_;
          task = std::move(next);
          return true;
        }
      }
    }
    if (finished || !dropped.empty()) {
      // Released before waiting, outside the lock: a task's last release may
      // run code of its own.
      lock.unlock();
      finished.reset();
      dropped.clear();
      lock.lock();
      continue;
    }
    ++idleWorkers_;
    wake_.wait(lock);
    --idleWorkers_;
    if (waking_ > 0) --waking_;
  }
  return false;
}

void QueueImpl::RemoveTask(Task* task) {
  TaskPtr removed;  // released once the lock is let go
  Lock lock(mutex_);
  ClearQueue(*task);
  for (auto& tasks : pending_) {
    for (auto it = tasks.begin(); it != tasks.end(); ++it) {
      if (it->get() == task) {
        removed = std::move(*it);
        tasks.erase(it);
        return;
      }
    }
  }
}

void QueueImpl::MoveTask(Task* task) {
  Lock lock(mutex_);
  for (auto& tasks : pending_) {
    for (auto it = tasks.begin(); it != tasks.end(); ++it) {
      if (it->get() == task) {
        TaskPtr moved = std::move(*it);
        tasks.erase(it);
        // The priority as it is now: changes racing with this one may have
        // stored theirs after ours.
        pending_[ListFor(moved->GetPriority())].push_back(std::move(moved));
        return;
      }
    }
  }
}

void QueueImpl::CancelPending(std::vector<TaskPtr>& released) {
  for (auto& tasks : pending_) {
    std::deque<TaskPtr> taken;
    taken.swap(tasks);
    for (auto& task : taken) {
      if (!task) continue;
      ClearQueue(*task);
      task->Cancel();
      released.push_back(std::move(task));
    }
  }
}

void QueueImpl::Stop() {
  if (stopped_) return;
  boost::shared_ptr<Dispatcher> dispatcher;
  {
    Lock lock(mutex_);
    if (stopped_.exchange(true)) return;
    dispatcher.swap(dispatcher_);
  }
  // Completions not yet delivered are dropped. Outside the queue's lock, since
  // dropping them may release the last reference to a task.
  if (dispatcher) dispatcher->Shutdown();
  std::vector<TaskPtr> released;
  {
    Lock lock(mutex_);
    CancelPending(released);
    for (const auto& task : running_) {
      ClearQueue(*task);
      task->Cancel();
    }
    wake_.notify_all();
  }
  released.clear();
  dispatcher.reset();
  WaitForWorkers();
}

void QueueImpl::WaitForWorkers() {
  std::vector<boost::thread> workers;
  {
    Lock lock(mutex_);
    workers.swap(workers_);
  }
  const auto deadline = boost::chrono::steady_clock::now() + boost::chrono::milliseconds(kStopWaitLimit.count());
  for (auto& worker : workers) {
    // A worker cannot wait for itself. One in a synchronous hand-off was let
    // go when the dispatcher shut down.
    if (worker.get_id() == boost::this_thread::get_id() || !worker.try_join_until(deadline)) worker.detach();
  }
}

// ---- Task ----

Queue::Task::Task(std::uint32_t completionMode) : completionMode_(completionMode) {}

void Queue::Task::Cancel() {
  boost::shared_ptr<Queue> queue;
  {
    auto lock = Lock();
    if (cancelled_) return;
    cancelled_ = true;
    queue = queue_.lock();
  }
  if (queue) static_cast<QueueImpl*>(queue.get())->RemoveTask(this);
}

bool Queue::Task::IsCancelled() { return cancelled_; }

std::uint32_t Queue::Task::GetPriority() {
  auto lock = Lock();
  return priority_;
}

void Queue::Task::SetPriority(std::uint32_t priority) {
  boost::shared_ptr<Queue> queue;
  {
    auto lock = Lock();
    if (priority == priority_) return;
    priority_ = priority;
    queue = queue_.lock();
  }
  if (queue) static_cast<QueueImpl*>(queue.get())->MoveTask(this);
}

boost::shared_ptr<Queue> Queue::Task::GetQueue() {
  auto lock = Lock();
  return queue_.lock();
}

void Queue::Task::OnComplete() {}

boost::shared_ptr<Queue::Task> Queue::Task::GetSelf() {
  auto lock = Lock();
  return self_.lock();
}

// ---- Wrapper ----

namespace {

// What callers hold: releasing the last one stops the queue.
class QueueWrapper : public Queue {
 public:
  explicit QueueWrapper(boost::shared_ptr<QueueImpl> impl) : impl_(std::move(impl)) {}
  ~QueueWrapper() override { impl_->Stop(); }

  bool Post(const TaskPtr& task) override { return impl_->Post(task); }
  boost::shared_ptr<Dispatcher> GetDispatcher() override { return impl_->GetDispatcher(); }
  bool IsEmpty() override { return impl_->IsEmpty(); }
  std::uint32_t GetCount() override { return impl_->GetCount(); }
  std::uint32_t GetMaxThreads() override { return impl_->GetMaxThreads(); }
  void SetMaxThreads(std::uint32_t maxThreads) override { impl_->SetMaxThreads(maxThreads); }
  void SetRunning(bool run) override { impl_->SetRunning(run); }
  bool IsPaused() override { return impl_->IsPaused(); }
  void Stop() override { impl_->Stop(); }
  bool IsStopped() override { return impl_->IsStopped(); }

 private:
  boost::shared_ptr<QueueImpl> impl_;
};

}  // namespace

boost::shared_ptr<Queue> Queue::Create(Hook startHook, Hook endHook) {
  const auto impl = boost::make_shared<QueueImpl>(startHook, endHook);
  impl->self_ = impl;
  return boost::make_shared<QueueWrapper>(impl);
}

}  // namespace thread
}  // namespace qorvia
