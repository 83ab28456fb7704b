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
// A persistent object: where it lives, and the notice of a coming change.
constexpr NxIID kPersistInterfaceID{257};
// A selection suite's boss: the selection (386), its items (495); on an item: 382.
constexpr NxIID kSelectionTargetInterfaceID{386};
constexpr NxIID kSelectionItemListInterfaceID{495};
constexpr NxIID kGraphicItemTestInterfaceID{382};
// The data of the graphic-state commands.
constexpr NxIID kApplyGfxStateAttrsCmdDataInterfaceID{28206};
constexpr NxIID kApplyAttributeUIDCmdDataInterfaceID{28228};
constexpr NxIID kGfxStateTargetCmdDataInterfaceID{28212};
constexpr NxIID kGraphicApplyUtilsInterfaceID{5850};
// On the session: the usage reporter.
constexpr NxIID kUsageReporterInterfaceID{91163};

constexpr NxIID kSessionInterfaceID{kStandInIdBase + 1};
constexpr NxIID kApplicationInterfaceID{kStandInIdBase + 2};
constexpr NxIID kWorkspaceInterfaceID{kStandInIdBase + 3};
constexpr NxIID kDocumentInterfaceID{kStandInIdBase + 4};
constexpr NxIID kDocumentListInterfaceID{kStandInIdBase + 5};
constexpr NxIID kCommandInterfaceID{kStandInIdBase + 6};
constexpr NxIID kCommandSequenceInterfaceID{kStandInIdBase + 7};
constexpr NxIID kClassIDListDataInterfaceID{kStandInIdBase + 8};
constexpr NxIID kResourceAccessInterfaceID{kStandInIdBase + 9};
// On a workspace: its database's graphic-state defaults.
constexpr NxIID kGraphicStateDataInterfaceID{kStandInIdBase + 10};
