// IMarqueeUtils (utilities, 1664): the dashed rectangle of a drag across a
// view. Drawing the same rectangle again with draw kFalse erases it.
// Main thread only.
#pragma once

#include "host/sdk/INxUnknown.h"
#include "host/sdk/NxRect.h"
#include "host/sdk/tool/ToolIDs.h"

class IControlView;

class IMarqueeUtils : public INxUnknown {
 public:
  // rect in the view's pasteboard coordinates.
  virtual void DrawMarquee(IControlView* view, const NxRect& rect, bool16 draw) const = 0;
};
