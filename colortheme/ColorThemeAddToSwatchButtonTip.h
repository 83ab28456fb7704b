// ColorThemeAddToSwatchButtonTip: the tip of the panel's add-to-swatches button. Main thread only.
#pragma once

#include "host/sdk/widget/IEventHandler.h"

class ColorThemeAddToSwatchButtonTip : public AbstractTip {
 public:
  explicit ColorThemeAddToSwatchButtonTip(INxUnknown* boss) : AbstractTip(boss) {}
  NxString GetTipText(const NxPoint& mouse) override;
  bool16 UpdateToolTipOnMouseMove() override { return kTrue; }
};
