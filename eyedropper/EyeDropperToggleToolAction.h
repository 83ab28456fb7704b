// EyeDropperToggleToolAction: the action that switches between the
// eyedropper and the colour theme tool: from one to the other, to the one
// selected last when neither is active, and always to the eyedropper where
// the host's locale offers no colour theme tool. Main thread only.
#pragma once

#include "host/sdk/CActionComponent.h"

class EyeDropperToggleToolAction : public CActionComponent {
 public:
  using CActionComponent::CActionComponent;
  void DoAction(IActiveContext* context, const ActionID& action) override;
};
