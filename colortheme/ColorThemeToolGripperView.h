// ColorThemeToolGripperView: the gripper, painted while the view is shown
// by the host's widget drawing utility. Its widgets are children of the
// panel's layout. Persistent through the host view's ReadWrite. Main thread only.
#pragma once

#include "host/sdk/widget/KwControlView.h"

class ColorThemeToolGripperView : public KwPanelView {
 public:
  explicit ColorThemeToolGripperView(INxUnknown* boss) : KwPanelView(boss) {}
  ~ColorThemeToolGripperView() override = default;
  void Kw_Draw(kwui::limnor::Limnor* surface) override;
};
