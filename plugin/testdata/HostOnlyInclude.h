// See HostOnlyInclude.cpp. Never compiled.
#pragma once

#include "host/app/core/StandInHost.h"
#include "host/sdk/NxTypes.h"
