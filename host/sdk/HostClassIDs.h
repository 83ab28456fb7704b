// Class (boss) ids of the host. Published numbers as given; the stand-in's
// own classes live above kStandInIdBase (see HostInterfaceIDs.h).
#pragma once

#include "host/sdk/HostInterfaceIDs.h"

// The object made for each hit of the page hit test.
constexpr ClassID kHitTargetClass{485};

constexpr ClassID kSessionClass{kStandInIdBase + 1};
constexpr ClassID kApplicationClass{kStandInIdBase + 2};
// The session workspace; it also holds the session preferences.
constexpr ClassID kWorkspaceClass{kStandInIdBase + 3};
constexpr ClassID kDocumentClass{kStandInIdBase + 4};
constexpr ClassID kDocWorkspaceClass{kStandInIdBase + 5};
constexpr ClassID kUtilsClass{kStandInIdBase + 6};
// A plain holder of a class-id list (IClassIDListData), for callers that need one.
constexpr ClassID kClassIDListDataClass{kStandInIdBase + 7};
// A selection's graphic-attribute suite boss (386 and 495, scripted by tests),
// where graphic-state target suites are added.
constexpr ClassID kGraphicStateSuiteClass{kStandInIdBase + 8};
// A selected item that answers 382.
constexpr ClassID kGraphicItemClass{kStandInIdBase + 9};
