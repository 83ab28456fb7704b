// ITracker: one mouse gesture of a tool, from the press to the release. The
// host asks the tracker factory for a new tracker at each press in a view,
// calls BeginTracking, then HandleContinueTracking at every pointer move
// while the button is down (AutoScroll first when the pointer is outside the
// view), then EndTracking at the release or AbortTracking when the gesture is
// cancelled (Esc), and releases the tracker. Main thread only.
#pragma once

#include "host/sdk/INxUnknown.h"
#include "host/sdk/NxPoint.h"
#include "host/sdk/tool/IEvent.h"
#include "host/sdk/tool/ToolIDs.h"

class ITracker : public INxUnknown {
 public:
  // kFalse ends the gesture at once (no continue, no end).
  virtual bool16 BeginTracking(IEvent* event) = 0;
  // A pointer move, in the window of the tracker's view.
  virtual void HandleContinueTracking(const tagPOINT& windowPoint) = 0;
  // point in pasteboard coordinates; moved when it differs from the last one.
  virtual void ContinueTracking(const NxPoint& point, bool16 moved) = 0;
  virtual bool16 EndTracking(IEvent* event) = 0;
  virtual void AbortTracking(IEvent* event) = 0;
  // The host scrolled the view while the pointer stayed outside it: before is
  // the pasteboard point under the pointer before the scroll, after the one
  // under it now. Answers the pasteboard point the tracker goes on from; the
  // host then continues the gesture at the pointer (HandleContinueTracking).
  virtual NxPoint AutoScroll(const NxPoint& before, const NxPoint& after) = 0;
};
