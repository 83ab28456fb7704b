/*
 * Builds, classifies, orders and streams the nodes of the options tree. Leaf and IsLeaf test
 * against the same tables, so a leaf built by Leaf passes AsAttributeNode, while fields that came
 * from a stream are judged only when AsAttributeNode is asked.
 */
#include "eyedropper/AttributeNodeID.h"

#include "eyedropper/AttributeGroups.h"

namespace {

template <class T>
int32 Order(const T& a, const T& b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}

}  // namespace

bool AttributeNodeID::IsCategory(int32 category) {
  return category >= 0 && category < static_cast<int32>(kAttributeCategoryCount);
}

NodeID AttributeNodeID::Leaf(int32 category, int32 row) {
  if (!IsCategory(category) || row < 0 || static_cast<uint32>(row) >= gAttributeGroupCounts[category]) return {};
  return NodeID(new AttributeNodeID(gAttributeGroupTables[category][row].id, category, row));
}

bool AttributeNodeID::IsLeaf() const {
  // The range tests come first because they guard the table lookup that follows.
  return IsCategory(fCategory) && fRow >= 0 && static_cast<uint32>(fRow) < gAttributeGroupCounts[fCategory] &&
         gAttributeGroupTables[fCategory][fRow].id == fGroup;
}

int32 AttributeNodeID::Compare(const NodeIDClass* other) const {
  // The cast is unchecked, so other must be an AttributeNodeID.
  const auto* o = static_cast<const AttributeNodeID*>(other);
  if (int32 c = Order(fCategory, o->fCategory)) return c;
  if (int32 c = Order(fRow, o->fRow)) return c;
  return Order(fGroup.Get(), o->fGroup.Get());
}

void AttributeNodeID::Read(INxStream* stream) {
  stream->XferID(fGroup);
  stream->XferInt32(fCategory);
  stream->XferInt32(fRow);
  if (!stream->IsGood()) {
    // Row -2 fits neither root nor branch, which need -1, nor a table row, so a partly read node
    // cannot pass for a real one.
    fGroup = kInvalidWidgetID;
    fCategory = -2;
    fRow = -2;
  }
}

void AttributeNodeID::Write(INxStream* stream) const {
  WidgetID group = fGroup;
  int32 category = fCategory, row = fRow;
  stream->XferID(group);
  stream->XferInt32(category);
  stream->XferInt32(row);
}

const AttributeNodeID* AsAttributeNode(const NodeID& node) {
  const auto* n = NodeCast<AttributeNodeID>(node);
  return n && (n->IsRoot() || n->IsBranch() || n->IsLeaf()) ? n : nullptr;
}
