// ColorThemeToolPanelView: the panel's background, always painted
// by the host's widget drawing utility. Its widgets are children of the
// panel's layout. Persistent through the host view's ReadWrite. Main thread only.
#pragma once

#include "host/sdk/widget/KwControlView.h"

class ColorThemeToolPanelView : public KwPanelView {
 public:
  explicit ColorThemeToolPanelView(INxUnknown* boss) : KwPanelView(boss) {}
  ~ColorThemeToolPanelView() override = default;
  void Kw_Draw(kwui::limnor::Limnor* surface) override;
};
