// Interface ids of the host. Numbers the module relies on are the host's
// published ones; ids of host interfaces that the module never names by
// number are the stand-in's own and live above kStandInIdBase, a range the
// module's ids (0xBA01..0xBAFD, 0x50F.., 0xF58..) and the published ids never reach.
#pragma once

#include "host/sdk/IDType.h"

constexpr uint32 kStandInIdBase = 0x01000000;

constexpr NxIID kImplementationRegistryInterfaceID{260};
constexpr NxIID kSubjectInterfaceID{281};
constexpr NxIID kObserverInterfaceID{282};
// Asked of any implementation, answers the boss itself.
constexpr NxIID kNxUnknownInterfaceID{306};

constexpr NxIID kSessionInterfaceID{kStandInIdBase + 1};
constexpr NxIID kApplicationInterfaceID{kStandInIdBase + 2};
constexpr NxIID kWorkspaceInterfaceID{kStandInIdBase + 3};
constexpr NxIID kDocumentInterfaceID{kStandInIdBase + 4};
constexpr NxIID kDocumentListInterfaceID{kStandInIdBase + 5};
constexpr NxIID kCommandInterfaceID{kStandInIdBase + 6};
constexpr NxIID kCommandSequenceInterfaceID{kStandInIdBase + 7};
constexpr NxIID kClassIDListDataInterfaceID{kStandInIdBase + 8};
constexpr NxIID kResourceAccessInterfaceID{kStandInIdBase + 9};
