// IPanelControlData (on a panel widget): the widgets it holds, in order.
// The panel keeps a reference to each child until it is removed or the panel
// goes. Main thread only.
#pragma once

#include "host/sdk/page/IControlView.h"
#include "host/sdk/widget/WidgetIDs.h"

class IPanelControlData : public INxUnknown {
 public:
  static constexpr int32 kMaxSearchDepth = 9999;

  virtual int32 Length() const = 0;
  // Not AddRef'd; nil outside 0 .. Length() - 1.
  virtual IControlView* GetWidget(int32 index) const = 0;
  // The first widget with the id, searched breadth-first through the panels
  // below this one to depth levels (1: the children only). Not AddRef'd;
  // nil when none.
  virtual IControlView* FindWidget(const WidgetID& id, int32 depth = kMaxSearchDepth) const = 0;
  // Adds at position (-1 or past the end: at the end) and keeps a reference;
  // the widget's parent becomes this panel.
  virtual void AddWidget(IControlView* widget, int32 position = -1, bool16 invalidate = kTrue) = 0;
  // Removes and releases; false when it is not a child.
  virtual bool16 RemoveWidget(IControlView* widget, bool16 invalidate = kTrue) = 0;
  virtual void ReleaseAll(bool16 invalidate = kTrue) = 0;
  virtual int32 GetIndex(const IControlView* widget) const = 0;
};
