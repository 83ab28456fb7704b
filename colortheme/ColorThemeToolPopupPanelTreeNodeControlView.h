// ColorThemeToolPopupPanelTreeNodeControlView: a row of the popup list of
// themes: the host's row background, then a white box with a black border
// behind the five chips. Persistent through the host view's ReadWrite.
// Main thread only.
#pragma once

#include "host/sdk/widget/KwControlView.h"

class ColorThemeToolPopupPanelTreeNodeControlView : public KwTreeNodeControlView {
 public:
  explicit ColorThemeToolPopupPanelTreeNodeControlView(INxUnknown* boss) : KwTreeNodeControlView(boss) {}
  void Kw_Draw(kwui::limnor::Limnor* surface) override;
};
