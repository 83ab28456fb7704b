// EventDispatcher (IEventDispatcher, on the application): the registered
// event watchers with their masks and the mouse watchers, in registration
// order. Dispatch hands an event to every watcher whose mask has its type;
// the mask a watcher answers becomes its mask. Main thread only.
#pragma once

#include <vector>

#include "host/sdk/CNxUnknown.h"
#include "host/sdk/tool/IEventDispatcher.h"

class EventDispatcher final : public CNxUnknown<IEventDispatcher> {
 public:
  using CNxUnknown::CNxUnknown;

  void AddEventWatcher(IEventWatcher* watcher, EventTypeMask mask) override;
  void RemoveEventWatcher(IEventWatcher* watcher, EventTypeMask mask) override;
  void AddMouseWatcher(IMouseWatcher* watcher) override;
  void RemoveMouseWatcher(IMouseWatcher* watcher) override;

  // Host side.
  void Dispatch(IEvent* event);
  void MouseMoved(IControlView* view, const tagPOINT& windowPoint);
  // 0 for a watcher not registered.
  EventTypeMask MaskOf(const IEventWatcher* watcher) const;
  std::size_t EventWatcherCount() const { return fWatchers.size(); }
  std::size_t MouseWatcherCount() const { return fMouseWatchers.size(); }

 private:
  struct Watcher {
    IEventWatcher* watcher;  // unowned (IEventDispatcher.h)
    EventTypeMask mask;
  };
  // fWatchers.size() when not registered.
  std::size_t IndexOf(const IEventWatcher* watcher) const;
  Watcher* Find(const IEventWatcher* watcher);

  std::vector<Watcher> fWatchers;
  std::vector<IMouseWatcher*> fMouseWatchers;  // unowned
};

// The running host's dispatcher, not AddRef'd; nil without an application.
EventDispatcher* GetEventDispatcher();
