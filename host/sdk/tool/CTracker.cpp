/*
 * Follows a gesture in pasteboard coordinates, converted by the view of the event that started it.
 * Initialize sets the view and both points; each later point is compared with the current one
 * before ContinueTracking gets it.
 */
#include "host/sdk/tool/CTracker.h"

#include "host/sdk/page/IControlView.h"

CTracker::CTracker(INxUnknown* boss) : CNxUnknown<ITracker>(boss) {}

CTracker::~CTracker() {
  if (fView) fView->Release();
}

void CTracker::Initialize(IEvent* event) {
  IControlView* view = event ? event->GetView() : nullptr;
  // Initializing again with the same view keeps the single reference instead of adding another.
  if (view != fView) {
    if (view) view->AddRef();
    if (fView) fView->Release();
    fView = view;
  }
  // Needs fView set first, since the conversion goes through it; a non-null fView also means event
  // is non-null here.
  if (fView) fStartPoint = GlobalToPasteboard(event->GlobalWhere());
  fCurrentPoint = fStartPoint;
}

bool16 CTracker::BeginTracking(IEvent* event) {
  Initialize(event);
  return fView ? kTrue : kFalse;
}

void CTracker::HandleContinueTracking(const tagPOINT& windowPoint) {
  const NxPoint point = WindowToPasteboard(windowPoint);
  const bool16 moved = point != fCurrentPoint ? kTrue : kFalse;
  // Stored before the call, so GetCurrentPoint already gives the new point inside
  // ContinueTracking; moved must be worked out earlier.
  fCurrentPoint = point;
  ContinueTracking(point, moved);
}

bool16 CTracker::EndTracking(IEvent*) { return kTrue; }

NxPoint CTracker::AutoScroll(const NxPoint&, const NxPoint& after) { return after; }

NxPoint CTracker::GlobalToPasteboard(const tagPOINT& globalPoint) const {
  const NxPoint p(globalPoint.x, globalPoint.y);
  return fView ? fView->GlobalToPasteboard(p) : p;
}

NxPoint CTracker::WindowToPasteboard(const tagPOINT& windowPoint) const {
  const NxPoint p(windowPoint.x, windowPoint.y);
  return fView ? fView->WindowToPasteboard(p) : p;
}
