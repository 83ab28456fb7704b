// ColorThemeToolMouseWatcher: the host's rollover highlight with the colour
// theme tool's two decisions: the item under the pointer is the one a pick
// would sample, and it is highlighted only where a click would pick (pick
// mode, or apply mode with Alt held), never while Cmd/Ctrl is held nor on
// an item kept out of sampling. On the tool's boss under
// kColorThemeToolMouseWatcherInterfaceID. Main thread only.
#pragma once

#include "host/sdk/tool/PageItemRolloverMouseWatcher.h"

class ColorThemeToolMouseWatcher : public PageItemRolloverMouseWatcher {
 public:
  using PageItemRolloverMouseWatcher::PageItemRolloverMouseWatcher;
  UIDRef GetItemUnderPoint(IControlView* view, const NxPoint& point) override;
  bool16 WantsRollover() override;
};
