/*
 * Turns marquee calls and update requests into entries in ToolRecords; nothing is drawn or updated
 * here.
 */
#include "host/app/tools/ToolUtils.h"

#include "host/app/tools/ToolRecords.h"

void MarqueeUtils::DrawMarquee(IControlView* view, const NxRect& rect, bool16 draw) const {
  ToolRecords::Marquees().push_back({view, rect, draw});
}

void ApplicationUpdate::UpdateApplication() { ++ToolRecords::ApplicationUpdates(); }
