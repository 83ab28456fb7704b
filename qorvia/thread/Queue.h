// Queue: a pool of worker threads running prioritised tasks, whose
// completions run on the thread that created the queue (the owner thread).
//
// Guarantees:
// - Any thread may post, cancel or change a task's priority.
// - Waiting tasks are taken highest priority first (2 high, 1 normal, 0 low;
//   3 and above wait with the low ones), in posting order within a priority.
// - Up to GetMaxThreads() workers (8 at first) start together when a task
//   waits and fewer are running; surplus workers retire when the maximum drops.
// - Each worker runs with COM initialised (multithreaded) and is named for
//   debuggers "Qorvia Queue ThreadController", then after each task it takes.
// - OnComplete runs on the owner thread, which must pump window messages;
//   kCompletionSync makes the worker wait until it has run there.
// - Exceptions from Run and from the hooks are swallowed on the worker.
// - Stop (also by releasing the last reference from Create) is final: pending
//   tasks are cancelled and released, running ones are cancelled and finish,
//   and no completion is delivered afterwards. Stop then waits, at most
//   kStopWaitLimit, for the workers to end, except the calling thread itself.
#pragma once

#include "qorvia/thread/Lockable.h"

#include <boost/shared_ptr.hpp>
#include <boost/weak_ptr.hpp>

#include <atomic>
#include <chrono>
#include <cstdint>

namespace qorvia {
namespace thread {

class Dispatcher;
class QueueImpl;

class Queue {
 public:
  class Task;
  using Hook = void (*)();

  // How long Stop waits for the workers to leave.
  static constexpr std::chrono::milliseconds kStopWaitLimit{5000};

  // Call on the thread that is to receive completions. startHook and endHook,
  // when given, run first and last on every worker thread.
  static boost::shared_ptr<Queue> Create(Hook startHook = nullptr, Hook endHook = nullptr);

  virtual ~Queue() = default;
  // True when the task was queued; false for an empty task or a stopped queue.
  // Throws boost::thread_resource_error when a worker cannot be started (the
  // task then stays queued for the workers already running).
  virtual bool Post(const boost::shared_ptr<Task>& task) = 0;
  // Empty after Stop.
  virtual boost::shared_ptr<Dispatcher> GetDispatcher() = 0;
  // Only waiting tasks count, not running ones.
  virtual bool IsEmpty() = 0;
  virtual std::uint32_t GetCount() = 0;
  virtual std::uint32_t GetMaxThreads() = 0;
  // 0 changes nothing.
  virtual void SetMaxThreads(std::uint32_t maxThreads) = 0;
  // While paused, posts are accepted but workers take no new task.
  virtual void SetRunning(bool run) = 0;
  virtual bool IsPaused() = 0;
  virtual void Stop() = 0;
  virtual bool IsStopped() = 0;
};

// A unit of work, held by shared pointers: the poster's, the queue's and the
// worker's while it waits or runs, and the completion's until OnComplete ran.
class Queue::Task : public Lockable {
 public:
  enum CompletionMode : std::uint32_t {
    kCompletionNone = 0,   // nothing after Run
    kCompletionAsync = 1,  // OnComplete posted to the owner thread
    kCompletionSync = 2,   // OnComplete sent; the worker waits for it
  };

  explicit Task(std::uint32_t completionMode);
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  ~Task() override = default;

  // Once only. A waiting task leaves its queue at once; a running one finishes
  // and still completes (unless the queue stops). Overrides may run on any
  // thread, also under the queue's lock: they must not call into the queue.
  virtual void Cancel();
  virtual bool IsCancelled();
  virtual std::uint32_t GetPriority();
  virtual void SetPriority(std::uint32_t priority);
  // The queue the task waits or runs in; empty when in none.
  virtual boost::shared_ptr<Queue> GetQueue();
  // The worker thread's name while the task runs.
  virtual const char* GetName() = 0;
  // On a worker thread.
  virtual void Run() = 0;
  // On the owner thread, after Run, when the completion mode asks for it.
  virtual void OnComplete();

  // Empty for a task never posted.
  boost::shared_ptr<Task> GetSelf();
  std::uint32_t GetCompletionMode() const { return completionMode_; }

 private:
  friend class QueueImpl;

  boost::weak_ptr<Task> self_;
  boost::weak_ptr<Queue> queue_;
  std::uint32_t priority_ = 1;
  std::atomic<bool> cancelled_{false};
  const std::uint32_t completionMode_;
};

}  // namespace thread
}  // namespace qorvia
