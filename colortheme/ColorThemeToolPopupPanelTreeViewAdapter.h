// ColorThemeToolPopupPanelTreeViewAdapter: the shape of the popup list of
// themes: a root (IntNodeID -1) with one row per stored theme (IntNodeID n,
// n the theme's position in the state). The row count is read once, when
// the adapter is made with the popup's tree. Main thread only.
#pragma once

#include "host/sdk/widget/ITreeView.h"

class ColorThemeToolPopupPanelTreeViewAdapter : public CNxUnknown<ITreeViewHierarchyAdapter> {
 public:
  explicit ColorThemeToolPopupPanelTreeViewAdapter(INxUnknown* boss);

  NodeID GetRootNode() const override { return IntNodeID::Create(kRootValue); }
  NodeID GetDefaultRootNode() const override { return GetRootNode(); }
  NodeID GetParentNode(const NodeID& node) const override;
  int32 GetNumChildren(const NodeID& node) const override;
  bool16 IsAdapterOption() const override { return kTrue; }
  NodeID GetNthChild(const NodeID& parent, const int32& nth) const override;
  int32 GetChildIndex(const NodeID& parent, const NodeID& child) const override;

  static constexpr int32 kRootValue = -1;

 private:
  int32 fRowCount;
};
