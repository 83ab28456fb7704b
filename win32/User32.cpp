/*
 * A small user32 within one process: windows with their properties and regions, and one message
 * queue per thread. A post joins the posted messages of the window's owner; a send from another
 * thread joins a separate queue, which the owner runs when it next takes messages or itself waits
 * in a send. Taking a message means pending sends first, then posted messages, then quit. Invoke
 * gives up the lock while a window procedure runs, so a pointer to a window record must not be
 * used after it.
 */
#include "win32/User32.h"

#include "win32/Gdi32.h"

#include "win32/Kernel32.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <strings.h>
#include <unordered_map>

namespace {

// Orders names without regard to case, so "Ping" and "PING" are one key among registered messages
// and properties.
struct CaseLess {
  bool operator()(const std::string& a, const std::string& b) const { return strcasecmp(a.c_str(), b.c_str()) < 0; }
};

struct ThreadQueue;

// A message sent to a window of another thread. No one waits for a notify.
struct SentMessage {
  MSG message{};
  std::shared_ptr<ThreadQueue> sender;  // null for a notify
  // Set by Complete under the mutex; the sender's loop in Send waits for it.
  bool done = false;
  LRESULT result = 0;
};

// Only the queue's own thread waits on it, always with State::mutex held.
struct ThreadQueue {
  explicit ThreadQueue(DWORD id) : threadId(id) {}

  void Wake() {
    // Nothing is lost when the thread is not waiting: it looks at its queues under the same mutex
    // before it waits.
    if (waiting) wake.notify_one();
  }
  // Waits for a Wake, at most until deadline; false when the time has passed.
  bool Wait(std::unique_lock<std::mutex>& lock,
            std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max()) {
    waiting = true;
    // The largest time point stands for no deadline and takes the plain wait. Either wait may also
    // return without a Wake, so callers check their condition in a loop.
    const bool woken = deadline == std::chrono::steady_clock::time_point::max()
                           ? (wake.wait(lock), true)
                           : wake.wait_until(lock, deadline) == std::cv_status::no_timeout;
    waiting = false;
    return woken;
  }

  const DWORD threadId;
  std::condition_variable wake;
  bool waiting = false;
  std::deque<MSG> posted;
  // Shared with the waiting sender, which still reads the result after the entry has left this
  // queue.
  std::deque<std::shared_ptr<SentMessage>> sent;
  // A flag and not an entry in posted, so the quit comes out after the posted messages and a
  // repeated PostQuitMessage only replaces the code.
  bool quit = false;
  int quitCode = 0;
};

struct Window {
  DWORD owner = 0;
  WNDPROC procedure = nullptr;
  std::map<std::string, HANDLE, CaseLess> properties;
  // Set while DestroyWindow runs the procedure, so a nested call does not start over.
  bool destroying = false;
  HWND parent = nullptr;
  HRGN region = nullptr;  // the system's own, deleted with the window
  int updates = 0;
};

// All user32 state sits behind one mutex; no window procedure runs while it is held.
struct State {
  std::mutex mutex;
  std::map<std::string, UINT, CaseLess> messages;
  // Registered messages take 0xC000 to 0xFFFF, 16384 ids in all; 0 marks the range as used up.
  UINT nextMessage = 0xC000;
  std::unordered_map<HWND, Window> windows;
  // Raised by 4 before each use, so the first window is 0x10004 and a destroyed window's handle is
  // not given out again.
  std::uintptr_t lastHandle = 0x10000;
  std::unordered_map<DWORD, std::shared_ptr<ThreadQueue>> queues;
};

State& Global() {
  static State* state = new State;  // outlives every thread's exit
  return *state;
}

using Lock = std::unique_lock<std::mutex>;

// Releases the sender with result; a message already replied to keeps its result.
void Complete(SentMessage& sent, LRESULT result) {
  // DeliverSent calls this after every procedure, also when ReplyMessage has already answered from
  // inside it.
  if (!sent.sender || sent.done) return;
  sent.done = true;
  sent.result = result;
  sent.sender->Wake();
}

// The message sent from another thread that this thread is handling, innermost
// first; null while it handles a posted message or a send of its own.
thread_local SentMessage* tHandling = nullptr;

// Releases the sends still waiting for window (all of them for a null window).
void ReleaseSends(ThreadQueue& queue, HWND window) {
  auto& sent = queue.sent;
  for (auto it = sent.begin(); it != sent.end();) {
    if (window == nullptr || (*it)->message.hwnd == window) {
      // The result 0 frees the sender, which would otherwise wait for a window that no longer
      // exists.
      Complete(**it, 0);
      it = sent.erase(it);
    } else {
      ++it;
    }
  }
}

// Takes a window out of the state with everything that waits for it.
void RemoveWindow(State& state, HWND window) {
  const auto found = state.windows.find(window);
  if (found == state.windows.end()) return;
  // Looked up before the erase, which makes found invalid.
  const auto queue = state.queues.find(found->second.owner);
  if (found->second.region) DeleteObject(found->second.region);
  state.windows.erase(found);
  if (queue == state.queues.end()) return;
  ReleaseSends(*queue->second, window);
  auto& posted = queue->second->posted;
  posted.erase(std::remove_if(posted.begin(), posted.end(), [&](const MSG& m) { return m.hwnd == window; }),
               posted.end());
}

// Ends the thread's part in user32: its windows go, its sends are released.
struct ThreadQueueHolder {
  std::shared_ptr<ThreadQueue> queue;
  // Runs at thread exit, as tQueue is thread_local. Windows and queue go under one lock, so a
  // window found in the state has an owner with a queue; PostMessageW and Send rely on that. The
  // windows get no WM_DESTROY here.
  ~ThreadQueueHolder() {
    if (!queue) return;
    State& state = Global();
    std::lock_guard<std::mutex> lock(state.mutex);
    for (auto it = state.windows.begin(); it != state.windows.end();)
      it = it->second.owner == queue->threadId ? state.windows.erase(it) : std::next(it);
    ReleaseSends(*queue, nullptr);
    state.queues.erase(queue->threadId);
  }
};

thread_local ThreadQueueHolder tQueue;

// The calling thread's queue, made at first use. Called with the state locked.
ThreadQueue& CurrentQueue(State& state) {
  if (!tQueue.queue) {
    tQueue.queue = std::make_shared<ThreadQueue>(GetCurrentThreadId());
    state.queues[tQueue.queue->threadId] = tQueue.queue;
  }
  return *tQueue.queue;
}

// Sets the last error when the window is unknown, so callers only return their own failure value.
// The pointer holds until the window is erased, which can happen once the lock is released.
Window* Lookup(State& state, HWND window) {
  const auto found = state.windows.find(window);
  if (found != state.windows.end()) return &found->second;
  SetLastError(ERROR_INVALID_WINDOW_HANDLE);
  return nullptr;
}

// Calls the window's current procedure without the lock; 0 when the window is
// gone. sent is the cross-thread send being handled, if that is what it is.
LRESULT Invoke(Lock& lock, HWND window, UINT message, WPARAM wParam, LPARAM lParam, SentMessage* sent = nullptr) {
  const Window* target = Lookup(Global(), window);
  if (target == nullptr) return 0;
  // Copied under the lock, since the procedure may be replaced or the window removed during the
  // call.
  const WNDPROC procedure = target->procedure;
  // Calls nest: restoring the outer value lets ReplyMessage answer the right send again once an
  // inner procedure has returned.
  SentMessage* const outer = tHandling;
  tHandling = sent;
  // The procedure may call back into the functions here, which lock the mutex themselves; holding
  // it would deadlock.
  lock.unlock();
  const LRESULT result = procedure(window, message, wParam, lParam);
  lock.lock();
  tHandling = outer;
  return result;
}

// Runs the sends waiting in the calling thread's queue, in arrival order.
void DeliverSent(Lock& lock, ThreadQueue& self) {
  while (!self.sent.empty()) {
    // The copy keeps the message alive after pop_front. It leaves the queue before the call, so a
    // nested delivery cannot run it twice.
    const std::shared_ptr<SentMessage> sent = self.sent.front();
    self.sent.pop_front();
    const MSG& m = sent->message;
    // For a window that is gone this gives 0, and the sender is still released.
    const LRESULT result = Invoke(lock, m.hwnd, m.message, m.wParam, m.lParam, sent.get());
    Complete(*sent, result);
  }
}

bool Matches(const MSG& m, HWND window, UINT first, UINT last) {
  if (window != nullptr && m.hwnd != window) return false;
  // Both limits 0 means no filter; otherwise both ends count, so 0x400 to 0x401 takes exactly
  // those two.
  return (first == 0 && last == 0) || (m.message >= first && m.message <= last);
}

DWORD Now() {
  using namespace std::chrono;
  // Cut to 32 bits, the count wraps after about 49.7 days.
  return DWORD(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// Delivers pending sends, then takes the first matching posted message (or
// WM_QUIT once nothing else matches).
bool TakeMessage(Lock& lock, ThreadQueue& self, MSG* out, HWND window, UINT first, UINT last, bool remove) {
  // Comes before the search because it drops the lock while procedures run, and they may change
  // the posted messages.
  DeliverSent(lock, self);
  auto& posted = self.posted;
  const auto found =
      std::find_if(posted.begin(), posted.end(), [&](const MSG& m) { return Matches(m, window, first, last); });
  if (found != posted.end()) {
    *out = *found;
    if (remove) posted.erase(found);
    return true;
  }
  // A quit belongs to no window, so the window filter is not applied to it, but the message range
  // is.
  if (self.quit && Matches(MSG{nullptr, WM_QUIT, 0, 0, 0, {}}, nullptr, first, last)) {
    *out = MSG{nullptr, WM_QUIT, WPARAM(self.quitCode), 0, Now(), {}};
    if (remove) self.quit = false;
    return true;
  }
  return false;
}

bool IsStatic(LPCWSTR className) {
  static const char16_t kStatic[] = u"static";
  if (className == nullptr) return false;
  std::size_t i = 0;
  for (; kStatic[i] != 0; ++i) {
    const char16_t c = className[i];
    // Adding 32 turns A to Z into a to z. A shorter name stops here at its own 0, so nothing
    // beyond it is read.
    if ((c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c) != kStatic[i]) return false;
  }
  // Turns down longer names: "Statics" passes the loop but has an s here.
  return className[i] == 0;
}

// The procedure of the "Static" class: a plain static control.
LRESULT CALLBACK StaticWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

UINT RegisterWindowMessageA(LPCSTR name) {
  if (name == nullptr || *name == 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  State& state = Global();
  std::lock_guard<std::mutex> lock(state.mutex);
  const auto found = state.messages.find(name);
  if (found != state.messages.end()) return found->second;
  if (state.nextMessage == 0) {  // every id up to 0xFFFF handed out
    SetLastError(ERROR_NOT_ENOUGH_QUOTA);
    return 0;
  }
  const UINT id = state.nextMessage;
  // After 0xFFFF the next value is 0, which refuses new names; known ones are found above and keep
  // their id.
  state.nextMessage = id == 0xFFFF ? 0 : id + 1;
  state.messages.emplace(name, id);
  return id;
}

HWND CreateWindowExW(DWORD, LPCWSTR className, LPCWSTR, DWORD, int, int, int, int, HWND parent, HMENU, HINSTANCE,
                     LPVOID) {
  if (!IsStatic(className)) {
    SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
    return nullptr;
  }
  State& state = Global();
  std::lock_guard<std::mutex> lock(state.mutex);
  // A null parent and HWND_MESSAGE need no window behind them; any other parent must exist.
  if (parent != nullptr && parent != HWND_MESSAGE && Lookup(state, parent) == nullptr) return nullptr;
  state.lastHandle += 4;
  const HWND window = reinterpret_cast<HWND>(state.lastHandle);
  Window& record = state.windows[window];
  // CurrentQueue makes the queue if the thread has none yet, so posts and sends to the window find
  // one.
  record.owner = CurrentQueue(state).threadId;
  record.parent = parent == HWND_MESSAGE ? nullptr : parent;
  record.procedure = StaticWndProc;
  return window;
}

BOOL DestroyWindow(HWND window) {
  State& state = Global();
  Lock lock(state.mutex);
  Window* record = Lookup(state, window);
  if (record == nullptr) return FALSE;
  if (record->owner != GetCurrentThreadId()) {
    SetLastError(ERROR_ACCESS_DENIED);
    return FALSE;
  }
  if (record->destroying) return TRUE;  // asked again from its own WM_DESTROY
  record->destroying = true;
  // The record is not touched from here on, as Invoke releases the lock and looks the window up
  // anew for each message.
  Invoke(lock, window, WM_DESTROY, 0, 0);
  Invoke(lock, window, WM_NCDESTROY, 0, 0);
  // Only now does the handle become unknown, so the procedure can still use it during both
  // messages.
  RemoveWindow(state, window);
  return TRUE;
}

BOOL IsWindow(HWND window) {
  State& state = Global();
  std::lock_guard<std::mutex> lock(state.mutex);
  return state.windows.count(window) != 0;
}

HWND GetParent(HWND window) {
  State& state = Global();
  std::lock_guard<std::mutex> lock(state.mutex);
  const Window* record = Lookup(state, window);
  // Null stands for no parent as well as for an unknown window; only the second sets the last
  // error.
  return record ? record->parent : nullptr;
}

int GetWindowRgn(HWND window, HRGN region) {
  State& state = Global();
  std::lock_guard<std::mutex> lock(state.mutex);
  const Window* record = Lookup(state, window);
  if (record == nullptr || record->region == nullptr) return ERROR;
  // Copies into the caller's region, so the window's own handle is not handed out.
  return CombineRgn(region, record->region, nullptr, RGN_COPY);
}

int SetWindowRgn(HWND window, HRGN region, BOOL) {
  State& state = Global();
  std::lock_guard<std::mutex> lock(state.mutex);
  Window* record = Lookup(state, window);
  if (record == nullptr) return 0;
  // The window owns its region, so the old one is deleted, except when the same handle is set
  // again and must survive.
  if (record->region && record->region != region) DeleteObject(record->region);
  record->region = region;
  return 1;
}

BOOL UpdateWindow(HWND window) {
  State& state = Global();
  std::lock_guard<std::mutex> lock(state.mutex);
  Window* record = Lookup(state, window);
  if (record == nullptr) return FALSE;
  // Nothing is painted; the call is only counted for GetWindowUpdateCount.
  ++record->updates;
  return TRUE;
}

int GetWindowUpdateCount(HWND window) {
  State& state = Global();
  std::lock_guard<std::mutex> lock(state.mutex);
  const Window* record = Lookup(state, window);
  return record ? record->updates : 0;
}

DWORD GetWindowThreadProcessId(HWND window, LPDWORD processId) {
  State& state = Global();
  std::lock_guard<std::mutex> lock(state.mutex);
  const Window* record = Lookup(state, window);
  if (record == nullptr) return 0;
  if (processId != nullptr) *processId = DWORD(getpid());
  return record->owner;
}

LONG_PTR SetWindowLongPtrW(HWND window, int index, LONG_PTR value) {
  State& state = Global();
  std::lock_guard<std::mutex> lock(state.mutex);
  Window* record = Lookup(state, window);
  if (record == nullptr) return 0;
  if (index != GWLP_WNDPROC) {
    SetLastError(ERROR_INVALID_INDEX);
    return 0;
  }
  // Refusing 0 keeps the procedure non-null, so Invoke can call it without a check.
  if (value == 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  // The old procedure goes back to the caller, which can pass messages on to it with
  // CallWindowProcW.
  const WNDPROC previous = record->procedure;
  record->procedure = reinterpret_cast<WNDPROC>(value);
  return reinterpret_cast<LONG_PTR>(previous);
}

LONG_PTR GetWindowLongPtrW(HWND window, int index) {
  State& state = Global();
  std::lock_guard<std::mutex> lock(state.mutex);
  const Window* record = Lookup(state, window);
  if (record == nullptr) return 0;
  if (index != GWLP_WNDPROC) {
    SetLastError(ERROR_INVALID_INDEX);
    return 0;
  }
  return reinterpret_cast<LONG_PTR>(record->procedure);
}

LRESULT CallWindowProcW(WNDPROC procedure, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Runs on the calling thread without the lock and leaves tHandling alone, so ReplyMessage in the
  // called procedure still answers the current send.
  return procedure == nullptr ? 0 : procedure(window, message, wParam, lParam);
}

LRESULT DefWindowProcW(HWND window, UINT message, WPARAM, LPARAM) {
  if (message == WM_CLOSE) DestroyWindow(window);
  return 0;
}

BOOL SetPropA(HWND window, LPCSTR name, HANDLE data) {
  if (name == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  State& state = Global();
  std::lock_guard<std::mutex> lock(state.mutex);
  Window* record = Lookup(state, window);
  if (record == nullptr) return FALSE;
  // Replaces an earlier value of the name. A stored null reads back just like a missing property.
  record->properties[name] = data;
  return TRUE;
}

HANDLE GetPropA(HWND window, LPCSTR name) {
  State& state = Global();
  std::lock_guard<std::mutex> lock(state.mutex);
  const Window* record = Lookup(state, window);
  if (record == nullptr || name == nullptr) return nullptr;
  const auto found = record->properties.find(name);
  return found == record->properties.end() ? nullptr : found->second;
}

HANDLE RemovePropA(HWND window, LPCSTR name) {
  State& state = Global();
  std::lock_guard<std::mutex> lock(state.mutex);
  Window* record = Lookup(state, window);
  if (record == nullptr || name == nullptr) return nullptr;
  const auto found = record->properties.find(name);
  if (found == record->properties.end()) return nullptr;
  const HANDLE data = found->second;
  // Only the entry goes; what the handle refers to is left to the caller.
  record->properties.erase(found);
  return data;
}

BOOL PostMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  State& state = Global();
  std::lock_guard<std::mutex> lock(state.mutex);
  // With a null window the message stays with the calling thread, for its own loop to read;
  // DispatchMessageW skips it.
  ThreadQueue* target = &CurrentQueue(state);
  if (window != nullptr) {
    const Window* record = Lookup(state, window);
    if (record == nullptr) return FALSE;
    target = state.queues.at(record->owner).get();
  }
  if (target->posted.size() >= kPostedMessageLimit) {
    SetLastError(ERROR_NOT_ENOUGH_QUOTA);
    return FALSE;
  }
  target->posted.push_back(MSG{window, message, wParam, lParam, Now(), {}});
  target->Wake();
  return TRUE;
}

namespace {

// The common part of both sends: on the owner thread the procedure runs now;
// from another thread the message joins the owner's sends, and a waiting
// sender handles its own incoming sends until its message is done.
LRESULT Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam, bool wait, bool* accepted) {
  State& state = Global();
  Lock lock(state.mutex);
  const Window* record = Lookup(state, window);
  *accepted = record != nullptr;
  if (record == nullptr) return 0;
  ThreadQueue& self = CurrentQueue(state);
  // A send on the owner's own thread skips the queue, so it runs ahead of messages already posted.
  if (record->owner == self.threadId) return Invoke(lock, window, message, wParam, lParam);
  ThreadQueue& target = *state.queues.at(record->owner);
  auto sent = std::make_shared<SentMessage>();
  sent->message = MSG{window, message, wParam, lParam, Now(), {}};
  // A notify has no sender, so Complete leaves it alone and its result is dropped.
  if (wait) sent->sender = tQueue.queue;
  target.sent.push_back(sent);
  target.Wake();
  if (!wait) return 0;
  // Running incoming sends here lets two threads send to each other: while A waits for B, B's
  // procedure may send to A, A handles it in this loop, B returns, and A's own send is done.
  while (!sent->done) {
    if (!self.sent.empty())
      DeliverSent(lock, self);
    else
      self.Wait(lock);
  }
  return sent->result;
}

}  // namespace

LRESULT SendMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  bool accepted = false;
  return Send(window, message, wParam, lParam, true, &accepted);
}

BOOL SendNotifyMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  bool accepted = false;
  Send(window, message, wParam, lParam, false, &accepted);
  // Tells whether the window existed; a result from the procedure is not passed on.
  return accepted ? TRUE : FALSE;
}

BOOL ReplyMessage(LRESULT result) {
  State& state = Global();
  std::lock_guard<std::mutex> lock(state.mutex);
  if (tHandling == nullptr) return FALSE;
  // The sender may go on while the procedure is still running; what the procedure returns later is
  // ignored.
  Complete(*tHandling, result);
  return TRUE;
}

BOOL GetMessageW(LPMSG message, HWND window, UINT first, UINT last) {
  State& state = Global();
  Lock lock(state.mutex);
  // The -1 counts as true in a plain condition, so a caller's loop has to test for it.
  if (message == nullptr || (window != nullptr && Lookup(state, window) == nullptr)) return -1;
  ThreadQueue& self = CurrentQueue(state);
  while (!TakeMessage(lock, self, message, window, first, last, true)) self.Wait(lock);
  return message->message == WM_QUIT ? FALSE : TRUE;
}

BOOL PeekMessageW(LPMSG message, HWND window, UINT first, UINT last, UINT remove) {
  if (message == nullptr) return FALSE;
  State& state = Global();
  Lock lock(state.mutex);
  return TakeMessage(lock, CurrentQueue(state), message, window, first, last, (remove & PM_REMOVE) != 0) ? TRUE
                                                                                                        : FALSE;
}

LRESULT DispatchMessageW(const MSG* message) {
  if (message == nullptr || message->hwnd == nullptr) return 0;
  State& state = Global();
  Lock lock(state.mutex);
  const Window* record = Lookup(state, message->hwnd);
  if (record == nullptr) return 0;
  // Procedures run only on the thread that owns the window, so another thread's message is
  // refused.
  if (record->owner != GetCurrentThreadId()) {
    SetLastError(ERROR_ACCESS_DENIED);
    return 0;
  }
  return Invoke(lock, message->hwnd, message->message, message->wParam, message->lParam);
}

void PostQuitMessage(int exitCode) {
  State& state = Global();
  std::lock_guard<std::mutex> lock(state.mutex);
  ThreadQueue& self = CurrentQueue(state);
  // No Wake is needed, since only the calling thread itself waits on this queue.
  self.quit = true;
  self.quitCode = exitCode;
}

DWORD MsgWaitForMultipleObjects(DWORD count, const HANDLE*, BOOL, DWORD milliseconds, DWORD) {
  if (count != 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return WAIT_FAILED;
  }
  State& state = Global();
  Lock lock(state.mutex);
  ThreadQueue& self = CurrentQueue(state);
  // Whatever is still queued counts, including a message that a peek has seen and left.
  const auto ready = [&] { return !self.posted.empty() || !self.sent.empty() || self.quit; };
  // Fixed once before the loop, so early wakes do not lengthen the wait.
  const auto deadline = milliseconds == INFINITE
                            ? std::chrono::steady_clock::time_point::max()
                            : std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  while (!ready()) {
    // Checked again after a timeout, as a message may have arrived just as the time ran out.
    if (!self.Wait(lock, deadline) && !ready()) return WAIT_TIMEOUT;
  }
  return WAIT_OBJECT_0;
}
