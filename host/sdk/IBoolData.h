// IBoolData: one bool16 value carried by an object under the interface id a
// plug-in gives it (the last-dropper record on the session workspace, for
// instance). The interface is the widget area's; this header names it for
// code outside widgets. Main thread only.
#pragma once

#include "host/sdk/widget/IWidgetData.h"
#include "host/sdk/widget/WidgetIDs.h"
