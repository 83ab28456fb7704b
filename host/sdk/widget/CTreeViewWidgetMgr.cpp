/*
 * Stores a node id in a row widget and reads the tree's width from the view on its own boss,
 * releasing each interface it queried.
 */
#include "host/sdk/widget/ITreeView.h"

bool16 CTreeViewWidgetMgr::ApplyNodeIDToWidget(const NodeID& node, IControlView* widget, int32) const {
  ITreeNodeIDData* data = widget ? static_cast<ITreeNodeIDData*>(widget->QueryInterface(kTreeNodeIDDataInterfaceID)) : nullptr;
  // A nil widget and one without node data both end here.
  if (!data) return kFalse;
  data->Set(node);
  data->Release();
  return kTrue;
}

NxReal CTreeViewWidgetMgr::GetTreeViewWidth() const {
  auto* view = static_cast<IControlView*>(fBoss->QueryInterface(kControlViewInterfaceID));
  if (!view) return 0;
  const NxReal width = view->GetFrame().Width();
  view->Release();
  return width;
}
