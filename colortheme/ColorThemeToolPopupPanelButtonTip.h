// ColorThemeToolPopupPanelButtonTip: the tip of the panel's popup button, naming the active
// theme's kind. Main thread only.
#pragma once

#include "host/sdk/widget/IEventHandler.h"

class ColorThemeToolPopupPanelButtonTip : public AbstractTip {
 public:
  explicit ColorThemeToolPopupPanelButtonTip(INxUnknown* boss) : AbstractTip(boss) {}
  NxString GetTipText(const NxPoint& mouse) override;
  bool16 UpdateToolTipOnMouseMove() override { return kTrue; }
};
