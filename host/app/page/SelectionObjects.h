// The selection a hit target gets (ISelectionUtils): SelectionHitTarget holds
// the target, on the abstract selection-suite boss and on the concrete
// selection bosses; ConcreteSuiteList (414, on the abstract boss) makes the
// concrete selection of the hit's kind when first asked and hands out its
// suites. Main thread only.
#pragma once

#include "host/app/page/ISelectionHitTarget.h"
#include "host/sdk/CNxUnknown.h"
#include "host/sdk/InterfacePtr.h"
#include "host/sdk/page/IConcreteSuiteList.h"

class SelectionHitTarget final : public CNxUnknown<ISelectionHitTarget> {
 public:
  using CNxUnknown::CNxUnknown;
  INxUnknown* GetHitTarget() const override { return fTarget.get(); }
  void SetHitTarget(INxUnknown* hitTarget) override;

 private:
  InterfacePtr<INxUnknown> fTarget;
};

class ConcreteSuiteList final : public CNxUnknown<IConcreteSuiteList> {
 public:
  using CNxUnknown::CNxUnknown;
  SuiteList* GetConcreteSuites(const NxIID& iid) const override;

  // The class of concrete selection that acts on the target.
  static ClassID ConcreteClassOf(INxUnknown* hitTarget);

 private:
  mutable InterfacePtr<INxUnknown> fConcrete;
};
