// The keyboard's modifier keys now (not as an event saw them). The host
// updates them from every input event before it dispatches it. Main thread.
#pragma once

#include "host/sdk/HostSdkApi.h"
#include "host/sdk/NxTypes.h"

HOST_SDK_API bool16 IsShiftKeyPressed();
HOST_SDK_API bool16 IsOptionAltKeyPressed();
HOST_SDK_API bool16 IsCommandKeyPressed();
