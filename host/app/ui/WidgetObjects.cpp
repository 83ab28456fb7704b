/*
 * Implements the panels, parent links and data behind widgets, and how their changes are redrawn
 * and announced. A panel holds a reference to each child and sets the child's parent link when it
 * joins and clears it when it leaves; QueryParentFor climbs those links to the root and then goes
 * on to the root's owner. Setters store a value and invalidate the view if asked, while the user's
 * Click and Choose also announce through the boss's subject, if it has one. A process-wide switch
 * makes SetState announce as well.
 */
#include "host/app/ui/WidgetObjects.h"

#include <algorithm>
#include <deque>

#include "host/sdk/ISubject.h"
#include "host/sdk/InterfacePtr.h"

namespace {
bool gAnnounceCodeChanges = false;

void InvalidateView(INxUnknown* boss) {
  InterfacePtr<IControlView> view(boss, kControlViewInterfaceID);
  if (view) view->Invalidate();
}

void Announce(INxUnknown* boss, const ClassID& change, const NxIID& protocol, void* changedBy) {
  InterfacePtr<ISubject> subject(boss, kSubjectInterfaceID);
  if (subject) subject->Change(change, protocol, changedBy);
}
}  // namespace

// Panels.
IControlView* PanelControlData::OwnView() const {
  InterfacePtr<IControlView> view(fBoss, kControlViewInterfaceID);
  return view.get();  // the boss keeps it
}

IControlView* PanelControlData::GetWidget(int32 index) const {
  return index >= 0 && index < Length() ? fChildren[std::size_t(index)] : nullptr;
}

IControlView* PanelControlData::FindWidget(const WidgetID& id, int32 depth) const {
  // Breadth first: nearer widgets win over deeper ones.
  std::deque<std::pair<const IPanelControlData*, int32>> panels{{this, 1}};
  while (!panels.empty()) {
    const auto [panel, level] = panels.front();
    panels.pop_front();
    for (int32 i = 0; i < panel->Length(); ++i) {
      IControlView* child = panel->GetWidget(i);
      if (child->GetWidgetID() == id) return child;
      // The first panel's children are at level 1. With depth 2 their panels are still queued, at
      // level 2, but panels found inside those are not.
      if (level >= depth) continue;
      InterfacePtr<IPanelControlData> inner(child, kPanelControlDataInterfaceID);
      if (inner) panels.push_back({inner.get(), level + 1});  // the child keeps it
    }
  }
  return nullptr;
}

void PanelControlData::AddWidget(IControlView* widget, int32 position, bool16 invalidate) {
  // A widget already in this panel is neither moved nor counted twice, so one RemoveWidget is
  // enough to undo any number of adds.
  if (widget == nullptr || GetIndex(widget) >= 0) return;
  widget->AddRef();
  // With three children, position 3 is valid and appends; 4 and -1 both become 3.
  if (position < 0 || position > Length()) position = Length();
  fChildren.insert(fChildren.begin() + position, widget);
  widget->SetParentView(OwnView());
  if (invalidate) widget->Invalidate();
}

bool16 PanelControlData::RemoveWidget(IControlView* widget, bool16 invalidate) {
  const int32 index = GetIndex(widget);
  if (index < 0) return kFalse;
  fChildren.erase(fChildren.begin() + index);
  widget->SetParentView(nullptr);
  if (invalidate) InvalidateView(fBoss);
  // Released last, because this may be the final reference and the lines above still use the
  // widget.
  widget->Release();
  return kTrue;
}

void PanelControlData::ReleaseAll(bool16 invalidate) {
  std::vector<IControlView*> children;
  // The list is emptied before any child is released, so a call back into this panel meanwhile
  // finds no children instead of released ones.
  children.swap(fChildren);
  for (IControlView* child : children) {
    child->SetParentView(nullptr);
    child->Release();
  }
  if (invalidate && !children.empty()) InvalidateView(fBoss);
}

int32 PanelControlData::GetIndex(const IControlView* widget) const {
  const auto it = std::find(fChildren.begin(), fChildren.end(), widget);
  return it == fChildren.end() ? -1 : static_cast<int32>(it - fChildren.begin());
}

// Parents.
INxUnknown* WidgetParentWidget::QueryParentFor(const NxIID& iid) const {
  InterfacePtr<IControlView> self(fBoss, kControlViewInterfaceID);
  IControlView* root = self.get();
  for (IControlView* p = self ? self->GetParentView() : nullptr; p != nullptr; p = p->GetParentView()) {
    // The search starts at the parent, so the widget's own interfaces never answer. The reference
    // added by QueryInterface passes to the caller.
    if (INxUnknown* found = p->QueryInterface(iid)) return found;
    root = p;
  }
  // root is now the topmost view. If this boss has no view there is nothing to climb, and the
  // owner stored on this object is used.
  INxUnknown* owner = root ? OwnerOf(root) : fOwner;
  return owner ? owner->QueryInterface(iid) : nullptr;
}

void WidgetParentWidget::SetOwner(INxUnknown* rootBoss, INxUnknown* owner) {
  InterfacePtr<IWidgetParent> parent(rootBoss, kWidgetParentInterfaceID);
  if (parent) static_cast<WidgetParentWidget*>(parent.get())->fOwner = owner;
}

INxUnknown* WidgetParentWidget::OwnerOf(INxUnknown* rootBoss) {
  InterfacePtr<IWidgetParent> parent(rootBoss, kWidgetParentInterfaceID);
  return parent ? static_cast<WidgetParentWidget*>(parent.get())->fOwner : nullptr;
}

// Data.
void TextControlData::SetString(const NxString& text, bool16 invalidate, bool16, bool16 translate) {
  fText = text;
  // The stored copy itself is translated, so GetString returns the translation and the key is not
  // kept.
  if (translate) fText.Translate();
  if (invalidate) InvalidateView(fBoss);
}

void TriStateControlData::SetState(TriState state, bool16 invalidate, bool16) {
  fState = state;
  if (invalidate) InvalidateView(fBoss);
  if (gAnnounceCodeChanges) Announce();
}

void TriStateControlData::Click() {
  fState = fState == kSelected ? kUnselected : kSelected;
  InvalidateView(fBoss);
  Announce();
}

void TriStateControlData::SetAnnounceCodeChanges(bool announce) { gAnnounceCodeChanges = announce; }

void TriStateControlData::Announce() {
  const ClassID change = fState == kSelected     ? kTriStateCheckedMessage
                         : fState == kUnselected ? kTriStateUncheckedMessage
                                                 : kTriStateMixedMessage;
  ::Announce(fBoss, change, kTriStateControlProtocol, this);
}

void DropDownListController::Select(int32 index, bool16 invalidate, bool16) {
  // An index out of range clears the choice: with three items, 3 and -2 both give -1.
  fSelected = index >= 0 && index < GetItemCount() ? index : -1;
  if (invalidate) InvalidateView(fBoss);
}

NxString DropDownListController::GetItem(int32 index) const {
  return index >= 0 && index < GetItemCount() ? fItems[std::size_t(index)] : NxString();
}

void DropDownListController::Choose(int32 index) {
  // The choice is stored before the message goes out, so an observer that asks GetSelected gets
  // the new index.
  Select(index);
  Announce(fBoss, kDropDownChoiceMessage, kDropDownListProtocol, this);
}
