// Host window utilities. Main thread only.
#pragma once

#include "host/sdk/HostSdkApi.h"
#include "host/sdk/INxUnknown.h"

namespace kw_utils {
// The window of the popup open now (a menu or popup list), not AddRef'd; nil
// when none is open.
HOST_SDK_API INxUnknown* GetOpenPopupWindow();
}  // namespace kw_utils
