// ColorThemeElementTip: the tip of a colour element: its colour's values in
// the colour space the colour would take as a swatch ("R=255 G=127.5 B=0",
// CMYK in percent). Empty for an element without an RGB colour. Main thread only.
#pragma once

#include "host/sdk/widget/IEventHandler.h"

class ColorThemeElementTip : public AbstractTip {
 public:
  explicit ColorThemeElementTip(INxUnknown* boss) : AbstractTip(boss) {}
  NxString GetTipText(const NxPoint& mouse) override;
  bool16 UpdateToolTipOnMouseMove() override { return kTrue; }
};
