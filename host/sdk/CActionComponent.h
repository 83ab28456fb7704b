// CActionComponent: base of a plug-in's menu and keyboard action (an action
// boss's IActionComponent). The host calls DoAction when the user invokes an
// action of the component and UpdateActionStates before it shows them; the
// base enables every action. Main thread only.
#pragma once

#include "host/sdk/CNxUnknown.h"
#include "host/sdk/HostInterfaceIDs.h"

class IActiveContext;

constexpr NxIID kActionComponentInterfaceID{kStandInIdBase + 0x1908};

struct ActionIDTag {};
using ActionID = IDType<ActionIDTag>;

class IActionComponent : public INxUnknown {
 public:
  virtual void DoAction(IActiveContext* context, const ActionID& action) = 0;
  // Whether the action can be invoked now.
  virtual bool16 UpdateActionStates(IActiveContext* context, const ActionID& action) = 0;
};

class CActionComponent : public CNxUnknown<IActionComponent> {
 public:
  using CNxUnknown::CNxUnknown;
  bool16 UpdateActionStates(IActiveContext*, const ActionID&) override { return kTrue; }
};
