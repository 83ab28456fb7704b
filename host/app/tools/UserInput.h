// UserInput: the host's input path for the pointer and the keyboard, as the
// host dispatches it: the modifier keys are updated, the event goes to the
// event watchers whose masks take it, then a press in a view starts the
// active tool's tracker from the tracker factory, moves with the button down
// continue it (auto-scroll first when the pointer is outside the view), the
// release ends it and Esc aborts it. Every move chooses the cursor (a modal
// cursor if one is held, else the active tool's provider while no gesture
// runs), records it with its drawing in ToolRecords, and then moves the
// mouse watchers. Main thread only; Reset at shut-down.
#pragma once

#include "host/sdk/tool/CursorSpec.h"
#include "host/sdk/tool/IEvent.h"

class UserInput {
 public:
  // view: under the pointer, nil outside any view; windowPoint in its window.
  static void Move(IControlView* view, const tagPOINT& windowPoint, uint32 modifiers);
  // clicks 2 is a double click.
  static void Press(IControlView* view, const tagPOINT& windowPoint, uint32 modifiers, int32 clicks = 1);
  // At the point of the view last moved over (the gesture's view while one runs).
  static void Release(const tagPOINT& windowPoint, uint32 modifiers);
  // modifiers: those held with the key (the key's own bit included for a modifier key going down).
  static void KeyDown(VirtualKey key, uint32 modifiers);
  static void KeyUp(VirtualKey key, uint32 modifiers);

  static bool IsTracking();
  // The cursor chosen last (the arrow at first).
  static CursorSpec CurrentCursor();
  // Scaled cursor drawings (double resolution) from now on.
  static void SetCursorScale(bool scale);

  // The view is about to close: a gesture in it is aborted, the pointer leaves it.
  static void ViewGoing(IControlView* view);
  static void Reset();
};
