// Implementation ids of the stand-in host's own implementations, above
// kStandInIdBase (see HostInterfaceIDs.h). Resource files name them when a
// module class carries a host implementation (a subject, for instance).
#pragma once

#include "host/sdk/HostInterfaceIDs.h"

constexpr ImplementationID kSessionImpl{kStandInIdBase + 1};
constexpr ImplementationID kImplementationRegistryImpl{kStandInIdBase + 2};
constexpr ImplementationID kApplicationImpl{kStandInIdBase + 3};
constexpr ImplementationID kWorkspaceImpl{kStandInIdBase + 4};
constexpr ImplementationID kSubjectImpl{kStandInIdBase + 5};
constexpr ImplementationID kDocumentImpl{kStandInIdBase + 6};
constexpr ImplementationID kDocumentListImpl{kStandInIdBase + 7};
constexpr ImplementationID kClassIDListDataImpl{kStandInIdBase + 8};
constexpr ImplementationID kSelectionTargetImpl{kStandInIdBase + 9};
constexpr ImplementationID kSelectionItemListImpl{kStandInIdBase + 10};
constexpr ImplementationID kGraphicItemTestImpl{kStandInIdBase + 11};
constexpr ImplementationID kGraphicStateDataImpl{kStandInIdBase + 12};
constexpr ImplementationID kGraphicApplyUtilsImpl{kStandInIdBase + 13};
constexpr ImplementationID kApplyGfxStateAttrsCmdImpl{kStandInIdBase + 14};
constexpr ImplementationID kApplyGfxStateAttrsCmdDataImpl{kStandInIdBase + 15};
constexpr ImplementationID kApplyAttributeUIDCmdImpl{kStandInIdBase + 16};
constexpr ImplementationID kApplyAttributeUIDCmdDataImpl{kStandInIdBase + 17};
constexpr ImplementationID kGfxStateTargetCmdDataImpl{kStandInIdBase + 18};
constexpr ImplementationID kPersistObjectImpl{kStandInIdBase + 19};
constexpr ImplementationID kUsageReporterImpl{kStandInIdBase + 0x1200};
constexpr ImplementationID kDialogMgrImpl{kStandInIdBase + 0x1301};
constexpr ImplementationID kExtensionEventServiceImpl{kStandInIdBase + 0x1302};

// The plug-in id under which the host registers its own implementations.
constexpr PluginID kHostPluginID{kStandInIdBase + 1};
