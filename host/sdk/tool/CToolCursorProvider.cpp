/*
 * Chooses a cursor by position: the base provider gives the arrow everywhere, the tool provider
 * only outside the view's frame.
 */
#include "host/sdk/tool/CToolCursorProvider.h"

#include "host/sdk/HostImplementationIDs.h"
#include "host/sdk/page/IControlView.h"

CursorSpec ArrowCursor() { return CursorSpec(kArrowCursorID, kHostPluginID); }

CursorSpec CCursorProvider::GetCursor(IControlView*, const tagPOINT&, uint32) { return ArrowCursor(); }

CursorSpec CToolCursorProvider::GetCursor(IControlView* view, const tagPOINT& windowPoint, uint32) {
  // The window point is compared with the frame as it stands, without conversion.
  if (!view || !view->GetFrame().Contains(NxPoint(windowPoint.x, windowPoint.y))) return ArrowCursor();
  return CursorSpec(kToolDecidesCursorID, kHostPluginID);
}
