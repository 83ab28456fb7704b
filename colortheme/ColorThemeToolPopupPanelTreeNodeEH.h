// ColorThemeToolPopupPanelTreeNodeEH: a click on a row of the popup list
// makes its theme the active one and closes the list. A row past the stored
// themes only closes it. Main thread only.
#pragma once

#include "host/sdk/widget/IEventHandler.h"

class ColorThemeToolPopupPanelTreeNodeEH : public TreeNodeEventHandler {
 public:
  explicit ColorThemeToolPopupPanelTreeNodeEH(INxUnknown* boss) : TreeNodeEventHandler(boss) {}
  bool16 LButtonDn(IEvent* event) override;
};
