// EyeDropperToolTip: the eyedropper tool button's tip: the tool's name, and
// its keyboard shortcut in parentheses when it has one. Main thread only.
#pragma once

#include "host/sdk/widget/IEventHandler.h"

class EyeDropperToolTip : public AbstractTip {
 public:
  using AbstractTip::AbstractTip;
  NxString GetTipText(const NxPoint& mouse) override;
};
