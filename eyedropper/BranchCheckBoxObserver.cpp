/*
 * Applies a change of a category's check box to the controller's working filter, then refreshes
 * the category's rows in the tree.
 */
#include "eyedropper/BranchCheckBoxObserver.h"

#include "eyedropper/AttrGroupDialogController.h"
#include "eyedropper/AttributeNodeID.h"
#include "eyedropper/AttributeTreeEdits.h"
#include "eyedropper/EyeDropperIDs.h"
#include "plugin/ImplementationRegistration.h"

void BranchCheckBoxObserver::Apply(AttrGroupDialogController& controller, const NodeID& node, const ClassID& change) {
  const AttributeNodeID* branch = AsAttributeNode(node);
  // AsAttributeNode also accepts the root and leaves, which must not change a whole category here.
  if (!branch || !branch->IsBranch()) return;
  if (auto filter = controller.QueryWorkingFilter(branch->GetCategory()))
    AttributeTreeEdits::ApplyBranchChange(filter.get(), branch->GetCategory(), change);

  auto tree = QueryTree();
  InterfacePtr<ITreeViewHierarchyAdapter> adapter(tree.get(), kTreeViewHierarchyAdapterInterfaceID);
  if (!tree || !adapter) return;
  // Children go from last to first, 2, 1, 0 for three of them, and the branch follows; without
  // children only the branch is refreshed.
  for (int32 i = adapter->GetNumChildren(node) - 1; i >= 0; --i) tree->RefreshNode(adapter->GetNthChild(node, i), 0, 0);
  tree->RefreshNode(node, 0, 0);
}

DEFINE_IMPLEMENTATION(BranchCheckBoxObserver, kBranchCheckBoxObserverImpl)
