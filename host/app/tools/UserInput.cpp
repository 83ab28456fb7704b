/*
 * Turns pointer and key input into events for the watchers, calls on the running tracker and a
 * choice of cursor. One static Input holds the state, and a gesture runs as long as its tracker is
 * set. Press starts it, Move feeds it, Release or Escape ends it, and ViewGoing aborts it when its
 * view leaves. Watchers see a press before the tracker does, but a release after it. Tracker calls
 * may come back in and end the gesture, so callers hold their own reference and check the state
 * again afterwards.
 */
#include "host/app/tools/UserInput.h"

#include "host/app/page/LayoutView.h"
#include "host/app/page/LayoutViewState.h"
#include "host/app/tools/EventDispatcher.h"
#include "host/app/tools/HostEvent.h"
#include "host/app/tools/ToolBoxUtils.h"
#include "host/app/tools/ToolRecords.h"
#include "host/sdk/InterfacePtr.h"
#include "host/sdk/ObjectModel.h"
#include "host/sdk/page/IControlView.h"
#include "host/sdk/runtime/ToolState.h"
#include "host/sdk/tool/CToolCursorProvider.h"
#include "host/sdk/tool/ICursorProvider.h"
#include "host/sdk/tool/ITool.h"
#include "host/sdk/tool/ITrackerFactory.h"

namespace {

struct Input {
  InterfacePtr<ITracker> tracker;
  IControlView* trackingView = nullptr;  // unowned: the tracker holds it
  IControlView* view = nullptr;          // under the pointer; unowned, cleared by ViewGoing
  tagPOINT point{0, 0};
  CursorSpec cursor = ArrowCursor();
  bool scale = false;
};

Input& TheInput() {
  static Input input;
  return input;
}

InterfacePtr<ITool> ActiveTool() {
  ToolBoxUtils* toolbox = GetToolBox();
  return InterfacePtr<ITool>(toolbox ? toolbox->QueryActiveTool(kActiveToolTypeClass) : nullptr);
}

// Dispatches to the watchers; kTrue when one of them handled the event.
bool DispatchToWatchers(HostEvent& event) {
  // Set before the dispatch, so a watcher that reads ToolState finds this event's modifiers and
  // not the last one's.
  ToolState::SetModifiers(event.GetModifiers());
  if (EventDispatcher* dispatcher = GetEventDispatcher()) dispatcher->Dispatch(&event);
  return event.GetEventHandledState() == kEventHandled;
}

void Show(const CursorSpec& cursor, bool modal) {
  Input& in = TheInput();
  in.cursor = cursor;
  ToolRecords::Cursors().push_back({cursor, modal, DrawCursor(cursor, in.scale)});
}

void ChooseCursor(uint32 modifiers) {
  Input& in = TheInput();
  // A modal cursor wins even during a gesture. Without one, a running gesture keeps the cursor it
  // has.
  if (const AcquireModalCursor* modal = ToolState::GetModalCursor()) {
    Show(modal->GetCursor(), true);
    return;
  }
  if (in.tracker) return;
  InterfacePtr<ITool> tool = ActiveTool();
  InterfacePtr<ICursorProvider> provider(tool.get(), kCursorProviderInterfaceID);
  if (!provider) {
    Show(ArrowCursor(), false);
    return;
  }
  // The view is nil when the pointer is over none, so a provider must accept that.
  CursorSpec cursor = provider->GetCursor(in.view, in.point, modifiers);
  // A provider that leaves the choice to nobody gets the arrow.
  if (cursor.cursorID == kToolDecidesCursorID) cursor = ArrowCursor();
  Show(cursor, false);
}

void EndGesture() {
  Input& in = TheInput();
  // Taken out of the state before it is released, so code that runs on the tracker's destruction
  // already finds no gesture. A caller's own reference may keep the tracker alive longer.
  InterfacePtr<ITracker> tracker = std::move(in.tracker);
  in.trackingView = nullptr;
  tracker.reset();
}

// Scrolls the view by how far the point lies outside its frame; answers
// whether it scrolled.
bool AutoScroll(IControlView* view, const tagPOINT& p) {
  LayoutViewState* state = LayoutViewStateOf(view);
  if (!state) return false;
  const NxRect frame = view->GetFrame();
  NxReal dx = 0.0, dy = 0.0;
  if (p.x < frame.left) dx = p.x - frame.left;
  // The right and bottom edges count as outside: with right at 100, x = 99 gives 0, x = 100 gives
  // 1 and x = 105 gives 6.
  if (p.x >= frame.right) dx = p.x - frame.right + 1;
  if (p.y < frame.top) dy = p.y - frame.top;
  if (p.y >= frame.bottom) dy = p.y - frame.bottom + 1;
  if (dx == 0.0 && dy == 0.0) return false;
  // The distance is in window units and the scroll is not, hence the division: 10 outside at scale
  // 2 scrolls by 5.
  LayoutView::SetScroll(view, NxPoint(state->scroll.x + dx / state->scale, state->scroll.y + dy / state->scale));
  return true;
}

}  // namespace

void UserInput::Move(IControlView* view, const tagPOINT& windowPoint, uint32 modifiers) {
  Input& in = TheInput();
  // During a gesture the moves belong to the view it began in, whichever view the pointer is over.
  if (in.tracker) view = in.trackingView;
  in.view = view;
  in.point = windowPoint;
  HostEvent event(in.tracker ? kMouseDrag : kMouseMove, view, windowPoint, modifiers);
  DispatchToWatchers(event);
  // Held here: a gesture's calls may end it (a view closing under it).
  if (InterfacePtr<ITracker> tracker = in.tracker) {
    // Taken before the scroll, because the same window point lies elsewhere on the pasteboard
    // afterwards; the tracker is given both.
    const NxPoint before = view->WindowToPasteboard(NxPoint(windowPoint.x, windowPoint.y));
    if (AutoScroll(view, windowPoint))
      tracker->AutoScroll(before, view->WindowToPasteboard(NxPoint(windowPoint.x, windowPoint.y)));
    // Asked again, since the scroll or the tracker's AutoScroll may have ended the gesture.
    if (in.tracker) tracker->HandleContinueTracking(windowPoint);
  }
  ChooseCursor(modifiers);
  if (!in.tracker)
    if (EventDispatcher* dispatcher = GetEventDispatcher()) dispatcher->MouseMoved(view, windowPoint);
}

void UserInput::Press(IControlView* view, const tagPOINT& windowPoint, uint32 modifiers, int32 clicks) {
  Input& in = TheInput();
  // A second press during a gesture is dropped before the watchers hear of it.
  if (in.tracker) return;
  in.view = view;
  in.point = windowPoint;
  // Only a count of exactly 2 is a double click; a third click is a plain press again.
  HostEvent event(clicks == 2 ? kLDoubleClick : kLButtonDn, view, windowPoint, modifiers);
  if (DispatchToWatchers(event) || !view) return;
  InterfacePtr<ITool> tool = ActiveTool();
  ISession* session = GetExecutionContextSession();
  InterfacePtr<ITrackerFactory> factory(session, kTrackerFactoryInterfaceID);
  if (!tool || !factory) return;
  InterfacePtr<ITracker> tracker(factory->QueryTracker(kTrackerContextClass, tool->GetToolClass()));
  if (!tracker) return;
  // Stored before BeginTracking, so IsTracking is already true inside it and a closing view can
  // abort the gesture.
  in.tracker = tracker;
  in.trackingView = view;
  // A refused start is undone only if this tracker is still the current one, as BeginTracking may
  // itself have led to the gesture's end.
  if (!tracker->BeginTracking(&event) && in.tracker == tracker.get()) EndGesture();
  ChooseCursor(modifiers);
}

void UserInput::Release(const tagPOINT& windowPoint, uint32 modifiers) {
  Input& in = TheInput();
  // Read first, because EndGesture clears the tracking view.
  IControlView* view = in.tracker ? in.trackingView : in.view;
  in.point = windowPoint;
  HostEvent event(kLButtonUp, view, windowPoint, modifiers);
  if (InterfacePtr<ITracker> tracker = in.tracker) {
    // The watchers' dispatch, which also sets the modifiers, comes only after EndTracking, so they
    // are set here for the tracker.
    ToolState::SetModifiers(modifiers);
    tracker->EndTracking(&event);
    EndGesture();
  }
  DispatchToWatchers(event);
  ChooseCursor(modifiers);
}

void UserInput::KeyDown(VirtualKey key, uint32 modifiers) {
  Input& in = TheInput();
  HostEvent event(kKeyDownEvent, in.view, in.point, modifiers, key);
  const bool handled = DispatchToWatchers(event);
  // A watcher that handles Escape keeps the gesture alive.
  if (InterfacePtr<ITracker> tracker = in.tracker; tracker && key == kVirtualEscapeKey && !handled) {
    tracker->AbortTracking(&event);
    EndGesture();
  }
  InterfacePtr<ICursorProvider> provider(ActiveTool().get(), kCursorProviderInterfaceID);
  // A key leads to a new choice only during a gesture, where just a modal cursor can change it, or
  // if the provider asks for it through IsCursorOptionA.
  if (in.tracker || (provider && provider->IsCursorOptionA())) ChooseCursor(modifiers);
}

void UserInput::KeyUp(VirtualKey key, uint32 modifiers) {
  Input& in = TheInput();
  HostEvent event(kKeyUpEvent, in.view, in.point, modifiers, key);
  DispatchToWatchers(event);
  InterfacePtr<ICursorProvider> provider(ActiveTool().get(), kCursorProviderInterfaceID);
  if (in.tracker || (provider && provider->IsCursorOptionA())) ChooseCursor(modifiers);
}

bool UserInput::IsTracking() { return static_cast<bool>(TheInput().tracker); }

CursorSpec UserInput::CurrentCursor() { return TheInput().cursor; }

// Counts from the next cursor shown; the current one is not drawn again.
void UserInput::SetCursorScale(bool scale) { TheInput().scale = scale; }

void UserInput::ViewGoing(IControlView* view) {
  Input& in = TheInput();
  if (InterfacePtr<ITracker> tracker = in.tracker; tracker && in.trackingView == view) {
    // No input stands behind this abort, so the event has an invalid type and carries the last
    // known point and modifiers.
    HostEvent event(kInvalidEvent, view, in.point, ToolState::GetModifiers());
    tracker->AbortTracking(&event);
    EndGesture();
  }
  // Checked apart from the gesture: the pointer may rest over the leaving view with no gesture
  // running, and the unowned pointer must not outlive it.
  if (in.view == view) in.view = nullptr;
}

void UserInput::Reset() {
  // The tracker goes first, so whatever its release still changes in the state is wiped by the
  // assignment.
  EndGesture();
  TheInput() = Input{};
}
