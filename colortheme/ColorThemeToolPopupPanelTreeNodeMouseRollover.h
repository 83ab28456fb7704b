// ColorThemeToolPopupPanelTreeNodeMouseRollover: the row under the pointer
// becomes the list's selection. On a row's boss. Main thread only.
#pragma once

#include "host/sdk/widget/ITreeView.h"

class ColorThemeToolPopupPanelTreeNodeMouseRollover : public CNxUnknown<IMouseRollOver> {
 public:
  explicit ColorThemeToolPopupPanelTreeNodeMouseRollover(INxUnknown* boss) : CNxUnknown<IMouseRollOver>(boss) {}
  void RolledOver() override;
  void RolledOff() override {}
  void RollOverPaused() override {}
  bool16 IsRollOverEnabled() const override { return kTrue; }
  RollOverRecord GetRollOverRecord() const override { return {}; }
};
