#include "qorvia/thread/Dispatcher.h"

#include "win32/Kernel32.h"
#include "win32/User32.h"

namespace qorvia {
namespace thread {
namespace {

const char kDispatcherProperty[] = "qorvia.thread.Dispatcher";

const UINT gDispatcherMessage = RegisterWindowMessageA("com.quenra.qorvia.dispatcher");

// Kept as the window's property while the dispatcher's procedure is installed.
struct DispatcherWindowRecord {
  WNDPROC previous;
  boost::weak_ptr<Dispatcher> dispatcher;
};

// The dispatcher whose wake-up this thread is handling, innermost first. A
// Windows slot, not thread_local data: a module carrying this library may be
// unloaded while threads that touched it live on.
class ProcessingSlot {
 public:
  ProcessingSlot() : index_(TlsAlloc()) {}
  ~ProcessingSlot() { TlsFree(index_); }
  const Dispatcher* Get() const { return static_cast<const Dispatcher*>(TlsGetValue(index_)); }
  void Set(const Dispatcher* d) const { TlsSetValue(index_, const_cast<Dispatcher*>(d)); }

 private:
  const DWORD index_;
};

const ProcessingSlot& Processing() {
  static const ProcessingSlot slot;
  return slot;
}

DispatcherWindowRecord* RecordOf(HWND window) {
  return window == nullptr ? nullptr : static_cast<DispatcherWindowRecord*>(GetPropA(window, kDispatcherProperty));
}

// Ends the subclass: property off, previous procedure back, record freed.
// Owner thread only, so that the window procedure never sees a freed record.
void ReleaseRecord(HWND window, DispatcherWindowRecord* record) {
  RemovePropA(window, kDispatcherProperty);
  SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(record->previous));
  delete record;
}

LRESULT CALLBACK DispatcherWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  try {
    DispatcherWindowRecord* record = RecordOf(window);
    if (message == gDispatcherMessage) {
      if (record != nullptr) {
        if (const auto dispatcher = record->dispatcher.lock()) {
          struct Handling {
            const Dispatcher* const outer = Processing().Get();
            explicit Handling(const Dispatcher* current) { Processing().Set(current); }
            ~Handling() { Processing().Set(outer); }
          } handling(dispatcher.get());
          dispatcher->ProcessQueue();
        }
      }
      return 0;
    }
    if (record == nullptr) return DefWindowProcW(window, message, wParam, lParam);
    const WNDPROC previous = record->previous;
    // A window closed from another thread is unsubclassed here, on its own thread.
    if (message == WM_NCDESTROY) ReleaseRecord(window, record);
    return CallWindowProcW(previous, window, message, wParam, lParam);
  } catch (...) {
    return 0;
  }
}

}  // namespace

Dispatcher::Dispatcher(bool usePost) : usePost_(usePost), ownerThread_(GetCurrentThreadId()) {}

boost::shared_ptr<Dispatcher> Dispatcher::Create(bool usePost) {
  boost::shared_ptr<Dispatcher> dispatcher(new Dispatcher(usePost));
  dispatcher->self_ = dispatcher;
  const HWND window =
      CreateWindowExW(0, u"Static", nullptr, WS_DISABLED, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
  if (window != nullptr) {
    auto* record = new DispatcherWindowRecord{nullptr, dispatcher->self_};
    record->previous = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&DispatcherWindowProc)));
    SetPropA(window, kDispatcherProperty, record);
    auto lock = dispatcher->Lock();
    dispatcher->window_ = window;
  }
  return dispatcher;
}

Dispatcher::~Dispatcher() {
  auto lock = Lock();
  RemoveWindow();
}

bool Dispatcher::Post(const boost::shared_ptr<Task>& task, bool async) {
  if (!task) return false;
  const bool onOwner = GetCurrentThreadId() == ownerThread_;
  HWND window = nullptr;
  bool wake = false;
  {
    auto lock = Lock();
    if (shutDown_) return false;
    if (!onOwner) {
      pending_.push_back(task);
      wake = !async || !wakeInFlight_;
      if (wake && async) wakeInFlight_ = true;
      window = window_;
    }
  }
  if (onOwner) {
    task->Run();
    return true;
  }
  if (!wake) return true;
  const boost::shared_ptr<Dispatcher> self = self_.lock();
  if (!self) return true;
  if (!async) {
    SendMessageW(window, gDispatcherMessage, 0, 0);
    return true;
  }
  const BOOL sent = usePost_ ? PostMessageW(window, gDispatcherMessage, 0, 0)
                             : SendNotifyMessageW(window, gDispatcherMessage, 0, 0);
  if (!sent) {
    auto lock = Lock();
    wakeInFlight_ = false;
  }
  return true;
}

void Dispatcher::ProcessQueue() {
  std::vector<boost::shared_ptr<Task>> tasks;
  {
    auto lock = Lock();
    tasks.swap(pending_);
    wakeInFlight_ = false;
  }
  for (auto& task : tasks) {
    if (shutDown_) break;
    if (task) {
      try {
        task->Run();
      } catch (...) {
      }
    }
    task.reset();
  }
}

void Dispatcher::Shutdown() {
  {
    auto lock = Lock();
    shutDown_ = true;
    RemoveWindow();
  }
  // Shut down from a task of this dispatcher's queue: a synchronous poster
  // whose wake-up is being handled would wait for this thread to return, and
  // whatever it waits for is dropped now.
  if (Processing().Get() == this) ReplyMessage(0);
  ProcessQueue();
}

HWND Dispatcher::GetWindow() const {
  auto lock = Lock();
  return window_;
}

void Dispatcher::RemoveWindow() {
  if (window_ == nullptr) return;
  const HWND window = window_;
  window_ = nullptr;
  if (GetCurrentThreadId() == ownerThread_) {
    if (DispatcherWindowRecord* record = RecordOf(window)) ReleaseRecord(window, record);
    DestroyWindow(window);
  } else {
    // The record is released by the window procedure when the owner thread
    // destroys the window; freeing it here could race with that procedure.
    SendNotifyMessageW(window, WM_CLOSE, 0, 0);
  }
}

}  // namespace thread
}  // namespace qorvia
