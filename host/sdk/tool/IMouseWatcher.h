// IMouseWatcher: follows the pointer over views while it is registered with
// the event dispatcher; the host calls MouseMoved on every pointer move, after
// the cursor is chosen. Main thread only.
#pragma once

#include "host/sdk/INxUnknown.h"
#include "host/sdk/tool/ToolIDs.h"
#include "win32/WinTypes.h"

class IControlView;

class IMouseWatcher : public INxUnknown {
 public:
  virtual void StartWatching() = 0;
  virtual void StopWatching() = 0;
  virtual bool16 IsWatching() const = 0;
  // view is the view under the pointer (nil outside any), windowPoint in its window.
  virtual void MouseMoved(IControlView* view, const tagPOINT& windowPoint) = 0;
};
