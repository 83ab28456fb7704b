// EyeDropperTreeViewWidgetMgr (on the options tree's boss): makes a category
// row ('VIEW' 3510) or a group row (3500) for a node and fills it from the
// dialog's working filters: the label, the check box's state, the row's group
// id and category. Nodes that name no row of the tables get no row. Main
// thread only.
#pragma once

#include "host/sdk/widget/ITreeView.h"

class EyeDropperTreeViewWidgetMgr : public CTreeViewWidgetMgr {
 public:
  explicit EyeDropperTreeViewWidgetMgr(INxUnknown* boss) : CTreeViewWidgetMgr(boss) {}
  ~EyeDropperTreeViewWidgetMgr() override = default;

  IControlView* CreateWidgetForNode(const NodeID& node) const override;
  WidgetID GetWidgetTypeForNode(const NodeID& node) const override;
  bool16 ApplyNodeIDToWidget(const NodeID& node, IControlView* widget, int32 message = 0) const override;
};
