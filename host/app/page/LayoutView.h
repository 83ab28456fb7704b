// Layout views: a document shown in a window at a zoom and scroll, with a
// current spread. The application keeps the open views (LayoutViewList); the
// newest view of the front document is the front view. Closing a document
// closes its views. The setters are the host's (and tests'); the module reads
// views through IControlView, ILayoutViewData, IViewScale, IWidgetParent and
// ILayoutHitTest. Main thread only.
#pragma once

#include "host/sdk/IDocument.h"
#include "host/sdk/InterfacePtr.h"
#include "host/sdk/page/IControlView.h"

class LayoutView {
 public:
  // A new view of the document (frame 0, 0, 800, 600; scale 1; no scroll;
  // the first spread current), now the front view; nil for nil.
  static InterfacePtr<IControlView> Open(IDocument* document);
  static void Close(IControlView* view);
  // Nil when no view is open.
  static InterfacePtr<IControlView> QueryFrontView();
  static void BringToFront(IControlView* view);

  // Window = (pasteboard - scroll) * scale; the window's screen origin.
  static void SetScale(IControlView* view, NxReal scale);
  static void SetScroll(IControlView* view, const NxPoint& scroll);
  static void SetFrame(IControlView* view, const NxRect& frame);
  static void SetWindowOrigin(IControlView* view, const NxPoint& globalOrigin);
  // Directly, without the command; false for a UID that is no spread of the view's document.
  static bool SetCurrentSpread(IControlView* view, UID spread);
  // The value the view's window answers under 71937 (0 at first).
  static void SetWindowFlag(IControlView* view, int32 value);
  // The display quality (0 fast, 1 typical, 2 high) the view is set to (1 at first).
  static void SetDisplayQuality(IControlView* view, int32 quality);
  static int32 GetDisplayQuality(IControlView* view);
};
