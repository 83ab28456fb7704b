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

// The plug-in id under which the host registers its own implementations.
constexpr PluginID kHostPluginID{kStandInIdBase + 1};
