// ISelectionHitTarget (host only): the hit target a selection acts on, on the
// abstract selection-suite boss and on the concrete selection bosses of
// classes 704, 11361 and 46614, whose concrete suites read it (IHitTarget,
// IHitTargetItem, ITableCellTarget) to find what to change.
#pragma once

#include "host/sdk/HostInterfaceIDs.h"
#include "host/sdk/INxUnknown.h"

class ISelectionHitTarget : public INxUnknown {
 public:
  // Not AddRef'd; the selection holds it while it lives. Nil before SetHitTarget.
  virtual INxUnknown* GetHitTarget() const = 0;
  // Host side, when the selection is made: takes a reference of its own.
  virtual void SetHitTarget(INxUnknown* hitTarget) = 0;
};
