/*
 * Plays user input on widgets for code that has no real mouse. A target is looked up among what is
 * open, then a press goes through the widget's event handler and, if refused, through the
 * behaviour its interfaces imply. Closed dialogs and popups are let go only once the action has
 * returned, because the handler may still be running inside them.
 */
#include "host/app/ui/WidgetActions.h"

#include "host/app/tools/HostEvent.h"
#include "host/app/ui/Dialogs.h"
#include "host/app/ui/DragDrop.h"
#include "host/app/ui/WidgetObjects.h"
#include "host/sdk/ISubject.h"
#include "host/sdk/InterfacePtr.h"
#include "host/sdk/ObjectModel.h"
#include "host/sdk/page/IWidgetParent.h"
#include "host/sdk/runtime/ToolState.h"
#include "host/sdk/runtime/WidgetHooks.h"
#include "host/sdk/widget/IEventHandler.h"
#include "host/sdk/widget/IPopupPanel.h"

namespace {

bool Takes(IControlView* widget) { return widget && widget->IsVisible() && widget->IsEnabled(); }

// The widget class's own handling of a click.
void OwnClick(IControlView* widget) {
  // The order of these tests matters: the widget base class carries ISubject, so the plain button
  // press has to come last or it would swallow clicks meant for the other kinds.
  if (InterfacePtr<ITriStateControlData> box(widget, kTriStateControlDataInterfaceID); box) {
    static_cast<TriStateControlData*>(box.get())->Click();
  } else if (InterfacePtr<IDropDownListController> list(widget, kDropDownListControllerInterfaceID); list) {
    // The empty list is left out because the remainder by zero is undefined. With 3 items, item 2
    // is followed by (2 + 1) % 3 = 0, the first.
    if (list->GetItemCount() > 0)
      static_cast<DropDownListController*>(list.get())->Choose((list->GetSelected() + 1) % list->GetItemCount());
  } else if (InterfacePtr<IPopupButton> popup(widget, kPopupButtonInterfaceID); popup) {
    if (popup->IsPopupOpen()) popup->ClosePopup(0, 0);
    else popup->OpenPopup();
  } else if (InterfacePtr<ITreeNodeIDData> node(widget, kTreeNodeIDDataInterfaceID); node) {
    InterfacePtr<IWidgetParent> parent(widget, kWidgetParentInterfaceID);
    // The selection sits on the tree, not on the row, so it is asked for through the row's parent.
    InterfacePtr<ITreeViewSelection> tree(
        parent ? static_cast<ITreeViewSelection*>(parent->QueryParentFor(kTreeViewSelectionInterfaceID)) : nullptr);
    if (tree) {
      // Cleared without notifying, so observers hear one change, from Select, and not an empty
      // selection in between.
      tree->ClearSelection(kTrue, kFalse);
      tree->Select(node->Get());
    }
  } else if (InterfacePtr<ISubject> subject(widget, kSubjectInterfaceID); subject) {
    subject->Change(kButtonPressMessage, kButtonPressProtocol, widget);
  }
}

bool16 Press(IControlView* widget) {
  InterfacePtr<IEventHandler> handler(widget, kEventHandlerInterfaceID);
  const NxRect f = widget->GetLocalFrame();
  // The centre is taken in the widget's own coordinates, (40, 10) for one of 80 by 20, and then
  // converted to window coordinates for the event.
  const NxPoint centre = widget->PasteboardToWindow({f.Width() / 2.0, f.Height() / 2.0});
  HostEvent event(kLButtonDn, widget, {static_cast<LONG>(centre.x), static_cast<LONG>(centre.y)},
                  ToolState::GetModifiers());
  if (handler && handler->LButtonDn(&event)) return kTrue;
  OwnClick(widget);
  return kFalse;
}

// Tests root itself before its panel's contents, and treats a hidden match as not found.
IControlView* Shown(IControlView* root, const WidgetID& id) {
  InterfacePtr<IPanelControlData> panel(root, kPanelControlDataInterfaceID);
  IControlView* found = root && root->GetWidgetID() == id ? root : (panel ? panel->FindWidget(id) : nullptr);
  return found && found->IsVisible() ? found : nullptr;
}

}  // namespace

IControlView* WidgetActions::FindOpenWidget(const WidgetID& id) {
  InterfacePtr<IControlView> popup(static_cast<IControlView*>(
      ToolState::GetOpenPopupWindow() ? ToolState::GetOpenPopupWindow()->QueryInterface(kControlViewInterfaceID)
                                      : nullptr));
  // The reference in popup ends on return, so the widget found stays valid only while its popup
  // remains open.
  if (IControlView* found = Shown(popup.get(), id)) return found;
  const std::vector<IDialog*> dialogs = DialogRegistry::OpenDialogs();
  for (auto it = dialogs.rbegin(); it != dialogs.rend(); ++it) {
    InterfacePtr<IControlView> panel((*it)->QueryDialogPanel());
    if (IControlView* found = Shown(panel.get(), id)) return found;
  }
  return nullptr;
}

bool16 WidgetActions::Click(IControlView* widget) {
  if (!Takes(widget)) return kFalse;
  InterfacePtr<IControlView> keep(widget, kControlViewInterfaceID);  // the click may close its dialog
  const bool16 handled = Press(widget);
  // Lets go of panels that ClosePopup handed to ReleaseLater during the press.
  DialogRegistry::ReleaseClosed();
  return handled;
}

void WidgetActions::Choose(IControlView* dropDown, int32 index) {
  InterfacePtr<IDropDownListController> list(dropDown, kDropDownListControllerInterfaceID);
  // Goes straight to the controller; unlike Click, the widget's event handler is not asked.
  if (!Takes(dropDown) || !list) return;
  static_cast<DropDownListController*>(list.get())->Choose(index);
  DialogRegistry::ReleaseClosed();
}

void WidgetActions::RollOver(IControlView* widget) {
  InterfacePtr<IMouseRollOver> rollover(widget, kMouseRollOverInterfaceID);
  if (!Takes(widget) || !rollover) return;
  rollover->RolledOver();
  DialogRegistry::ReleaseClosed();
}

bool16 WidgetActions::DragTo(IControlView* source, const UIDRef& target) {
  if (!Takes(source)) return kFalse;
  InterfacePtr<IControlView> keep(source, kControlViewInterfaceID);
  // The flag covers just the press, so handlers can tell a drag from a click. It has to be down
  // again before the drop and any later click.
  WidgetHooks::SetUserDragging(true);
  Press(source);
  WidgetHooks::SetUserDragging(false);
  InterfacePtr<IDragDropController> controller(
      static_cast<IDragDropController*>(GetExecutionContextSession()->QueryInterface(kDragDropControllerInterfaceID)));
  bool16 changed = kFalse;
  // The result of the press is not consulted: the drop is tried whether or not the handler took
  // it.
  if (controller) changed = static_cast<DragDropController*>(controller.get())->DropOn(target);
  DialogRegistry::ReleaseClosed();
  return changed;
}
