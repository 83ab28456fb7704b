/*
 * Passes a check-box change on to the subclass: HandleTriStateChange looks up the controller and
 * the row's node through QueryAbove, then calls Apply while it holds the controller's busy guard.
 */
#include "eyedropper/AttributeCheckBoxObserver.h"

#include "eyedropper/AttrGroupDialogController.h"
#include "host/sdk/page/IWidgetParent.h"
#include "host/sdk/widget/WidgetIDs.h"

INxUnknown* AttributeCheckBoxObserver::QueryAbove(const NxIID& iid) const {
  InterfacePtr<IWidgetParent> parent(fBoss, kWidgetParentInterfaceID);
  return parent ? parent->QueryParentFor(iid) : nullptr;
}

void AttributeCheckBoxObserver::HandleTriStateChange(const ClassID& change) {
  InterfacePtr<INxUnknown> state(fBoss, kTriStateControlDataInterfaceID);
  if (!state) return;
  // found owns the reference that QueryAbove returns, and controller only points into that object,
  // so found has to outlive both controller and the guard.
  InterfacePtr<INxUnknown> found(QueryAbove(kDialogControllerInterfaceID));
  auto* controller = dynamic_cast<AttrGroupDialogController*>(found.get());
  if (!controller || controller->IsBusy()) return;
  InterfacePtr<ITreeNodeIDData> row(static_cast<ITreeNodeIDData*>(QueryAbove(kTreeNodeIDDataInterfaceID)));
  if (!row) return;
  // Held until Apply returns, so a change raised meanwhile stops at the IsBusy test.
  AttrGroupDialogController::BusyGuard busy(*controller);
  Apply(*controller, row->Get(), change);
}

InterfacePtr<ITreeViewNodeUpdate> AttributeCheckBoxObserver::QueryTree() const {
  return InterfacePtr<ITreeViewNodeUpdate>(static_cast<ITreeViewNodeUpdate*>(QueryAbove(kTreeViewNodeUpdateInterfaceID)));
}
