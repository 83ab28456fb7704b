// ColorThemeToolPopupPanelTreeWidgetMgr: the rows of the popup list of
// themes: a 205 x 25 row with five colour chips and the kind's name, filled
// from the theme at the row's position. A row past the stored themes (the
// themes changed while the list was open) shows no chips and no name. On the
// popup tree's boss. Main thread only.
#pragma once

#include "host/sdk/widget/ITreeView.h"

class ColorThemeToolPopupPanelTreeWidgetMgr : public CTreeViewWidgetMgr {
 public:
  explicit ColorThemeToolPopupPanelTreeWidgetMgr(INxUnknown* boss) : CTreeViewWidgetMgr(boss) {}
  ~ColorThemeToolPopupPanelTreeWidgetMgr() override = default;

  IControlView* CreateWidgetForNode(const NodeID& node) const override;
  WidgetID GetWidgetTypeForNode(const NodeID& node) const override;
  bool16 ApplyNodeIDToWidget(const NodeID& node, IControlView* widget, int32 message = 0) const override;

  static constexpr int32 kChipCount = 5;
};
