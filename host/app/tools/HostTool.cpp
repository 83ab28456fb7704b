/*
 * Provides a selection tool whose drag draws a marquee, and records the steps of each drag as
 * lines of text. The tracker wraps the CTracker calls: it anchors the marquee at the start point,
 * redraws it as the pointer moves and takes it away when the drag ends or aborts. fShown says
 * whether a marquee is drawn, which lets Erase be called at any time.
 */
#include "host/app/tools/HostTool.h"

#include <algorithm>
#include <cstdio>

#include "host/app/tools/ToolRecords.h"
#include "host/sdk/HostImplementationIDs.h"
#include "host/sdk/InterfacePtr.h"
#include "host/sdk/ObjectModel.h"
#include "host/sdk/tool/IMarqueeUtils.h"

namespace {

// A line longer than 95 characters is cut off, not overrun.
void Gesture(const char* what, const NxPoint& p, const char* extra = "") {
  char line[96];
  std::snprintf(line, sizeof line, "%s %g,%g%s", what, p.x, p.y, extra);
  ToolRecords::HostToolGestures().emplace_back(line);
}

void Marquee(IControlView* view, const NxRect& rect, bool16 draw) {
  InterfacePtr<IMarqueeUtils> marquee(static_cast<IMarqueeUtils*>(UtilsBoss::QueryUtils(kMarqueeUtilsInterfaceID)));
  if (marquee) marquee->DrawMarquee(view, rect, draw);
}

}  // namespace

void HostTool::Init(uint32 value, const PluginID& plugIn) {
  SetName("Selection Tool");
  SetToolHint(BuildHintString("Drag to draw a marquee", "", "", "", "", ""));
  InitWidget(WidgetID(kHostToolClass.Get()), value, plugIn, NxRect(0, 0, 26, 22));
}

// Covers a tracker destroyed in the middle of a drag, whose marquee would otherwise be left on the
// view.
HostToolTracker::~HostToolTracker() { Erase(); }

void HostToolTracker::Erase() {
  if (!fShown) return;
  Marquee(GetControlView(), fMarquee, kFalse);
  fShown = false;
}

bool16 HostToolTracker::BeginTracking(IEvent* event) {
  const bool16 ok = CTracker::BeginTracking(event);
  Gesture("begin", GetStartPoint(), ok ? "" : " refused");
  fMarquee = NxRect(GetStartPoint().x, GetStartPoint().y, GetStartPoint().x, GetStartPoint().y);
  return ok;
}

void HostToolTracker::ContinueTracking(const NxPoint& point, bool16 moved) {
  Gesture("continue", point, moved ? " moved" : "");
  if (!moved) return;
  // Must come before fMarquee changes, since Erase passes the stored rectangle to undo the one
  // that was drawn.
  Erase();
  const NxPoint s = GetStartPoint();
  // Sorts the corners so that a drag in any direction gives an upright rectangle: from (50, 40) to
  // (10, 60) it is (10, 40, 50, 60).
  fMarquee = NxRect(std::min(s.x, point.x), std::min(s.y, point.y), std::max(s.x, point.x), std::max(s.y, point.y));
  Marquee(GetControlView(), fMarquee, kTrue);
  fShown = true;
}

bool16 HostToolTracker::EndTracking(IEvent* event) {
  Erase();
  Gesture("end", GlobalToPasteboard(event->GlobalWhere()));
  return CTracker::EndTracking(event);
}

void HostToolTracker::AbortTracking(IEvent* event) {
  Erase();
  Gesture("abort", GetCurrentPoint());
  CTracker::AbortTracking(event);
}

NxPoint HostToolTracker::AutoScroll(const NxPoint& before, const NxPoint& after) {
  Gesture("autoscroll", after);
  return CTracker::AutoScroll(before, after);
}

CursorSpec HostToolCursorProvider::GetCursor(IControlView* view, const tagPOINT& windowPoint, uint32 modifiers) {
  CursorSpec cursor = CToolCursorProvider::GetCursor(view, windowPoint, modifiers);
  // Only the base class's "tool decides" answer is replaced; any other cursor it picks is passed
  // on as it is.
  if (cursor.cursorID == kToolDecidesCursorID) cursor = CursorSpec(kHostToolCursorID, kHostPluginID);
  return cursor;
}

bool16 HostToolTrackerRegister::Register(ITrackerFactory* factory) {
  return factory ? factory->InstallTracker(kTrackerContextClass, kHostToolClass, kHostToolTrackerClass) : kFalse;
}
