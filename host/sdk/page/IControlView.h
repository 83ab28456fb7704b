// IControlView: a view on screen: its frame and the conversions between the
// pasteboard (the coordinates page items live in), the view's window and the
// screen (global coordinates). A layout view also answers the hit test
// (118801), its view data (118796) and its scale (1554). A widget's view
// also has an id, a frame in its parent's coordinates, visibility, enabling,
// a frame binding, and draws itself into a view port. Main thread only.
#pragma once

#include "host/sdk/HostInterfaceIDs.h"
#include "host/sdk/INxUnknown.h"
#include "host/sdk/NxMatrix.h"
#include "host/sdk/NxRect.h"
#include "win32/WinTypes.h"

class IViewPort;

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

  // Widget operations. A frame set with invalidate kTrue asks for a redraw.
  virtual void SetFrame(const NxRect& frame, bool16 invalidate = kTrue) = 0;
  virtual WidgetID GetWidgetID() const = 0;
  virtual void SetWidgetID(const WidgetID& id) = 0;
  virtual void Show(bool16 doShow = kTrue) = 0;
  virtual void Hide() = 0;
  // Non-zero while shown; a hidden parent hides its children too.
  virtual int32 GetVisibleState() const = 0;
  bool16 IsVisible() const { return GetVisibleState() != 0 ? kTrue : kFalse; }
  virtual void Enable(bool16 doEnable = kTrue, bool16 invalidate = kTrue) = 0;
  virtual void Disable(bool16 invalidate = kTrue) = 0;
  virtual bool16 IsEnabled() const = 0;
  // Asks for a redraw of the whole view (a nil area) or of an area in local coordinates.
  virtual void Invalidate(const NxRect* area = nullptr) = 0;
  // How the frame follows its parent's resizes (bit flags of the host).
  virtual void SetFrameBinding(int32 binding) = 0;
  virtual int32 GetFrameBinding() const = 0;
  // Readies a widget made in code: its id, a frame (kZeroRect keeps the one it
  // has), the resource it came from.
  virtual void Init(const WidgetID& id, const NxRect& frame, uint32 rsrcID) = 0;
  // Draws the view and what it holds into the view port; clip (may be nil) in
  // the view port's coordinates.
  virtual void Draw(IViewPort* viewPort, HRGN clip) = 0;

  // The panel that holds the view (nil for a root); not AddRef'd. The host's
  // panels set it when they add or remove the view.
  virtual IControlView* GetParentView() const = 0;
  virtual void SetParentView(IControlView* parent) = 0;

  // The frame moved to (0, 0): where the view draws.
  NxRect GetLocalFrame() const {
    const NxRect f = GetFrame();
    return NxRect(0.0, 0.0, f.Width(), f.Height());
  }
};

