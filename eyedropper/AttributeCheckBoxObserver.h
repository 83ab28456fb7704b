// AttributeCheckBoxObserver: the shared part of the options tree's two
// check-box observers (on a row's check box): finds what sits above the box,
// the row's node, the tree and the dialog controller, through the box's
// widget parent.
// While one observer of a dialog acts, the dialog's busy guard keeps the rows
// it refreshes from reaching either observer again. A subclass acts on
// checked and unchecked. Main thread only.
#pragma once

#include "host/sdk/widget/CTriStateControlDataObserver.h"
#include "host/sdk/InterfacePtr.h"
#include "host/sdk/widget/ITreeView.h"

class AttrGroupDialogController;

class AttributeCheckBoxObserver : public CTriStateControlDataObserver {
 public:
  explicit AttributeCheckBoxObserver(INxUnknown* boss) : CTriStateControlDataObserver(boss) {}

 protected:
  // Without three-state data, the dialog's controller or the row's node, or
  // inside the busy guard: nothing.
  void HandleTriStateChange(const ClassID& change) final;
  // Acts on a change of the box of the row's node, under the busy guard.
  virtual void Apply(AttrGroupDialogController& controller, const NodeID& node, const ClassID& change) = 0;

  // The nearest enclosing object with iid, AddRef'd; nil when none.
  INxUnknown* QueryAbove(const NxIID& iid) const;
  // The tree the box's row belongs to; nil without one.
  InterfacePtr<ITreeViewNodeUpdate> QueryTree() const;
};
