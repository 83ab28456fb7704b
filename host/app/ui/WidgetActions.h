// What a user does to widgets, handed to them as the host does: a click
// goes to the widget's event handler first and, when that leaves it, to the
// widget class's own behaviour (a check box toggles, a drop-down takes the
// next item, a popup button opens or closes its popup, a tree row selects its
// node, any other widget announces a button press); hovering tells a row's
// rollover; a drag presses with the pointer moving and drops what the drag
// carries on a page item. Disabled or hidden widgets take nothing. After each
// action the objects closed during it are released. Each press hands the
// widget's handler a button-down event at the widget's centre. Main thread
// only.
#pragma once

#include "host/sdk/UID.h"
#include "host/sdk/page/IControlView.h"

class WidgetActions {
 public:
  // The first shown widget with the id in the open popup or the open
  // dialogs (newest first); not AddRef'd, nil when none.
  static IControlView* FindOpenWidget(const WidgetID& id);
  // kTrue when the widget's own handler took the click.
  static bool16 Click(IControlView* widget);
  static void Choose(IControlView* dropDown, int32 index);
  static void RollOver(IControlView* widget);
  // Presses on source and drags to the page item (kInvalidUIDRef: nowhere);
  // kTrue when the drop changed the page.
  static bool16 DragTo(IControlView* source, const UIDRef& target);
};
