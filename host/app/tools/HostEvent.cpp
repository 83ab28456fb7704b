/*
 * Fixes an event's position in window and global coordinates when it is made; without a view, the
 * global point simply equals the window point.
 */
#include "host/app/tools/HostEvent.h"

#include <cmath>

#include "host/sdk/page/IControlView.h"

HostEvent::HostEvent(int32 type, IControlView* view, const tagPOINT& windowPoint, uint32 modifiers, VirtualKey key)
    : fType(type), fView(view), fWindow(windowPoint), fGlobal(windowPoint), fModifiers(modifiers), fKey(key) {
  if (view) {
    const NxPoint global = view->WindowToGlobal(NxPoint(windowPoint.x, windowPoint.y));
    fGlobal = {static_cast<LONG>(std::lround(global.x)), static_cast<LONG>(std::lround(global.y))};
  }
}
