// The host's tree view (kTreeViewWidgetClass): its rows are the children of
// its panel, one per node below the root (every branch open), made and filled
// by the boss's widget manager from the boss's hierarchy adapter, stacked top
// to bottom. Rebuilding drops every row and makes them again; refreshing a
// node fills its row again. The selection is a set of nodes. Main thread only.
#pragma once

#include <utility>
#include <vector>

#include "host/sdk/CNxUnknown.h"
#include "host/sdk/widget/ITreeView.h"

class TreeViewNodeUpdate final : public CNxUnknown<ITreeViewNodeUpdate> {
 public:
  using CNxUnknown::CNxUnknown;
  ~TreeViewNodeUpdate() override;

  void RebuildTree(int32 flags = 0) override;
  void RefreshNode(const NodeID& node, int32 flags = 0, int32 message = 0) override;
  void NotifyCancel(int32 = 0) override { ++fCancels; }

  // Host side.
  // The row of a node (not AddRef'd); nil when the node has none.
  IControlView* RowOf(const NodeID& node) const;
  const std::vector<std::pair<NodeID, IControlView*>>& Rows() const { return fRows; }
  int32 RebuildCount() const { return fRebuilds; }
  int32 RefreshCount() const { return fRefreshes; }
  int32 CancelCount() const { return fCancels; }

 private:
  void DropRows();
  std::vector<std::pair<NodeID, IControlView*>> fRows;  // the panel holds the rows
  int32 fRebuilds = 0;
  int32 fRefreshes = 0;
  int32 fCancels = 0;
};

class TreeViewSelection final : public CNxUnknown<ITreeViewSelection> {
 public:
  using CNxUnknown::CNxUnknown;
  void ClearSelection(bool16 invalidate = kTrue, bool16 notify = kTrue) override;
  void Select(const NodeID& node, bool16 invalidate = kTrue, bool16 notify = kTrue) override;
  bool16 IsSelected(const NodeID& node) const override;
  int32 GetSelectionCount() const override { return static_cast<int32>(fSelected.size()); }

 private:
  void Changed(bool16 invalidate, bool16 notify);
  std::vector<NodeID> fSelected;
};

class TreeViews {
 public:
  // Rebuilds every tree in the widget tree of root (a dialog or popup opening).
  static void RebuildAll(IControlView* root);
};
