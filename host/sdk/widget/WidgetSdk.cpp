// The SDK runtime's widget bases: tree widget managers, dialog controllers
// and observers, tri-state observers, windows, text measuring, drags, and
// objects made from layouts.
#include <map>

#include "host/sdk/CmdUtils.h"
#include "host/sdk/ISubject.h"
#include "host/sdk/InterfacePtr.h"
#include "host/sdk/ObjectModel.h"
#include "host/sdk/page/IWidgetParent.h"
#include "host/sdk/runtime/WidgetHooks.h"
#include "host/sdk/widget/CTriStateControlDataObserver.h"
#include "host/sdk/widget/FontMetrics.h"
#include "host/sdk/widget/IDragDrop.h"
#include "host/sdk/widget/ITreeView.h"
#include "host/sdk/widget/WidgetDrawing.h"

namespace {
WidgetHooks::LayoutMaker& Maker() {
  // A local static is built at its first use, so a maker can be installed while other statics are
  // still being initialised.
  static WidgetHooks::LayoutMaker maker;
  return maker;
}
bool gUserDragging = false;
HWND gFrameWindow = nullptr;

// Searches the nested panels down to kMaxSearchDepth. A nil panel finds nothing, so callers pass
// on what their query gave them without a test.
IControlView* Find(IPanelControlData* panel, const WidgetID& id) {
  return panel ? panel->FindWidget(id, IPanelControlData::kMaxSearchDepth) : nullptr;
}
}  // namespace

void WidgetHooks::SetLayoutMaker(LayoutMaker maker) { Maker() = std::move(maker); }
INxUnknown* WidgetHooks::MakeFromLayout(IDataBase* db, const RsrcSpec& spec, const NxIID& iid) {
  // With no maker installed the answer is nil, the same as for a layout that could not be made.
  return Maker() ? Maker()(db, spec, iid) : nullptr;
}
void WidgetHooks::SetUserDragging(bool dragging) { gUserDragging = dragging; }
bool WidgetHooks::IsUserDragging() { return gUserDragging; }
void WidgetHooks::SetFrameWindow(HWND frame) { gFrameWindow = frame; }
HWND WidgetHooks::FrameWindow() { return gFrameWindow; }

INxUnknown* CreateObject(IDataBase* db, const RsrcSpec& spec, const NxIID& iid) {
  return WidgetHooks::MakeFromLayout(db, spec, iid);
}

// The event is not looked at: the answer is the flag last given to SetUserDragging, and patient is
// cleared whatever the caller had in it.
bool16 IsUserStartingDrag(IEvent*, bool16& patient, INxUnknown*) {
  patient = kFalse;
  return WidgetHooks::IsUserDragging() ? kTrue : kFalse;
}

// Tree widget managers.
bool16 CTreeViewWidgetMgr::ApplyNodeIDToWidget(const NodeID& node, IControlView* widget, int32) const {
  // The row's widget carries its node in its own ITreeNodeIDData. A widget without that interface
  // is left alone and answered with kFalse.
  InterfacePtr<ITreeNodeIDData> data(widget, kTreeNodeIDDataInterfaceID);
  if (!data) return kFalse;
  data->Set(node);
  return kTrue;
}

// The width comes from the frame of the view on this manager's own boss, or is 0 when the boss has
// no view.
NxReal CTreeViewWidgetMgr::GetTreeViewWidth() const {
  InterfacePtr<IControlView> tree(fBoss, kControlViewInterfaceID);
  return tree ? tree->GetFrame().Width() : 0.0;
}

// Dialog controllers.
IPanelControlData* CDialogController::GetPanel() const {
  InterfacePtr<IPanelControlData> panel(fBoss, kPanelControlDataInterfaceID);
  return panel.get();  // the boss keeps it alive
}

// The caller's panel wins; with nil the search falls back to the panel on the controller's own
// boss. The getters and setters below all find their widget this way.
IControlView* CDialogController::FindWidget(const WidgetID& id, IPanelControlData* panel) const {
  return Find(panel ? panel : GetPanel(), id);
}

void CDialogController::SetTriStateControlData(const WidgetID& id, bool16 selected, IPanelControlData* panel,
                                               bool16 invalidate, bool16 notifyOfChange) {
  // An unknown id gives a nil widget and so a nil data pointer, which makes the call do nothing
  // without any report to the caller.
  InterfacePtr<ITriStateControlData> data(FindWidget(id, panel), kTriStateControlDataInterfaceID);
  if (data)
    data->SetState(selected ? ITriStateControlData::kSelected : ITriStateControlData::kUnselected, invalidate,
                   notifyOfChange);
}

bool16 CDialogController::GetTriStateControlData(const WidgetID& id, IPanelControlData* panel) const {
  InterfacePtr<ITriStateControlData> data(FindWidget(id, panel), kTriStateControlDataInterfaceID);
  // kFalse also stands for a widget that is missing or has no tri-state data, so the answer alone
  // does not prove that the widget exists.
  return data ? data->IsSelected() : kFalse;
}

void CDialogController::SetTextControlData(const WidgetID& id, const NxString& text, IPanelControlData* panel) {
  InterfacePtr<ITextControlData> data(FindWidget(id, panel), kTextControlDataInterfaceID);
  if (data) data->SetString(text);
}

NxString CDialogController::GetTextControlData(const WidgetID& id, IPanelControlData* panel) const {
  InterfacePtr<ITextControlData> data(FindWidget(id, panel), kTextControlDataInterfaceID);
  // A missing widget reads as an empty string, just like an empty field.
  return data ? data->GetString() : NxString();
}

// Dialog observers.
void AbstractDialogObserver::AttachToWidget(const WidgetID& id, const NxIID& protocol, IPanelControlData* panel) {
  InterfacePtr<ISubject> subject(Find(panel, id), kSubjectInterfaceID);
  // The attachment is identified by observer, protocol and attach id together. Testing for it
  // first lets AutoAttach run twice without a second registration, which could deliver each change
  // twice.
  if (subject && !subject->IsAttached(this, protocol, GetAttachIID()))
    subject->AttachObserver(this, protocol, GetAttachIID());
}

void AbstractDialogObserver::DetachFromWidget(const WidgetID& id, const NxIID& protocol, IPanelControlData* panel) {
  InterfacePtr<ISubject> subject(Find(panel, id), kSubjectInterfaceID);
  // Has to use the same protocol and attach id as AttachToWidget, or the attachment is not found
  // and stays in place.
  if (subject && subject->IsAttached(this, protocol, GetAttachIID()))
    subject->DetachObserver(this, protocol, GetAttachIID());
}

// Only the two standard buttons are attached here. An observer that replaces this method has to
// call it as well to keep OK and Cancel working.
void CDialogObserver::AutoAttach() {
  InterfacePtr<IPanelControlData> panel(fBoss, kPanelControlDataInterfaceID);
  AttachToWidget(kOKButtonWidgetID, kButtonPressProtocol, panel.get());
  AttachToWidget(kCancelButtonWidgetID, kButtonPressProtocol, panel.get());
}

void CDialogObserver::AutoDetach() {
  InterfacePtr<IPanelControlData> panel(fBoss, kPanelControlDataInterfaceID);
  DetachFromWidget(kOKButtonWidgetID, kButtonPressProtocol, panel.get());
  DetachFromWidget(kCancelButtonWidgetID, kButtonPressProtocol, panel.get());
}

// The button is known by the widget id of the view on the subject's boss, not by the change class,
// which is ignored. A button other than OK or Cancel does nothing here.
void CDialogObserver::Update(const ClassID&, ISubject* theSubject, const NxIID& protocol, void*) {
  if (protocol != kButtonPressProtocol) return;
  InterfacePtr<IControlView> button(theSubject, kControlViewInterfaceID);
  if (!button) return;
  if (button->GetWidgetID() == kOKButtonWidgetID) {
    // OK does not close the dialog directly: the dialog and the button's id go into a command.
    FireOffEndDialogCmd(kOKButtonWidgetID);
  } else if (button->GetWidgetID() == kCancelButtonWidgetID) {
    // The controller hears of the cancel before the dialog closes. The close does not depend on it
    // and happens without a controller too.
    InterfacePtr<IDialogController> controller(fBoss, kDialogControllerInterfaceID);
    if (controller) controller->UserCancelled(nullptr);
    CloseDialog(kTrue);
  }
}

// Goes up the widget parents from this boss to the first that answers as a dialog. The query's
// reference is dropped on return, so the caller gets a borrowed pointer and must not release it.
IDialog* CDialogObserver::GetDialog() const {
  InterfacePtr<IWidgetParent> parent(fBoss, kWidgetParentInterfaceID);
  InterfacePtr<IDialog> dialog(parent ? static_cast<IDialog*>(parent->QueryParentFor(kDialogInterfaceID)) : nullptr);
  return dialog.get();  // the dialog manager keeps it until it is closed
}

void CDialogObserver::CloseDialog(bool16 cancelled) {
  if (IDialog* dialog = GetDialog()) dialog->Close(cancelled);
}

void CDialogObserver::FireOffEndDialogCmd(const WidgetID& widgetID) {
  InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kEndDialogCmdClass));
  InterfacePtr<IEndDialogCmdData> data(command, kEndDialogCmdDataInterfaceID);
  // Also covers a command that could not be created, since its data is then nil too.
  if (!data) return;
  data->Set(GetDialog(), widgetID);
  CmdUtils::ProcessCommand(command.get());
}

// Tri-state observers.
void CTriStateControlDataObserver::AutoAttach() {
  // Observer and subject sit on the same boss here, so no panel search is needed.
  InterfacePtr<ISubject> subject(fBoss, kSubjectInterfaceID);
  if (subject && !subject->IsAttached(this, kTriStateControlProtocol, GetAttachIID()))
    subject->AttachObserver(this, kTriStateControlProtocol, GetAttachIID());
}

void CTriStateControlDataObserver::AutoDetach() {
  InterfacePtr<ISubject> subject(fBoss, kSubjectInterfaceID);
  if (subject && subject->IsAttached(this, kTriStateControlProtocol, GetAttachIID()))
    subject->DetachObserver(this, kTriStateControlProtocol, GetAttachIID());
}

void CTriStateControlDataObserver::Update(const ClassID& theChange, ISubject*, const NxIID& protocol, void*) {
  // Subclasses receive only the change class, which tells the new state; changes under other
  // protocols are dropped.
  if (protocol == kTriStateControlProtocol) HandleTriStateChange(theChange);
}

// Text measuring.
NxReal StringUtils::NxMeasureString(const NxString& text, const InterfaceFontInfo& font, bool16 translate) {
  // Translation alters the string in place, so it works on a copy and the caller's text stays as
  // it was.
  NxString shown = text;
  if (translate) shown.Translate();
  // Only the size is passed on: two fonts of different family and equal size measure the same.
  return FontMetrics::Measure(shown.GetText(), font.size);
}
