// Class (boss) ids of the host. Published numbers as given; the stand-in's
// own classes live above kStandInIdBase (see HostInterfaceIDs.h).
#pragma once

#include "host/sdk/HostInterfaceIDs.h"

// The object made for each hit of the page hit test.
constexpr ClassID kHitTargetClass{485};
// The graphic-state commands: a list of attributes, one UID attribute.
constexpr ClassID kApplyGfxStateAttrsCmdClass{28234};
constexpr ClassID kApplyAttributeUIDCmdClass{28239};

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
// An observer that records what it hears, for tests (host/app/core/ChangeRecorder.h).
constexpr ClassID kChangeRecorderClass{kStandInIdBase + 0x1213};
