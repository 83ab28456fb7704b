/*
 * Turns a node hierarchy into a flat column of row widgets and keeps the selection beside it. A
 * rebuild drops the old rows, walks the adapter and records each new row with its node in fRows,
 * the list that refreshes look rows up in. Selection changes pass through one helper that redraws
 * and notifies as the caller asks.
 */
#include "host/app/ui/TreeView.h"

#include <algorithm>
#include <functional>

#include "host/app/ui/WidgetLayout.h"
#include "host/sdk/ISubject.h"
#include "host/sdk/InterfacePtr.h"
#include "host/sdk/widget/IPanelControlData.h"

namespace {
// More rows than any tree a person reads; an adapter that never ends stops here.
constexpr std::size_t kMaxRows = 10000;
}  // namespace

TreeViewNodeUpdate::~TreeViewNodeUpdate() = default;

void TreeViewNodeUpdate::DropRows() {
  InterfacePtr<IPanelControlData> panel(fBoss, kPanelControlDataInterfaceID);
  for (auto& [node, row] : fRows) {
    // Observers come off while the panel still holds the row; after RemoveWidget the pointer in
    // fRows may be dangling.
    WidgetLayouts::DetachObservers(row);
    if (panel) panel->RemoveWidget(row, kFalse);
  }
  fRows.clear();
}

void TreeViewNodeUpdate::RebuildTree(int32) {
  ++fRebuilds;
  DropRows();
  InterfacePtr<ITreeViewHierarchyAdapter> adapter(fBoss, kTreeViewHierarchyAdapterInterfaceID);
  InterfacePtr<ITreeViewWidgetMgr> manager(fBoss, kTreeViewWidgetMgrInterfaceID);
  InterfacePtr<IPanelControlData> panel(fBoss, kPanelControlDataInterfaceID);
  // The old rows are already gone here, so a boss lacking one of these ends up with an empty tree.
  if (!adapter || !manager || !panel) return;
  NxReal top = 0.0;
  // Walks depth first with one running top, so a node's row sits directly above those of its
  // children. With rows 20 high, A with child A1, then B, land at 0, 20 and 40.
  const std::function<void(const NodeID&)> addChildren = [&](const NodeID& parent) {
    const int32 count = adapter->GetNumChildren(parent);
    // The row limit is tested at each level, so reaching it ends the outer loops too.
    for (int32 i = 0; i < count && fRows.size() < kMaxRows; ++i) {
      const NodeID node = adapter->GetNthChild(parent, i);
      if (!node.IsValid()) continue;
      InterfacePtr<IControlView> row(manager->CreateWidgetForNode(node));
      if (row) {
        const NxRect f = row->GetFrame();
        row->SetFrame(NxRect(0.0, top, f.Width(), top + f.Height()), kFalse);
        top += f.Height();
        panel->AddWidget(row.get(), -1, kFalse);
        fRows.emplace_back(node, row.get());
        manager->ApplyNodeIDToWidget(node, row.get(), 0);
        WidgetLayouts::AttachObservers(row.get());
      }
      // Runs even when the manager made no row, so the children of such a node still appear.
      addChildren(node);
    }
  };
  addChildren(adapter->GetRootNode());
}

void TreeViewNodeUpdate::RefreshNode(const NodeID& node, int32, int32 message) {
  // A node without a row is ignored and not counted as a refresh.
  IControlView* row = RowOf(node);
  InterfacePtr<ITreeViewWidgetMgr> manager(fBoss, kTreeViewWidgetMgrInterfaceID);
  if (!row || !manager) return;
  ++fRefreshes;
  manager->ApplyNodeIDToWidget(node, row, message);
  row->Invalidate();
}

IControlView* TreeViewNodeUpdate::RowOf(const NodeID& node) const {
  for (const auto& [n, row] : fRows)
    if (n == node) return row;
  return nullptr;
}

void TreeViewSelection::ClearSelection(bool16 invalidate, bool16 notify) {
  fSelected.clear();
  Changed(invalidate, notify);
}

void TreeViewSelection::Select(const NodeID& node, bool16 invalidate, bool16 notify) {
  // Selecting a node twice neither duplicates it nor announces a change.
  if (!node.IsValid() || IsSelected(node)) return;
  fSelected.push_back(node);
  Changed(invalidate, notify);
}

bool16 TreeViewSelection::IsSelected(const NodeID& node) const {
  return std::any_of(fSelected.begin(), fSelected.end(), [&](const NodeID& n) { return n == node; }) ? kTrue
                                                                                                     : kFalse;
}

void TreeViewSelection::Changed(bool16 invalidate, bool16 notify) {
  if (invalidate) {
    InterfacePtr<IControlView> view(fBoss, kControlViewInterfaceID);
    if (view) view->Invalidate();
  }
  if (!notify) return;
  InterfacePtr<ISubject> subject(fBoss, kSubjectInterfaceID);
  // Sent after fSelected has been updated, so observers that ask the selection see the new state.
  if (subject) subject->Change(kTreeSelectionChangedMessage, kTreeSelectionProtocol, this);
}

void TreeViews::RebuildAll(IControlView* root) {
  InterfacePtr<ITreeViewNodeUpdate> tree(root, kTreeViewNodeUpdateInterfaceID);
  if (tree) tree->RebuildTree(0);
  InterfacePtr<IPanelControlData> panel(root, kPanelControlDataInterfaceID);
  // The search stops at a tree and does not go down into its rows, which RebuildTree has just
  // made.
  for (int32 i = 0; panel && !tree && i < panel->Length(); ++i) RebuildAll(panel->GetWidget(i));
}
