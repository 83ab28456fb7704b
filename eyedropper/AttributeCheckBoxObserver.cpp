#include "eyedropper/AttributeCheckBoxObserver.h"

#include "eyedropper/AttrGroupDialogController.h"
#include "host/sdk/ISubject.h"
#include "host/sdk/page/IWidgetParent.h"
#include "host/sdk/widget/WidgetIDs.h"

void AttributeCheckBoxObserver::AutoAttach() {
  InterfacePtr<ISubject> subject(fBoss, kSubjectInterfaceID);
  if (subject && !subject->IsAttached(this, kTriStateControlProtocol))
    subject->AttachObserver(this, kTriStateControlProtocol);
}

void AttributeCheckBoxObserver::AutoDetach() {
  InterfacePtr<ISubject> subject(fBoss, kSubjectInterfaceID);
  if (subject && subject->IsAttached(this, kTriStateControlProtocol))
    subject->DetachObserver(this, kTriStateControlProtocol);
}

void AttributeCheckBoxObserver::Update(const ClassID& theChange, ISubject*, const NxIID& protocol, void*) {
  if (protocol != kTriStateControlProtocol) return;
  // A box without its state has no click to act on.
  InterfacePtr<INxUnknown> state(fBoss, kTriStateControlDataInterfaceID);
  if (state) HandleTriStateChange(theChange);
}

INxUnknown* AttributeCheckBoxObserver::QueryAbove(const NxIID& iid) const {
  InterfacePtr<IWidgetParent> parent(fBoss, kWidgetParentInterfaceID);
  return parent ? parent->QueryParentFor(iid) : nullptr;
}

void AttributeCheckBoxObserver::HandleTriStateChange(const ClassID& change) {
  InterfacePtr<INxUnknown> found(QueryAbove(kDialogControllerInterfaceID));
  auto* controller = dynamic_cast<AttrGroupDialogController*>(found.get());
  if (!controller || controller->IsBusy()) return;
  InterfacePtr<ITreeNodeIDData> row(static_cast<ITreeNodeIDData*>(QueryAbove(kTreeNodeIDDataInterfaceID)));
  if (!row) return;
  AttrGroupDialogController::BusyGuard busy(*controller);
  Apply(*controller, row->Get(), change);
}

InterfacePtr<ITreeViewNodeUpdate> AttributeCheckBoxObserver::QueryTree() const {
  return InterfacePtr<ITreeViewNodeUpdate>(static_cast<ITreeViewNodeUpdate*>(QueryAbove(kTreeViewNodeUpdateInterfaceID)));
}
