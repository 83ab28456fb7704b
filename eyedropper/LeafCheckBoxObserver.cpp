/*
 * Carries a click on a group row into the working filter of the row's category, then refreshes the
 * branch row above it. A node that is not a leaf, or a category without a working filter, ends the
 * call with nothing changed.
 */
#include "eyedropper/LeafCheckBoxObserver.h"

#include "eyedropper/AttrGroupDialogController.h"
#include "eyedropper/AttributeNodeID.h"
#include "eyedropper/AttributeTreeEdits.h"
#include "eyedropper/EyeDropperIDs.h"
#include "plugin/ImplementationRegistration.h"

void LeafCheckBoxObserver::Apply(AttrGroupDialogController& controller, const NodeID& node, const ClassID& change) {
  const AttributeNodeID* leaf = AsAttributeNode(node);
  if (!leaf || !leaf->IsLeaf()) return;
  auto filter = controller.QueryWorkingFilter(leaf->GetCategory());
  if (!filter) return;
  // Any message other than kTriStateCheckedMessage counts as unchecking.
  AttributeTreeEdits::ApplyLeafChange(filter.get(), leaf->GetGroupID(), change == kTriStateCheckedMessage);
  if (auto tree = QueryTree()) tree->RefreshNode(AttributeNodeID::Branch(leaf->GetCategory()), 0, 0);
}

DEFINE_IMPLEMENTATION(LeafCheckBoxObserver, kLeafCheckBoxObserverImpl)
