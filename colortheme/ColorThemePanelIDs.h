// Ids of the colour theme panel, its popup list of themes, its colour
// elements and the options dialog: interfaces, implementations, classes,
// widgets and resources of the plug-in's resource file.
#pragma once

#include "host/sdk/IDType.h"
#include "host/sdk/HostInterfaceIDs.h"

// Interfaces on a colour element's boss.
constexpr NxIID kColorThemeElementIndexInterfaceID{0xBA1A};
constexpr NxIID kColorThemeElementFrameInterfaceID{0xBA1B};

// Implementations.
constexpr ImplementationID kColorThemeToolPanelMgrImpl{0xBAD6};
constexpr ImplementationID kColorThemeToolDialogControllerImpl{0xBAD7};
constexpr ImplementationID kColorThemeElementViewImpl{0xBAD8};
constexpr ImplementationID kColorThemeToolDialogObserverImpl{0xBAD9};
constexpr ImplementationID kColorThemeElementViewEHImpl{0xBADA};
constexpr ImplementationID kColorThemeToolPopupPanelWidgetAttributesImpl{0xBADC};
constexpr ImplementationID kColorThemeToolPopupPanelTreeViewAdapterImpl{0xBADD};
constexpr ImplementationID kColorThemeToolPopupPanelTreeWidgetMgrImpl{0xBADE};
constexpr ImplementationID kColorThemeToolPopupPanelTreeNodeControlViewImpl{0xBADF};
constexpr ImplementationID kColorThemeToolPopupPanelTreeNodeMouseRolloverImpl{0xBAE0};
constexpr ImplementationID kColorThemeToolPopupPanelTreeNodeEHImpl{0xBAE1};
constexpr ImplementationID kColorThemeToolPanelWindowImpl{0xBAE2};
constexpr ImplementationID kColorThemeToolPanelViewImpl{0xBAE3};
constexpr ImplementationID kColorThemeToolGripperViewImpl{0xBAE4};
constexpr ImplementationID kColorThemeToolPopupPanelPanelTreeObserverImpl{0xBAE5};
constexpr ImplementationID kColorThemeAddToSwatchButtonTipImpl{0xBAE6};
constexpr ImplementationID kColorThemeToolPopupPanelButtonTipImpl{0xBAE7};
constexpr ImplementationID kColorThemeElementTipImpl{0xBAE8};
constexpr ImplementationID kColorThemeOptionsDlgControllerImpl{0xBAEC};
constexpr ImplementationID kThemeColorDDSourceImpl{0xBAED};
constexpr ImplementationID kColorThemeUploadToCloudButtonTipImpl{0xBAEF};

// Classes.
constexpr ClassID kColorThemeToolPanelWindowClass{0xBA36};
constexpr ClassID kColorThemeElementWidgetClass{0xBA39};
constexpr ClassID kColorThemePopupRowClass{0xBA3F};
constexpr ClassID kColorThemePopupChipClass{0xBA43};

// Widgets of the panel (layout 3007) and its popup.
constexpr WidgetID kColorThemePanelAuxWidgetID{0xBA84};
constexpr WidgetID kColorThemePopupButtonWidgetID{0xBAEB};
constexpr WidgetID kColorThemeAddToSwatchesWidgetID{0xBAED};
constexpr WidgetID kColorThemePanelBackgroundWidgetID{0xBAEE};
constexpr WidgetID kColorThemeElementStripWidgetID{0xBAEF};
constexpr WidgetID kColorThemePopupRowWidgetID{0xBAFC};
constexpr WidgetID kColorThemeUploadWidgetID{0xBAFD};
// Not published: the popup's tree, chosen clear of the published ids.
constexpr WidgetID kColorThemePopupTreeWidgetID{kStandInIdBase + 0x1A00};
// Widgets of the options dialog (layout 3011).
constexpr WidgetID kColorThemeIgnoreTransparencyWidgetID{0xBA86};
constexpr WidgetID kColorThemeSwatchColorModeWidgetID{0xBA87};

// Resources.
constexpr uint32 kColorThemeToolPanelRsrcID = 3007;
