/*
 * Keeps the registered event watchers and mouse watchers and passes input to them in the order
 * they were added. Both delivery loops go over a copy and look in the live list again before each
 * call, because a watcher may add or remove watchers, itself included, while it runs. An event
 * watcher stays registered while its mask is nonzero, and answering 0 to an event removes it. The
 * lists own nothing, so a watcher must be removed before it is destroyed.
 */
#include "host/app/tools/EventDispatcher.h"

#include <algorithm>

#include "host/sdk/InterfacePtr.h"
#include "host/sdk/ObjectModel.h"

EventDispatcher* GetEventDispatcher() {
  ISession* session = GetExecutionContextSession();
  InterfacePtr<IApplication> app(session ? session->QueryApplication() : nullptr);
  InterfacePtr<IEventDispatcher> dispatcher(app.get(), kEventDispatcherInterfaceID);
  return static_cast<EventDispatcher*>(dispatcher.get());
}

std::size_t EventDispatcher::IndexOf(const IEventWatcher* watcher) const {
  std::size_t i = 0;
  while (i < fWatchers.size() && fWatchers[i].watcher != watcher) ++i;
  return i;
}

// The result points into the vector's storage, so adding or removing a watcher can leave it
// dangling.
EventDispatcher::Watcher* EventDispatcher::Find(const IEventWatcher* watcher) {
  const std::size_t i = IndexOf(watcher);
  return i < fWatchers.size() ? &fWatchers[i] : nullptr;
}

EventTypeMask EventDispatcher::MaskOf(const IEventWatcher* watcher) const {
  const std::size_t i = IndexOf(watcher);
  return i < fWatchers.size() ? fWatchers[i].mask : 0;
}

void EventDispatcher::AddEventWatcher(IEventWatcher* watcher, EventTypeMask mask) {
  if (!watcher || mask == 0) return;
  // A second registration widens the mask and keeps the watcher's place: 0x2 and then 0x4 gives
  // one entry with 0x6.
  if (Watcher* w = Find(watcher)) {
    w->mask |= mask;
    return;
  }
  fWatchers.push_back({watcher, mask});
}

void EventDispatcher::RemoveEventWatcher(IEventWatcher* watcher, EventTypeMask mask) {
  Watcher* w = Find(watcher);
  if (!w) return;
  w->mask &= ~mask;
  if (w->mask == 0) fWatchers.erase(fWatchers.begin() + (w - fWatchers.data()));
}

void EventDispatcher::AddMouseWatcher(IMouseWatcher* watcher) {
  if (watcher && std::find(fMouseWatchers.begin(), fMouseWatchers.end(), watcher) == fMouseWatchers.end())
    fMouseWatchers.push_back(watcher);
}

void EventDispatcher::RemoveMouseWatcher(IMouseWatcher* watcher) {
  fMouseWatchers.erase(std::remove(fMouseWatchers.begin(), fMouseWatchers.end(), watcher), fMouseWatchers.end());
}

void EventDispatcher::Dispatch(IEvent* event) {
  const EventTypeMask bit = EventTypeBit(event->GetType());
  // Watchers may come and go during the calls: each one registered at the
  // start is called only while it is still registered.
  std::vector<IEventWatcher*> watchers;
  for (const Watcher& w : fWatchers)
    if (w.mask & bit) watchers.push_back(w.watcher);
  for (IEventWatcher* watcher : watchers) {
    Watcher* w = Find(watcher);
    // An earlier watcher in this round may have removed this one or taken the event's type out of
    // its mask.
    if (!w || !(w->mask & bit)) continue;
    const EventTypeMask wanted = watcher->WatchEvent(event);
    // Looked up afresh because WatchEvent may have changed the vector under w. The answer replaces
    // the mask, so it also overrides what the watcher added for itself during the call.
    if (Watcher* still = Find(watcher)) {
      if (wanted == 0)
        RemoveEventWatcher(watcher, still->mask);
      else
        still->mask = wanted;
    }
  }
}

void EventDispatcher::MouseMoved(IControlView* view, const tagPOINT& windowPoint) {
  // Mouse watchers have no mask and give no answer, so they stay until RemoveMouseWatcher.
  const std::vector<IMouseWatcher*> watchers = fMouseWatchers;
  for (IMouseWatcher* watcher : watchers)
    if (std::find(fMouseWatchers.begin(), fMouseWatchers.end(), watcher) != fMouseWatchers.end())
      watcher->MouseMoved(view, windowPoint);
}
