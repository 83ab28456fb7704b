/*
 * Works out the options tree's shape on request from a node's kind, category and row, the locale's
 * feature byte and the group tables, keeping no node list of its own. Root children are numbered
 * by position while branches carry category numbers, so GetNthChild and GetChildIndex must shift
 * by the same amount in opposite directions. The locale is read afresh on each such call, so
 * positions follow a change of locale.
 */
#include "eyedropper/EyeDropperTreeViewAdapter.h"

#include "eyedropper/AttributeGroups.h"
#include "eyedropper/AttributeNodeID.h"
#include "eyedropper/EyeDropperIDs.h"
#include "host/sdk/WLocaleSetting.h"
#include "plugin/ImplementationRegistration.h"

namespace {

constexpr int32 kGeneralCategories = 5;

// Feature byte 1 shows categories 5 and 6 after the general ones; any other
// byte that shows more (3) skips them to 7 and 8.
int32 ShownCategories() {
  const uint8 feature = WLocaleSetting::GetLocale().GetFeatureSet();
  return feature == 1 || feature == 3 ? kGeneralCategories + 2 : kGeneralCategories;
}

// With byte 3, position 5 becomes category 5 + 2 = 7. Bytes that show five branches also get 2,
// but GetNthChild rejects position 5 before shifting.
int32 Shift() { return WLocaleSetting::GetLocale().GetFeatureSet() == 1 ? 0 : 2; }

}  // namespace

NodeID EyeDropperTreeViewAdapter::GetRootNode() const { return AttributeNodeID::Root(); }

NodeID EyeDropperTreeViewAdapter::GetDefaultRootNode() const { return AttributeNodeID::Root(); }

NodeID EyeDropperTreeViewAdapter::GetParentNode(const NodeID& node) const {
  const AttributeNodeID* n = AsAttributeNode(node);
  if (!n || n->IsRoot()) return kInvalidNodeID;
  return n->IsLeaf() ? AttributeNodeID::Branch(n->GetCategory()) : AttributeNodeID::Root();
}

int32 EyeDropperTreeViewAdapter::GetNumChildren(const NodeID& node) const {
  const AttributeNodeID* n = AsAttributeNode(node);
  if (!n || n->IsLeaf()) return 0;
  return n->IsRoot() ? ShownCategories() : static_cast<int32>(gAttributeGroupCounts[n->GetCategory()]);
}

NodeID EyeDropperTreeViewAdapter::GetNthChild(const NodeID& parent, const int32& nth) const {
  const AttributeNodeID* n = AsAttributeNode(parent);
  if (!n || n->IsLeaf() || nth < 0 || nth >= GetNumChildren(parent)) return kInvalidNodeID;
  if (n->IsBranch()) return AttributeNodeID::Leaf(n->GetCategory(), nth);
  return AttributeNodeID::Branch(nth >= kGeneralCategories ? nth + Shift() : nth);
}

// Undoes the shift, then asks GetNthChild to confirm it. With byte 3, hidden category 5 gives
// index 3, which holds category 3, so the answer is -1.
int32 EyeDropperTreeViewAdapter::GetChildIndex(const NodeID& parent, const NodeID& child) const {
  const AttributeNodeID* p = AsAttributeNode(parent);
  const AttributeNodeID* c = AsAttributeNode(child);
  if (!p || !c || GetParentNode(child) != parent) return -1;
  if (p->IsBranch()) return c->GetRow();
  const int32 index = c->GetCategory() >= kGeneralCategories ? c->GetCategory() - Shift() : c->GetCategory();
  // A branch the locale does not show has no place under the root.
  return GetNthChild(parent, index) == child ? index : -1;
}

DEFINE_IMPLEMENTATION(EyeDropperTreeViewAdapter, kEyeDropperTreeViewAdapterImpl)
