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

// The page, views and hit testing.
constexpr ClassID kSetCurrentSpreadCmdClass{1291};
// The hit classes: text, a page item, a table cell; each is also the class of
// the concrete selection that acts on such a hit.
constexpr ClassID kTextTargetClass{704};
constexpr ClassID kLayoutTargetClass{11361};
constexpr ClassID kTableTargetClass{46614};
// A graphic anchored in a text.
constexpr ClassID kInlineClass{754};
// The hit-test filters (see host/app/page/HitFilterTable.h).
constexpr ClassID kHitFilterPickup1Class{118914};
constexpr ClassID kHitFilterApply1Class{118909};
constexpr ClassID kHitFilterPickup2Class{118912};
constexpr ClassID kHitFilterApply2Class{118913};
constexpr ClassID kHitFilterPickup3Class{118916};
constexpr ClassID kHitFilterApply3Class{118915};
constexpr ClassID kHitFilterTableClass{66864};
constexpr ClassID kHitFilterImagePickupClass{118944};
constexpr ClassID kHitFilterImageApplyClass{118943};
constexpr ClassID kHitFilterGraphicPickupClass{118945};
constexpr ClassID kHitFilterGraphicApplyClass{118908};
constexpr ClassID kSpreadClass{kStandInIdBase + 0x1000};
constexpr ClassID kGraphicFrameClass{kStandInIdBase + 0x1001};
constexpr ClassID kTextFrameClass{kStandInIdBase + 0x1002};
constexpr ClassID kTextModelClass{kStandInIdBase + 0x1003};
constexpr ClassID kTableFrameClass{kStandInIdBase + 0x1004};
constexpr ClassID kGroupClass{kStandInIdBase + 0x1005};
constexpr ClassID kImageItemClass{kStandInIdBase + 0x1006};
constexpr ClassID kLayoutViewClass{kStandInIdBase + 0x1007};
constexpr ClassID kLayoutWindowClass{kStandInIdBase + 0x1008};
// Where the modules' selection suites are added.
constexpr ClassID kAbstractSelectionSuiteClass{kStandInIdBase + 0x1009};
constexpr ClassID kNonMarkingViewPortClass{kStandInIdBase + 0x100A};
constexpr ClassID kDisplaySettingClass{kStandInIdBase + 0x100B};
