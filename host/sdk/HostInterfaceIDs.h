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
// One bool16 carried by an object (IBoolData), under this id or one a plug-in gives.
constexpr NxIID kBoolDataInterfaceID{4099};
// On the session: the usage reporter.
constexpr NxIID kUsageReporterInterfaceID{91163};

constexpr NxIID kSessionInterfaceID{kStandInIdBase + 1};
constexpr NxIID kApplicationInterfaceID{kStandInIdBase + 2};
// Published numbers: the module names these two by number.
constexpr NxIID kWorkspaceInterfaceID{8705};
constexpr NxIID kDocumentInterfaceID{3586};
constexpr NxIID kDocumentListInterfaceID{kStandInIdBase + 5};
constexpr NxIID kCommandInterfaceID{kStandInIdBase + 6};
constexpr NxIID kCommandSequenceInterfaceID{kStandInIdBase + 7};
constexpr NxIID kClassIDListDataInterfaceID{kStandInIdBase + 8};
constexpr NxIID kResourceAccessInterfaceID{kStandInIdBase + 9};
// On a workspace: its database's graphic-state defaults.
constexpr NxIID kGraphicStateDataInterfaceID{kStandInIdBase + 10};

// The page, views and hit testing.
constexpr NxIID kControlViewInterfaceID{1537};
constexpr NxIID kViewScaleInterfaceID{1554};
constexpr NxIID kScreenResolutionInterfaceID{324};
constexpr NxIID kDisplayPrefsInterfaceID{456};
constexpr NxIID kDisplaySettingInterfaceID{458};
constexpr NxIID kViewFlagInterfaceID{71937};
constexpr NxIID kLayoutHitTestInterfaceID{118801};
constexpr NxIID kLayoutViewDataInterfaceID{118796};
constexpr NxIID kLayoutUIUtilsInterfaceID{118846};
constexpr NxIID kSpreadInterfaceID{5122};
constexpr NxIID kSpreadUtilsInterfaceID{11323};
constexpr NxIID kSpreadBoundsUtilsInterfaceID{11354};
constexpr NxIID kSetCurrentSpreadCmdDataInterfaceID{4101};
constexpr NxIID kItemHierarchyInterfaceID{11268};
constexpr NxIID kHitItemInterfaceID{5832};
constexpr NxIID kGraphicItemInterfaceID{28162};
constexpr NxIID kTableFrameInterfaceID{46638};
constexpr NxIID kTextContainerInterfaceID{5837};
constexpr NxIID kTextFrameInterfaceID{45825};
constexpr NxIID kHitFrameRefInterfaceID{45835};
constexpr NxIID kItemContentInterfaceID{5898};
constexpr NxIID kItemPaintInterfaceID{5664};
constexpr NxIID kImageItemInterfaceID{11271};
constexpr NxIID kImageDataInterfaceID{5834};
constexpr NxIID kTextModelInterfaceID{51730};
constexpr NxIID kHitTargetInterfaceID{383};
constexpr NxIID kHitTargetItemInterfaceID{638};
constexpr NxIID kTableCellTargetInterfaceID{46615};
constexpr NxIID kSelectionUtilsInterfaceID{480};
constexpr NxIID kConcreteSuiteListInterfaceID{414};
constexpr NxIID kToolBoxUtilsInterfaceID{411};
constexpr NxIID kGraphicsPortInterfaceID{5637};
constexpr NxIID kViewPortInterfaceID{5634};
constexpr NxIID kViewPortSourceInterfaceID{5841};
constexpr NxIID kGeometryInterfaceID{kStandInIdBase + 0x1000};
constexpr NxIID kWidgetParentInterfaceID{kStandInIdBase + 0x1001};
// Host only: the data of a page object, of a layout view, and the target a selection acts on.
constexpr NxIID kPageItemDataInterfaceID{kStandInIdBase + 0x1002};
constexpr NxIID kLayoutViewStateInterfaceID{kStandInIdBase + 0x1003};
constexpr NxIID kSelectionHitTargetInterfaceID{kStandInIdBase + 0x1004};
constexpr NxIID kLayoutViewListInterfaceID{kStandInIdBase + 0x1005};
