// The table behind HostIdByName: every host id a resource file may name.
#pragma once

#include "host/app/attributes/AttributeHostIDs.h"
#include "host/sdk/CActionComponent.h"
#include "host/sdk/HostClassIDs.h"
#include "host/sdk/HostImplementationIDs.h"
#include "host/sdk/HostInterfaceIDs.h"
#include "host/sdk/IGraphicApplyUtils.h"
#include "host/sdk/IGraphicStateCmdData.h"
#include "host/sdk/IGraphicStateData.h"
#include "host/sdk/IGraphicStateTargets.h"
#include "host/sdk/IStartupShutdownService.h"
#include "host/sdk/IDialogMgr.h"
#include "host/sdk/widget/WidgetIDs.h"
#include "host/sdk/tool/ToolIDs.h"

// Pairs the spelling of every listed host id with its number in one compile-time array. The macro
// builds both halves of a row from a single identifier, so text and number cannot drift apart, and
// it is undefined at the end so that its short name does not leak into files including this one.
// HostIdByName walks the array from the front, so a name becomes usable in resource files once it
// has a row here. Interfaces, classes and implementations share the list, and a match does not
// tell which kind it was.
struct HostIdName {
  // Points at the string literal the macro makes, which lives as long as the program, so nobody
  // owns or frees it. The lookup compares by content and case: "ksubjectimpl" does not find
  // kSubjectImpl.
  const char* name;
  // The bare number, with the type of the id it came from gone. A resource file that names a class
  // where an implementation is meant gets the class's number without complaint from the lookup, so
  // a caller that cares must test the number, as the layout reader does for widget classes.
  uint32 value;
};

// The # operator takes the argument as written, so HOST_ID(kSubjectImpl) becomes
// HostIdName{"kSubjectImpl", kSubjectImpl.Get()}. Pass the id constant itself: an expression or a
// differently named alias would put its own spelling into the table. Get() has to work at compile
// time because the array is constexpr.
#define HOST_ID(id) HostIdName{#id, id.Get()}

// As an inline variable this is one array for the whole program, however many source files include
// the header, and constexpr means it is ready before any code runs. To add an id, include the
// header that declares it and write a row; a misspelt constant then fails to compile instead of
// failing a lookup. The length follows from the rows, so nothing else needs changing. Order would
// matter only if a name stood here twice, where the first row wins.
inline constexpr HostIdName kHostIdNames[] = {
    // Interfaces.
    HOST_ID(kImplementationRegistryInterfaceID),
    HOST_ID(kSubjectInterfaceID),
    HOST_ID(kObserverInterfaceID),
    HOST_ID(kNxUnknownInterfaceID),
    HOST_ID(kSessionInterfaceID),
    HOST_ID(kApplicationInterfaceID),
    HOST_ID(kWorkspaceInterfaceID),
    HOST_ID(kDocumentInterfaceID),
    HOST_ID(kDocumentListInterfaceID),
    HOST_ID(kCommandInterfaceID),
    HOST_ID(kCommandSequenceInterfaceID),
    HOST_ID(kClassIDListDataInterfaceID),
    HOST_ID(kResourceAccessInterfaceID),
    HOST_ID(kStartupShutdownServiceInterfaceID),
    HOST_ID(kToolInterfaceID),
    HOST_ID(kEventWatcherInterfaceID),
    HOST_ID(kTrackerInterfaceID),
    HOST_ID(kTrackerRegisterInterfaceID),
    HOST_ID(kCursorProviderInterfaceID),
    HOST_ID(kActionComponentInterfaceID),
    HOST_ID(kPersistInterfaceID),
    HOST_ID(kSelectionTargetInterfaceID),
    HOST_ID(kSelectionItemListInterfaceID),
    HOST_ID(kGraphicItemTestInterfaceID),
    HOST_ID(kGraphicStateDataInterfaceID),
    HOST_ID(kGraphicApplyUtilsInterfaceID),
    HOST_ID(kApplyGfxStateAttrsCmdDataInterfaceID),
    HOST_ID(kApplyAttributeUIDCmdDataInterfaceID),
    HOST_ID(kGfxStateTargetCmdDataInterfaceID),
    // Classes.
    HOST_ID(kHitTargetClass),
    HOST_ID(kSessionClass),
    HOST_ID(kApplicationClass),
    HOST_ID(kWorkspaceClass),
    HOST_ID(kDocumentClass),
    HOST_ID(kDocWorkspaceClass),
    HOST_ID(kUtilsClass),
    HOST_ID(kClassIDListDataClass),
    HOST_ID(kGraphicStateSuiteClass),
    HOST_ID(kGraphicItemClass),
    HOST_ID(kApplyGfxStateAttrsCmdClass),
    HOST_ID(kApplyAttributeUIDCmdClass),
    HOST_ID(kAbstractSelectionSuiteClass),
    HOST_ID(kTextTargetClass),
    HOST_ID(kLayoutTargetClass),
    HOST_ID(kTableTargetClass),
    HOST_ID(kSetCurrentSpreadCmdClass),
    // Implementations.
    HOST_ID(kSessionImpl),
    HOST_ID(kBoolDataImpl),
    HOST_ID(kImplementationRegistryImpl),
    HOST_ID(kApplicationImpl),
    HOST_ID(kWorkspaceImpl),
    HOST_ID(kSubjectImpl),
    HOST_ID(kDocumentImpl),
    HOST_ID(kDocumentListImpl),
    HOST_ID(kClassIDListDataImpl),
    HOST_ID(kSelectionTargetImpl),
    HOST_ID(kSelectionItemListImpl),
    HOST_ID(kGraphicItemTestImpl),
    HOST_ID(kGraphicStateDataImpl),
    HOST_ID(kGraphicApplyUtilsImpl),
    HOST_ID(kApplyGfxStateAttrsCmdImpl),
    HOST_ID(kApplyGfxStateAttrsCmdDataImpl),
    HOST_ID(kApplyAttributeUIDCmdImpl),
    HOST_ID(kApplyAttributeUIDCmdDataImpl),
    HOST_ID(kGfxStateTargetCmdDataImpl),
    HOST_ID(kPersistObjectImpl),
    // Widgets, dialogs and windows.
    HOST_ID(kControlViewInterfaceID),
    HOST_ID(kWidgetParentInterfaceID),
    HOST_ID(kColorDataInterfaceID),
    HOST_ID(kWidgetFontInterfaceID),
    HOST_ID(kBoolDataInterfaceID),
    HOST_ID(kDragDropSourceInterfaceID),
    HOST_ID(kDrawingBracketInterfaceID),
    HOST_ID(kPanelControlDataInterfaceID),
    HOST_ID(kIntDataInterfaceID),
    HOST_ID(kRealDataInterfaceID),
    HOST_ID(kUIDRefDataInterfaceID),
    HOST_ID(kTextControlDataInterfaceID),
    HOST_ID(kTriStateControlDataInterfaceID),
    HOST_ID(kDropDownListControllerInterfaceID),
    HOST_ID(kWidgetIDDataInterfaceID),
    HOST_ID(kEventHandlerInterfaceID),
    HOST_ID(kTipInterfaceID),
    HOST_ID(kTreeViewHierarchyAdapterInterfaceID),
    HOST_ID(kTreeViewWidgetMgrInterfaceID),
    HOST_ID(kTreeNodeIDDataInterfaceID),
    HOST_ID(kTreeViewNodeUpdateInterfaceID),
    HOST_ID(kTreeViewSelectionInterfaceID),
    HOST_ID(kMouseRollOverInterfaceID),
    HOST_ID(kPopupPanelInterfaceID),
    HOST_ID(kPopupPanelWidgetAttributesInterfaceID),
    HOST_ID(kPopupButtonInterfaceID),
    HOST_ID(kDialogInterfaceID),
    HOST_ID(kDialogControllerInterfaceID),
    HOST_ID(kWindowInterfaceID),
    HOST_ID(kDialogMgrInterfaceID),
    HOST_ID(kWidgetBossClass),
    HOST_ID(kPanelWidgetClass),
    HOST_ID(kButtonWidgetClass),
    HOST_ID(kCheckBoxWidgetClass),
    HOST_ID(kDropDownListWidgetClass),
    HOST_ID(kTextLabelWidgetClass),
    HOST_ID(kTreeViewWidgetClass),
    HOST_ID(kTreeNodeWidgetClass),
    HOST_ID(kPopupButtonWidgetClass),
    HOST_ID(kPopupPanelWidgetClass),
    HOST_ID(kDialogBossClass),
    HOST_ID(kDialogWindowClass),
    HOST_ID(kControlViewWidgetImpl),
    HOST_ID(kPanelViewImpl),
    HOST_ID(kTreeNodeViewImpl),
    HOST_ID(kPanelControlDataImpl),
    HOST_ID(kWidgetParentWidgetImpl),
    HOST_ID(kColorDataImpl),
    HOST_ID(kIntDataImpl),
    HOST_ID(kRealDataImpl),
    HOST_ID(kUIDRefDataImpl),
    HOST_ID(kWidgetIDDataImpl),
    HOST_ID(kTextControlDataImpl),
    HOST_ID(kWidgetFontImpl),
    HOST_ID(kTriStateControlDataImpl),
    HOST_ID(kDropDownListControllerImpl),
    HOST_ID(kTreeNodeIDDataImpl),
    HOST_ID(kWindowImpl),
    HOST_ID(kDrawingBracketImpl),
    HOST_ID(kDialogControllerImpl),
    HOST_ID(kDialogObserverImpl),
    // The attribute area: data holders a plug-in's commands and tools carry,
    // and where delete-and-replace handlers are looked for.
    HOST_ID(kAttributeListDataInterfaceID),
    HOST_ID(kUIDListDataInterfaceID),
    HOST_ID(kRIDXNotifierHandlerInterfaceID),
    HOST_ID(kAttributeListDataImpl),
    HOST_ID(kUIDListDataImpl),
};

#undef HOST_ID
