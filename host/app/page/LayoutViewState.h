// LayoutViewState (host only, kLayoutViewStateImpl): what a layout view is:
// its document, current spread, zoom, scroll, frame and window, and the
// display quality. The view's module-facing interfaces (ControlView,
// LayoutViewData, ViewScale, WidgetParent, LayoutHitTest) read it; the host
// changes it through LayoutView. The view holds its window (a reference of its
// own) and not its document: closing a document closes its views first.
#pragma once

#include "host/sdk/CNxUnknown.h"
#include "host/sdk/HostInterfaceIDs.h"
#include "host/sdk/IDataBase.h"
#include "host/sdk/InterfacePtr.h"
#include "host/sdk/NxMatrix.h"
#include "host/sdk/NxRect.h"
#include "host/sdk/UID.h"

class LayoutViewState final : public CNxUnknown<INxUnknown> {
 public:
  explicit LayoutViewState(INxUnknown* boss) : CNxUnknown<INxUnknown>(boss) {}

  // Pasteboard to window: (p - scroll) * scale.
  NxMatrix PasteboardToWindow() const { return {scale, 0.0, 0.0, scale, -scroll.x * scale, -scroll.y * scale}; }

  IDataBase* db = nullptr;
  UID currentSpread = kInvalidUID;
  NxReal scale = 1.0;
  NxPoint scroll;
  NxRect frame{0.0, 0.0, 800.0, 600.0};
  NxPoint windowOrigin;
  int32 displayQuality = 1;
  InterfacePtr<INxUnknown> window;
};

// The view's LayoutViewState, not AddRef'd; nil for anything but a layout view.
LayoutViewState* LayoutViewStateOf(INxUnknown* view);
