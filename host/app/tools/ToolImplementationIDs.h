// Implementation ids of the host's tool area (host only: no module names
// them), in the area's range kStandInIdBase + 0x1600 .. + 0x16FF.
#pragma once

#include "host/sdk/HostImplementationIDs.h"
#include "host/sdk/tool/ToolIDs.h"

// DefineToolClasses registers each of these ids with its C++ type. A new id must be unused across
// the whole range, where the toolbox test already takes 0x16F0.
constexpr ImplementationID kToolManagerImpl{kStandInIdBase + 0x1641};
constexpr ImplementationID kTrackerFactoryImpl{kStandInIdBase + 0x1642};
constexpr ImplementationID kEventDispatcherImpl{kStandInIdBase + 0x1643};
constexpr ImplementationID kApplicationUpdateImpl{kStandInIdBase + 0x1644};
constexpr ImplementationID kKeyRoutingUtilsImpl{kStandInIdBase + 0x1645};
constexpr ImplementationID kCursorDrawingUtilsImpl{kStandInIdBase + 0x1646};
constexpr ImplementationID kMarqueeUtilsImpl{kStandInIdBase + 0x1647};
constexpr ImplementationID kActiveContextImpl{kStandInIdBase + 0x1648};
// This and the next three make up the host's own tool: the tool and its cursor provider share one
// boss, while the tracker and the tracker register each have their own.
constexpr ImplementationID kHostToolImpl{kStandInIdBase + 0x1649};
constexpr ImplementationID kHostToolTrackerImpl{kStandInIdBase + 0x164A};
constexpr ImplementationID kHostToolCursorProviderImpl{kStandInIdBase + 0x164B};
constexpr ImplementationID kHostToolTrackerRegisterImpl{kStandInIdBase + 0x164C};
constexpr ImplementationID kCursorDrawingPortImpl{kStandInIdBase + 0x164D};
