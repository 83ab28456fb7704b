// IEventWatcher (499): raw input that does not go through a tracker. A watcher
// registers itself with the application's event dispatcher for an event-type
// mask and receives each event whose type is in it. Main thread only.
#pragma once

#include "host/sdk/INxUnknown.h"
#include "host/sdk/tool/IEvent.h"
#include "host/sdk/tool/ToolIDs.h"

class IEventWatcher : public INxUnknown {
 public:
  // Handles the event; answers the event types it wants from now on (0: none).
  virtual EventTypeMask WatchEvent(IEvent* event) = 0;
  virtual void StartWatching() = 0;
  virtual void StopWatching() = 0;
};
