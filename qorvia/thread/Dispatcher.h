// Dispatcher: runs small tasks on the thread that created it (the owner
// thread), inside that thread's ordinary message loop.
//
// Other threads hand it tasks; it queues them and wakes the owner thread
// through a hidden message-only window and a registered window message. The
// owner thread must pump window messages for queued tasks to run.
//
// Guarantees:
// - A task posted on the owner thread runs at once, on the caller's stack.
// - Tasks posted from other threads run on the owner thread in arrival order;
//   asynchronous posts that find tasks already waiting send no second wake-up.
// - A synchronous post from another thread returns once the owner thread has
//   run the queue (or, once shut down, dropped it), or once the window is gone;
//   the owner must not otherwise wait for that poster meanwhile.
// - After Shutdown (from any thread) nothing more runs: later posts are refused
//   and queued tasks are released unrun. The window goes at once on the owner
//   thread; from another thread it is closed by the owner thread's next pump.
// - A task's exception is swallowed when it runs from the queue; one posted on
//   the owner thread passes to the poster.
#pragma once

#include "qorvia/thread/Lockable.h"
#include "win32/WinTypes.h"

#include <boost/shared_ptr.hpp>
#include <boost/weak_ptr.hpp>

#include <atomic>
#include <vector>

namespace qorvia {
namespace thread {

class Dispatcher : public Lockable {
 public:
  class Task {
   public:
    virtual ~Task() = default;
    virtual void Run() = 0;
  };

  // The calling thread becomes the owner. usePost chooses how an asynchronous
  // post wakes the window: a posted message, else a notify message. If the
  // window cannot be made, tasks from other threads are queued but never run.
  static boost::shared_ptr<Dispatcher> Create(bool usePost);
  ~Dispatcher() override;

  // True when the task was accepted (run or queued); false for an empty task
  // or after Shutdown.
  bool Post(const boost::shared_ptr<Task>& task, bool async);
  // Runs the queued tasks; called on the owner thread by the window procedure.
  void ProcessQueue();
  void Shutdown();

  // The hidden window; null once it has been removed.
  HWND GetWindow() const;

 private:
  explicit Dispatcher(bool usePost);
  void RemoveWindow();  // with the lock held

  std::vector<boost::shared_ptr<Task>> pending_;
  boost::weak_ptr<Dispatcher> self_;
  std::atomic<bool> shutDown_{false};
  const bool usePost_;
  const DWORD ownerThread_;
  HWND window_ = nullptr;
  // A wake-up message is on its way; cleared when the owner takes the queue or
  // when sending the wake-up failed, so that the next post tries again.
  bool wakeInFlight_ = false;
};

}  // namespace thread
}  // namespace qorvia
