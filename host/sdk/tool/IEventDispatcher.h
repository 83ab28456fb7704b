// IEventDispatcher (on the application): who receives raw input. It keeps
// unowned pointers: a watcher removes itself before its boss goes (the tools'
// watchers stop in Deselect, and the host deselects the active tool before it
// releases the tools). Watchers may add or remove watchers, themselves too,
// while an event is dispatched; a removed watcher gets no further call.
// Main thread only.
#pragma once

#include "host/sdk/tool/IEventWatcher.h"
#include "host/sdk/tool/IMouseWatcher.h"

class IEventDispatcher : public INxUnknown {
 public:
  // Adds the types of mask to what the watcher receives (registering it).
  virtual void AddEventWatcher(IEventWatcher* watcher, EventTypeMask mask) = 0;
  // Takes the types of mask away; a watcher left with none is unregistered.
  virtual void RemoveEventWatcher(IEventWatcher* watcher, EventTypeMask mask) = 0;
  virtual void AddMouseWatcher(IMouseWatcher* watcher) = 0;
  virtual void RemoveMouseWatcher(IMouseWatcher* watcher) = 0;
};
