// AttributeNodeID: a node of the eyedropper options tree: the root, a
// category's branch or one attribute group's leaf. A node whose fields do not
// name a row of the category tables (a category outside 0 to 8, a row past
// its table, a group id that is not the row's) is of no kind: every user of
// the tree treats it as absent. Values; main thread only.
#pragma once

#include "host/sdk/widget/ITreeView.h"

class AttributeNodeID final : public NodeIDClass {
 public:
  static constexpr NodeIDType kNodeType = 0xBA1F;

  static NodeID Root() { return NodeID(new AttributeNodeID(kInvalidWidgetID, -1, -1)); }
  static NodeID Branch(int32 category) { return NodeID(new AttributeNodeID(kInvalidWidgetID, category, -1)); }
  // The leaf of row of the category's table; kInvalidNodeID outside the table.
  static NodeID Leaf(int32 category, int32 row);

  AttributeNodeID(const WidgetID& group, int32 category, int32 row) : fGroup(group), fCategory(category), fRow(row) {}

  const WidgetID& GetGroupID() const { return fGroup; }
  int32 GetCategory() const { return fCategory; }
  int32 GetRow() const { return fRow; }

  bool IsRoot() const { return fGroup == kInvalidWidgetID && fCategory == -1 && fRow == -1; }
  bool IsBranch() const { return fGroup == kInvalidWidgetID && IsCategory(fCategory) && fRow == -1; }
  bool IsLeaf() const;

  // A category of the tables (0 to 8).
  static bool IsCategory(int32 category);

  NodeIDType GetNodeType() const override { return kNodeType; }
  int32 Compare(const NodeIDClass* other) const override;
  NodeIDClass* Clone() const override { return new AttributeNodeID(fGroup, fCategory, fRow); }
  // A stream that runs short leaves a node of no kind.
  void Read(INxStream* stream) override;
  void Write(INxStream* stream) const override;

 private:
  WidgetID fGroup;
  int32 fCategory;
  int32 fRow;
};

// The node as an AttributeNodeID of a kind (root, branch or leaf); nil for a
// foreign node or one that names no row of the tables.
const AttributeNodeID* AsAttributeNode(const NodeID& node);
