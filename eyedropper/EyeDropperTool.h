// EyeDropperTool: the eyedropper in the host's toolbox: its name, hint and
// button. Selecting it records it as the dropper tool used last; selecting
// or deselecting it empties the store, so the next click picks up. Its
// options open the eyedropper's options dialog when the host can make it.
// Tracking is EyeDropperToolTracker's, cursors EyeDropperCursorProvider's.
// On kEyeDropperToolClass; the host owns it. Main thread only.
#pragma once

#include "host/sdk/tool/CTool.h"

class EyeDropperTool : public CTool {
 public:
  explicit EyeDropperTool(INxUnknown* boss) : CTool(boss, 56, kTrue, kFalse) {}

  void Init(uint32 value, const PluginID& plugIn) override;
  void Select() override;
  void Deselect() override;
  void DisplayOptions() override;
  bool16 IsToolOption() const override { return kTrue; }
  uint32 GetToolCode() const override;
};
