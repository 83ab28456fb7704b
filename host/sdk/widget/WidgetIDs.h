// Ids of the host's widgets, dialogs, windows, drag and drop and drawing:
// published numbers as the module names them, the stand-in's own for the
// rest (kStandInIdBase + 0x1800 .. 0x18FF, this area's range).
#pragma once

#include "host/sdk/HostImplementationIDs.h"
#include "host/sdk/HostInterfaceIDs.h"

// Published interface ids.
constexpr NxIID kColorDataInterfaceID{7937};
constexpr NxIID kWidgetFontInterfaceID{1622};
constexpr NxIID kDragDropSourceInterfaceID{29954};
// The colour-managed drawing bracket: on a view, on a view port, the
// colour settings behind the view port's, and the utility that installs them.
constexpr NxIID kDrawingBracketInterfaceID{32013};
constexpr NxIID kViewPortColorInterfaceID{5638};
constexpr NxIID kColorSettingsInterfaceID{31774};
constexpr NxIID kColorSettingsUtilsInterfaceID{31767};
// On the application: what popup panels ask when they lose the keyboard.
constexpr NxIID kPopupFocusInterfaceID{1731};

// The stand-in's own interface ids.
constexpr uint32 kWidgetIdBase = kStandInIdBase + 0x1800;
constexpr NxIID kPanelControlDataInterfaceID{kWidgetIdBase + 0x00};
constexpr NxIID kIntDataInterfaceID{kWidgetIdBase + 0x01};
constexpr NxIID kRealDataInterfaceID{kWidgetIdBase + 0x02};
constexpr NxIID kTextControlDataInterfaceID{kWidgetIdBase + 0x04};
constexpr NxIID kTriStateControlDataInterfaceID{kWidgetIdBase + 0x05};
constexpr NxIID kDropDownListControllerInterfaceID{kWidgetIdBase + 0x06};
constexpr NxIID kWidgetIDDataInterfaceID{kWidgetIdBase + 0x07};
constexpr NxIID kEventHandlerInterfaceID{kWidgetIdBase + 0x08};
constexpr NxIID kTipInterfaceID{kWidgetIdBase + 0x09};
constexpr NxIID kTreeViewHierarchyAdapterInterfaceID{kWidgetIdBase + 0x0A};
constexpr NxIID kTreeViewWidgetMgrInterfaceID{kWidgetIdBase + 0x0B};
constexpr NxIID kTreeNodeIDDataInterfaceID{kWidgetIdBase + 0x0C};
constexpr NxIID kTreeViewNodeUpdateInterfaceID{kWidgetIdBase + 0x0D};
constexpr NxIID kTreeViewSelectionInterfaceID{kWidgetIdBase + 0x0E};
constexpr NxIID kMouseRollOverInterfaceID{kWidgetIdBase + 0x0F};
constexpr NxIID kPopupPanelInterfaceID{kWidgetIdBase + 0x10};
constexpr NxIID kPopupPanelWidgetAttributesInterfaceID{kWidgetIdBase + 0x11};
constexpr NxIID kPopupButtonInterfaceID{kWidgetIdBase + 0x12};
constexpr NxIID kDialogInterfaceID{kWidgetIdBase + 0x13};
constexpr NxIID kDialogControllerInterfaceID{kWidgetIdBase + 0x14};
constexpr NxIID kWindowInterfaceID{kWidgetIdBase + 0x15};
constexpr NxIID kScreenBoundsInterfaceID{kWidgetIdBase + 0x16};
constexpr NxIID kDragDropControllerInterfaceID{kWidgetIdBase + 0x17};
constexpr NxIID kColorDragSwatchRefInterfaceID{kWidgetIdBase + 0x18};
constexpr NxIID kColorDragIntDataInterfaceID{kWidgetIdBase + 0x19};
constexpr NxIID kColorDragRealDataInterfaceID{kWidgetIdBase + 0x1A};
constexpr NxIID kWidgetDrawingUtilsInterfaceID{kWidgetIdBase + 0x1C};
constexpr NxIID kUIColorsInterfaceID{kWidgetIdBase + 0x1D};
constexpr NxIID kInterfaceFontsInterfaceID{kWidgetIdBase + 0x1E};
constexpr NxIID kColorUtilsInterfaceID{kWidgetIdBase + 0x1F};

// Published class ids.
constexpr ClassID kTextLabelWidgetClass{1665};
// The stand-in's own widget classes (the 'VIEW' layouts name them).
constexpr ClassID kPanelWidgetClass{kWidgetIdBase + 0x00};
constexpr ClassID kButtonWidgetClass{kWidgetIdBase + 0x01};
constexpr ClassID kCheckBoxWidgetClass{kWidgetIdBase + 0x02};
constexpr ClassID kDropDownListWidgetClass{kWidgetIdBase + 0x03};
constexpr ClassID kTreeViewWidgetClass{kWidgetIdBase + 0x04};
constexpr ClassID kPopupButtonWidgetClass{kWidgetIdBase + 0x05};
constexpr ClassID kPopupPanelWidgetClass{kWidgetIdBase + 0x06};
// A dialog's boss without a window (IDialog, subject): a dialog's window
// class derives from it and adds its IWindow; kDialogWindowClass is it with
// the host's window.
constexpr ClassID kDialogBossClass{kWidgetIdBase + 0x07};
constexpr ClassID kDialogWindowClass{kWidgetIdBase + 0x08};
constexpr ClassID kDragDataItemClass{kWidgetIdBase + 0x0B};
// Confirming a dialog runs this command (its Do applies the dialog's fields).
constexpr ClassID kEndDialogCmdClass{kWidgetIdBase + 0x0C};
constexpr ClassID kRasterViewPortClass{kWidgetIdBase + 0x0E};
// A tree row: the host's row view, a panel, the row's node.
constexpr ClassID kTreeNodeWidgetClass{kWidgetIdBase + 0x0F};
// The base of every widget class: its subject and its parent link.
constexpr ClassID kWidgetBossClass{kWidgetIdBase + 0x0D};


// Implementations a resource file puts on its widget classes.
constexpr ImplementationID kControlViewWidgetImpl{kWidgetIdBase + 0x00};
constexpr ImplementationID kPanelViewImpl{kWidgetIdBase + 0x01};
constexpr ImplementationID kPanelControlDataImpl{kWidgetIdBase + 0x02};
constexpr ImplementationID kWidgetParentWidgetImpl{kWidgetIdBase + 0x04};
constexpr ImplementationID kColorDataImpl{kWidgetIdBase + 0x05};
constexpr ImplementationID kIntDataImpl{kWidgetIdBase + 0x06};
constexpr ImplementationID kRealDataImpl{kWidgetIdBase + 0x08};
constexpr ImplementationID kTextControlDataImpl{kWidgetIdBase + 0x0A};
constexpr ImplementationID kWidgetFontImpl{kWidgetIdBase + 0x0B};
constexpr ImplementationID kTriStateControlDataImpl{kWidgetIdBase + 0x0C};
constexpr ImplementationID kDropDownListControllerImpl{kWidgetIdBase + 0x0D};
constexpr ImplementationID kWidgetIDDataImpl{kWidgetIdBase + 0x0E};
constexpr ImplementationID kTreeViewImpl{kWidgetIdBase + 0x0F};
constexpr ImplementationID kTreeNodeIDDataImpl{kWidgetIdBase + 0x10};
constexpr ImplementationID kTreeNodeViewImpl{kWidgetIdBase + 0x11};
constexpr ImplementationID kPopupPanelImpl{kWidgetIdBase + 0x13};
constexpr ImplementationID kPopupButtonImpl{kWidgetIdBase + 0x14};
constexpr ImplementationID kDialogImpl{kWidgetIdBase + 0x15};
constexpr ImplementationID kWindowImpl{kWidgetIdBase + 0x16};
constexpr ImplementationID kScreenBoundsImpl{kWidgetIdBase + 0x19};
constexpr ImplementationID kDragDropControllerImpl{kWidgetIdBase + 0x1A};
constexpr ImplementationID kWidgetDrawingUtilsImpl{kWidgetIdBase + 0x1B};
constexpr ImplementationID kUIColorsImpl{kWidgetIdBase + 0x1C};
constexpr ImplementationID kInterfaceFontsImpl{kWidgetIdBase + 0x1D};
constexpr ImplementationID kColorUtilsImpl{kWidgetIdBase + 0x1E};
constexpr ImplementationID kEndDialogCmdImpl{kWidgetIdBase + 0x1F};
constexpr ImplementationID kDrawingBracketImpl{kWidgetIdBase + 0x22};
constexpr ImplementationID kTreeViewSelectionImpl{kWidgetIdBase + 0x25};
constexpr ImplementationID kRasterViewPortImpl{kWidgetIdBase + 0x27};
constexpr ImplementationID kRasterGraphicsPortImpl{kWidgetIdBase + 0x28};
constexpr ImplementationID kViewPortColorImpl{kWidgetIdBase + 0x29};
constexpr ImplementationID kColorSettingsImpl{kWidgetIdBase + 0x2A};
constexpr ImplementationID kColorSettingsUtilsImpl{kWidgetIdBase + 0x2B};
constexpr ImplementationID kEndDialogCmdDataImpl{kWidgetIdBase + 0x2C};
constexpr ImplementationID kPopupFocusImpl{kWidgetIdBase + 0x2D};
// The host's plain dialog controller and observer (OK and Cancel only).
constexpr ImplementationID kDialogControllerImpl{kWidgetIdBase + 0x2E};
constexpr ImplementationID kDialogObserverImpl{kWidgetIdBase + 0x2F};

// Changes and protocols.
constexpr NxIID kButtonPressProtocol{1538};
constexpr NxIID kTriStateControlProtocol{kWidgetIdBase + 0x40};
constexpr ClassID kTriStateUncheckedMessage{1895};
constexpr ClassID kTriStateCheckedMessage{1896};
constexpr ClassID kTriStateMixedMessage{kWidgetIdBase + 0x40};
constexpr ClassID kButtonPressMessage{kWidgetIdBase + 0x41};
constexpr NxIID kDropDownListProtocol{kWidgetIdBase + 0x42};
constexpr ClassID kDropDownChoiceMessage{kWidgetIdBase + 0x42};
constexpr NxIID kTreeSelectionProtocol{kWidgetIdBase + 0x43};
constexpr ClassID kTreeSelectionChangedMessage{kWidgetIdBase + 0x43};

// Interface fonts (IInterfaceFonts).
constexpr int32 kDialogWindowFontID = 256;
constexpr int32 kPopupLabelFontID = 257;

// Drag flavours.
constexpr uint32 kNxColorFlavor = 0x436F6C72;  // 'Colr'
