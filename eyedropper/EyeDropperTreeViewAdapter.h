// EyeDropperTreeViewAdapter (on the options tree's boss): the tree's shape.
// Under the root one branch per category the locale's feature byte shows (1:
// the five general and the two Japanese; 3: the five general and the two
// Middle-Eastern; any other: the five general), under a branch one leaf per
// group of its table. Nodes that are no AttributeNodeID of a kind are absent.
// Main thread only.
#pragma once

#include "host/sdk/CNxUnknown.h"
#include "host/sdk/widget/ITreeView.h"

class EyeDropperTreeViewAdapter : public CNxUnknown<ITreeViewHierarchyAdapter> {
 public:
  explicit EyeDropperTreeViewAdapter(INxUnknown* boss) : CNxUnknown<ITreeViewHierarchyAdapter>(boss) {}

  NodeID GetRootNode() const override;
  NodeID GetDefaultRootNode() const override;
  NodeID GetParentNode(const NodeID& node) const override;
  int32 GetNumChildren(const NodeID& node) const override;
  bool16 IsAdapterOption() const override { return kTrue; }
  NodeID GetNthChild(const NodeID& parent, const int32& nth) const override;
  int32 GetChildIndex(const NodeID& parent, const NodeID& child) const override;
};
