/*
 * Describes a two-level tree to the tree view, in which a row's number is also its index under the
 * root. The count is fixed in the constructor, so the tree keeps its shape when the themes change,
 * and users of a row's number must check it against the present count.
 */
#include "colortheme/ColorThemeToolPopupPanelTreeViewAdapter.h"

#include "colortheme/ColorThemePanelIDs.h"
#include "colortheme/IColorThemeAppData.h"
#include "plugin/ImplementationRegistration.h"

namespace {

bool IsRoot(const NodeID& node) {
  const IntNodeID* n = NodeCast<IntNodeID>(node);
  return n && n->Get() == ColorThemeToolPopupPanelTreeViewAdapter::kRootValue;
}

}  // namespace

ColorThemeToolPopupPanelTreeViewAdapter::ColorThemeToolPopupPanelTreeViewAdapter(INxUnknown* boss)
    : CNxUnknown<ITreeViewHierarchyAdapter>(boss) {
  InterfacePtr<IColorThemeAppData> state = QueryColorThemeAppData();
  fRowCount = state ? static_cast<int32>(state->GetThemeCount()) : 0;
}

NodeID ColorThemeToolPopupPanelTreeViewAdapter::GetParentNode(const NodeID& node) const {
  // A node that is not the root is taken for a row, without checking its number.
  return IsRoot(node) ? kInvalidNodeID : GetRootNode();
}

int32 ColorThemeToolPopupPanelTreeViewAdapter::GetNumChildren(const NodeID& node) const {
  return IsRoot(node) ? fRowCount : 0;
}

NodeID ColorThemeToolPopupPanelTreeViewAdapter::GetNthChild(const NodeID& parent, const int32& nth) const {
  // With 4 rows, nth 0 to 3 give nodes 0 to 3, and 4 gives kInvalidNodeID.
  if (!IsRoot(parent) || nth < 0 || nth >= fRowCount) return kInvalidNodeID;
  return IntNodeID::Create(nth);
}

int32 ColorThemeToolPopupPanelTreeViewAdapter::GetChildIndex(const NodeID&, const NodeID& child) const {
  const IntNodeID* n = NodeCast<IntNodeID>(child);
  // No search is needed, since number and index are the same; a node of another type gives -1.
  return n ? n->Get() : -1;
}

DEFINE_IMPLEMENTATION(ColorThemeToolPopupPanelTreeViewAdapter, kColorThemeToolPopupPanelTreeViewAdapterImpl)
