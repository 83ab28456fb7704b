// IControlView: a view on screen: its frame and the conversions between the
// pasteboard (the coordinates page items live in), the view's window and the
// screen (global coordinates). A layout view also answers the hit test
// (118801), its view data (118796) and its scale (1554). Main thread only.
#pragma once

#include "host/sdk/HostInterfaceIDs.h"
#include "host/sdk/INxUnknown.h"
#include "host/sdk/NxMatrix.h"
#include "host/sdk/NxRect.h"

class IControlView : public INxUnknown {
 public:
  // The view's rectangle in its window's coordinates.
  virtual NxRect GetFrame() const = 0;
  // Pasteboard to window (zoom and scroll of a layout view).
  virtual NxMatrix GetPasteboardToWindowMatrix() const = 0;
  // Window to screen (where the window lies).
  virtual NxMatrix GetWindowToGlobalMatrix() const = 0;

  NxPoint PasteboardToWindow(const NxPoint& p) const { return GetPasteboardToWindowMatrix().Transform(p); }
  NxPoint WindowToPasteboard(const NxPoint& p) const {
    return GetPasteboardToWindowMatrix().Inverse().Transform(p);
  }
  NxPoint WindowToGlobal(const NxPoint& p) const { return GetWindowToGlobalMatrix().Transform(p); }
  NxPoint GlobalToWindow(const NxPoint& p) const { return GetWindowToGlobalMatrix().Inverse().Transform(p); }
  NxPoint GlobalToPasteboard(const NxPoint& p) const { return WindowToPasteboard(GlobalToWindow(p)); }
};
