// The page area's utilities (on the utilities boss): the front layout view
// (118846), spreads under a point (11323) and their bounds (11354), the
// selection of a hit target (480). Main thread only.
#pragma once

#include "host/sdk/CNxUnknown.h"
#include "host/sdk/InterfacePtr.h"
#include "host/sdk/page/ILayoutUIUtils.h"
#include "host/sdk/page/ISelectionUtils.h"
#include "host/sdk/page/ISpreadUtils.h"

class LayoutUIUtils final : public CNxUnknown<ILayoutUIUtils> {
 public:
  using CNxUnknown::CNxUnknown;
  IControlView* QueryFrontView() const override;
  NxPoint WindowToPasteboard(IControlView* view, const NxPoint& windowPoint) const override;
  IDisplaySetting* QueryFrontViewDisplaySetting(const IDisplayPrefs* prefs) const override;
};

class SpreadUtils final : public CNxUnknown<ISpreadUtils> {
 public:
  using CNxUnknown::CNxUnknown;
  UIDRef GetSpreadAtPoint(IControlView* view, const NxPoint& point) const override;
};

class SpreadBoundsUtils final : public CNxUnknown<ISpreadBoundsUtils> {
 public:
  using CNxUnknown::CNxUnknown;
  NxRect GetPasteboardBounds(const UIDRef& spread) const override;
};

// A text range on the target makes a text selection (704), else a table
// cell (46614), else a page-item selection (11361).
class SelectionUtils final : public CNxUnknown<ISelectionUtils> {
 public:
  using CNxUnknown::CNxUnknown;
  INxUnknown* QuerySelectionOf(INxUnknown* hitTarget) const override;
};
