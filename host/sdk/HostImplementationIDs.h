// Implementation ids of the stand-in host's own implementations, above
// kStandInIdBase (see HostInterfaceIDs.h). Resource files name them when a
// module class carries a host implementation (a subject, for instance).
#pragma once

#include "host/sdk/HostInterfaceIDs.h"

// With the base at 0x01000000 this is 0x01000001, the number that kSessionClass,
// kSessionInterfaceID and kHostPluginID also carry. The id types differ, so the compiler keeps
// them apart; a number has to be unique only among the ImplementationIDs, where two equal ones
// would compare as the same implementation.
constexpr ImplementationID kSessionImpl{kStandInIdBase + 1};
constexpr ImplementationID kImplementationRegistryImpl{kStandInIdBase + 2};
constexpr ImplementationID kApplicationImpl{kStandInIdBase + 3};
// Offsets do not run parallel to those of the classes: the workspace is 4 here but 3 as a class,
// and 4 among the classes is kDocumentClass. Look each number up in its own list.
constexpr ImplementationID kWorkspaceImpl{kStandInIdBase + 4};
constexpr ImplementationID kSubjectImpl{kStandInIdBase + 5};
constexpr ImplementationID kDocumentImpl{kStandInIdBase + 6};
constexpr ImplementationID kDocumentListImpl{kStandInIdBase + 7};
constexpr ImplementationID kClassIDListDataImpl{kStandInIdBase + 8};
constexpr ImplementationID kSelectionTargetImpl{kStandInIdBase + 9};
// Offsets up to kPersistObjectImpl are decimal, so this 10 is 0x0100000A, not 0x01000010.
constexpr ImplementationID kSelectionItemListImpl{kStandInIdBase + 10};
constexpr ImplementationID kGraphicItemTestImpl{kStandInIdBase + 11};
constexpr ImplementationID kGraphicStateDataImpl{kStandInIdBase + 12};
constexpr ImplementationID kGraphicApplyUtilsImpl{kStandInIdBase + 13};
constexpr ImplementationID kApplyGfxStateAttrsCmdImpl{kStandInIdBase + 14};
constexpr ImplementationID kApplyGfxStateAttrsCmdDataImpl{kStandInIdBase + 15};
constexpr ImplementationID kApplyAttributeUIDCmdImpl{kStandInIdBase + 16};
constexpr ImplementationID kApplyAttributeUIDCmdDataImpl{kStandInIdBase + 17};
constexpr ImplementationID kGfxStateTargetCmdDataImpl{kStandInIdBase + 18};
// Ends the decimal run: 19 is 0x13, giving 0x01000013. In this list the offsets from 0x14 to 0xFFF
// are free.
constexpr ImplementationID kPersistObjectImpl{kStandInIdBase + 19};
// Offsets are hexadecimal from here on. This group lies above the page and view ids, which start
// at 0x1000 although they stand further down, so the order of lines is not the order of numbers.
constexpr ImplementationID kUsageReporterImpl{kStandInIdBase + 0x1200};
constexpr ImplementationID kChangeRecorderImpl{kStandInIdBase + 0x122F};
constexpr ImplementationID kDialogMgrImpl{kStandInIdBase + 0x1301};
constexpr ImplementationID kExtensionEventServiceImpl{kStandInIdBase + 0x1302};
// A plain bool16 value (IBoolData) under a plug-in's interface id.
constexpr ImplementationID kBoolDataImpl{kStandInIdBase + 0x1700};

// The plug-in id under which the host registers its own implementations.
constexpr PluginID kHostPluginID{kStandInIdBase + 1};

// The page, views and hit testing.
constexpr ImplementationID kPageObjectDataImpl{kStandInIdBase + 0x1000};
// Shares its number with kGraphicFrameClass and kWidgetParentInterfaceID, while the geometry
// interface itself is at 0x1000.
constexpr ImplementationID kGeometryImpl{kStandInIdBase + 0x1001};
constexpr ImplementationID kItemHierarchyImpl{kStandInIdBase + 0x1002};
constexpr ImplementationID kHitItemImpl{kStandInIdBase + 0x1003};
constexpr ImplementationID kGraphicItemImpl{kStandInIdBase + 0x1004};
constexpr ImplementationID kSpreadImpl{kStandInIdBase + 0x1005};
constexpr ImplementationID kTextFrameImpl{kStandInIdBase + 0x1006};
constexpr ImplementationID kTextContainerImpl{kStandInIdBase + 0x1007};
constexpr ImplementationID kHitFrameRefImpl{kStandInIdBase + 0x1008};
constexpr ImplementationID kItemContentImpl{kStandInIdBase + 0x1009};
constexpr ImplementationID kItemPaintImpl{kStandInIdBase + 0x100A};
constexpr ImplementationID kImageItemImpl{kStandInIdBase + 0x100B};
constexpr ImplementationID kImageDataImpl{kStandInIdBase + 0x100C};
constexpr ImplementationID kTextModelImpl{kStandInIdBase + 0x100D};
constexpr ImplementationID kTableFrameImpl{kStandInIdBase + 0x100E};
// Skips 0x100F: the line before ends at 0x100E, and 0x1010 is two further, not one.
constexpr ImplementationID kLayoutViewStateImpl{kStandInIdBase + 0x1010};
constexpr ImplementationID kControlViewImpl{kStandInIdBase + 0x1011};
constexpr ImplementationID kLayoutHitTestImpl{kStandInIdBase + 0x1012};
constexpr ImplementationID kLayoutViewDataImpl{kStandInIdBase + 0x1013};
constexpr ImplementationID kViewScaleImpl{kStandInIdBase + 0x1014};
constexpr ImplementationID kWidgetParentImpl{kStandInIdBase + 0x1015};
constexpr ImplementationID kIntegerDataImpl{kStandInIdBase + 0x1016};
constexpr ImplementationID kLayoutViewListImpl{kStandInIdBase + 0x1017};
constexpr ImplementationID kLayoutUIUtilsImpl{kStandInIdBase + 0x1018};
constexpr ImplementationID kSpreadUtilsImpl{kStandInIdBase + 0x1019};
constexpr ImplementationID kSpreadBoundsUtilsImpl{kStandInIdBase + 0x101A};
// The command and its data are two implementations with an id each, though the command's class
// (1291) and the data's interface (4101) have published numbers.
constexpr ImplementationID kSetCurrentSpreadCmdImpl{kStandInIdBase + 0x101B};
constexpr ImplementationID kSetCurrentSpreadCmdDataImpl{kStandInIdBase + 0x101C};
// Starts a new block after 0x101C; 0x101D to 0x101F are unused in this list.
constexpr ImplementationID kHitTargetImpl{kStandInIdBase + 0x1020};
constexpr ImplementationID kHitTargetItemImpl{kStandInIdBase + 0x1021};
constexpr ImplementationID kTableCellTargetImpl{kStandInIdBase + 0x1022};
constexpr ImplementationID kSelectionUtilsImpl{kStandInIdBase + 0x1023};
constexpr ImplementationID kConcreteSuiteListImpl{kStandInIdBase + 0x1024};
constexpr ImplementationID kSelectionHitTargetImpl{kStandInIdBase + 0x1025};
constexpr ImplementationID kToolBoxUtilsImpl{kStandInIdBase + 0x1026};
// Another block start: 0x1026 is the last before it, which leaves the nine offsets 0x1027 to
// 0x102F unused here.
constexpr ImplementationID kViewPortImpl{kStandInIdBase + 0x1030};
constexpr ImplementationID kGraphicsPortImpl{kStandInIdBase + 0x1031};
constexpr ImplementationID kViewPortSourceImpl{kStandInIdBase + 0x1032};
constexpr ImplementationID kScreenResolutionImpl{kStandInIdBase + 0x1033};
constexpr ImplementationID kDisplayPrefsImpl{kStandInIdBase + 0x1034};
// Highest offset of the page and view ids; the next used one is 0x1200, so 0x1036 to 0x11FF are
// free in this list.
constexpr ImplementationID kDisplaySettingImpl{kStandInIdBase + 0x1035};
