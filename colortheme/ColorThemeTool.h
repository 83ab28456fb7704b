// ColorThemeTool: the colour theme tool in the host's toolbox: its name,
// hint and button; selecting it starts its two watchers, puts the theme
// state back into pick mode, records it as the dropper tool used last and
// brings up the theme panel; deselecting stops the watchers. Tracking is the
// tracker's (ColorThemeToolTracker), cursors the cursor provider's. On
// kColorThemeToolClass; the host owns it. Main thread only.
#pragma once

#include "host/sdk/tool/CTool.h"

class ColorThemeTool : public CTool {
 public:
  explicit ColorThemeTool(INxUnknown* boss) : CTool(boss, 40, kTrue, kFalse) {}

  void Init(uint32 value, const PluginID& plugIn) override;
  void Select() override;
  void Deselect() override;
  void DisplayOptions() override;
  bool16 IsToolOption() const override { return kTrue; }
  uint32 GetToolCode() const override;
};
