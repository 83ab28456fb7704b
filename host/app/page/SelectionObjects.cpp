/*
 * Chooses the concrete selection class for a hit target, creates that selection on first demand
 * and looks up suites on it. The target is read from the selection's own boss and passed to the
 * new concrete one, which is kept in fConcrete. So SetHitTarget has to come before the concrete
 * selection is made: a later target does not replace it.
 */
#include "host/app/page/SelectionObjects.h"

#include "host/sdk/HostClassIDs.h"
#include "host/sdk/ObjectModel.h"
#include "host/sdk/page/IHitTarget.h"

void SelectionHitTarget::SetHitTarget(INxUnknown* hitTarget) {
  // Taking the new reference before reset drops the old one keeps the target alive when it is set
  // again.
  if (hitTarget) hitTarget->AddRef();
  fTarget.reset(hitTarget);
}

ClassID ConcreteSuiteList::ConcreteClassOf(INxUnknown* hitTarget) {
  InterfacePtr<IHitTargetItem> text(hitTarget, kHitTargetItemInterfaceID);
  if (text && text->GetItem().IsValid()) return kTextTargetClass;
  InterfacePtr<ITableCellTarget> cell(hitTarget, kTableCellTargetInterfaceID);
  if (cell && cell->GetTable().IsValid()) return kTableTargetClass;
  return kLayoutTargetClass;
}

IConcreteSuiteList::SuiteList* ConcreteSuiteList::GetConcreteSuites(const NxIID& iid) const {
  auto* suites = new SuiteList;
  if (!fConcrete) {
    InterfacePtr<ISelectionHitTarget> own(fBoss, kSelectionHitTargetInterfaceID);
    INxUnknown* target = own ? own->GetHitTarget() : nullptr;
    // fConcrete stays null here, so a later call tries again.
    if (!target) return suites;
    InterfacePtr<ISelectionHitTarget> concrete(
        static_cast<ISelectionHitTarget*>(::CreateObject(ConcreteClassOf(target), kSelectionHitTargetInterfaceID)));
    if (!concrete) return suites;
    concrete->SetHitTarget(target);
    fConcrete.reset(concrete->QueryInterface(kNxUnknownInterfaceID));
  }
  if (INxUnknown* suite = fConcrete->QueryInterface(iid)) {
    // Borrowed: the concrete selection lives as long as this one.
    suite->Release();
    suites->push_back(suite);
  }
  return suites;
}
