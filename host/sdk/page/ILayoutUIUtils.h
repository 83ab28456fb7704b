// ILayoutUIUtils (utilities, 118846): the front layout view and what belongs
// to it. Main thread only.
#pragma once

#include "host/sdk/HostInterfaceIDs.h"
#include "host/sdk/page/IControlView.h"
#include "host/sdk/page/IDisplayPrefs.h"

class ILayoutUIUtils : public INxUnknown {
 public:
  // The view of the front document's front window, AddRef'd; nil when none is open.
  virtual IControlView* QueryFrontView() const = 0;
  // A point of view's window in the view's pasteboard coordinates.
  virtual NxPoint WindowToPasteboard(IControlView* view, const NxPoint& windowPoint) const = 0;
  // The setting of prefs that the front view's display quality selects,
  // AddRef'd; nil without a front view.
  virtual IDisplaySetting* QueryFrontViewDisplaySetting(const IDisplayPrefs* prefs) const = 0;
};
