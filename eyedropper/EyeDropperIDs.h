// The eyedropper's ids. Each kind (interface, implementation, class, widget)
// is counted on its own, so one number may name several things: 0xBA03 is the
// character filter's interface and the "Size&" group's widget. The typed ids
// keep the kinds apart.
//
// Most ids are the plug-in's prefix plus a serial; the Middle-Eastern filters
// and their groups use ranges of their own. Interface ids that the host never
// names by number (the table carrier and the graphic target suite) reuse the
// numbers of their implementations, which no other interface id takes.
#pragma once

#include "host/sdk/IDType.h"
#include "plugin/PlugInIDs.h"

// Interfaces.
constexpr NxIID kEyeDropperStateInterfaceID{0xBA01};
constexpr NxIID kEyeCharAttrFilterInterfaceID{0xBA03};
constexpr NxIID kEyeParaAttrFilterInterfaceID{0xBA04};
constexpr NxIID kEyeStrokeAttrFilterInterfaceID{0xBA05};
constexpr NxIID kEyeFillAttrFilterInterfaceID{0xBA06};
constexpr NxIID kSetEyeDropperPrefsCmdDataInterfaceID{0xBA07};
constexpr NxIID kEyeGraphicStateTargetDataInterfaceID{0xBA0C};
constexpr NxIID kCJKEyeCharAttrFilterInterfaceID{0xBA10};
constexpr NxIID kCJKEyeParaAttrFilterInterfaceID{0xBA11};
constexpr NxIID kEyeTableAttrFilterInterfaceID{0xBA14};
constexpr NxIID kEyeObjectAttrFilterInterfaceID{0xBA18};
constexpr NxIID kEyeGraphicTargetSuiteInterfaceID{0xBA47};
constexpr NxIID kEyeDropperTableAttributesInterfaceID{0xBA48};
constexpr NxIID kGenericAttributesInterfaceID{0xBA65};
constexpr NxIID kEyeDropperSuiteInterfaceID{0xBA64};
constexpr NxIID kConvertAttrBossListCmdDataInterfaceID{0xBA0D};
constexpr NxIID kConvertAttributeCmdDataInterfaceID{0xBA0E};
constexpr NxIID kCloseDocObserverInterfaceID{0xBA0F};
// On the tool: the items selected when a tracking began.
constexpr NxIID kEyeDropperSelectedItemsInterfaceID{0xBA17};
constexpr NxIID kMEEyeCharAttrFilterInterfaceID{0x50F2F};
constexpr NxIID kMEEyeParaAttrFilterInterfaceID{0x50F30};
// An options-tree row's category (IIntData).
constexpr NxIID kAttributeCategoryInterfaceID{0xBA41};

// Implementations.
constexpr ImplementationID kEyeCharAttrFilterImpl{0xBA09};
constexpr ImplementationID kEyeParaAttrFilterImpl{0xBA0A};
constexpr ImplementationID kEyeStrokeAttrFilterImpl{0xBA0B};
constexpr ImplementationID kEyeFillAttrFilterImpl{0xBA0C};
constexpr ImplementationID kEyeObjectAttrFilterImpl{0xBA0D};
constexpr ImplementationID kSetEyeDropperPrefsCmdImpl{0xBA0E};
constexpr ImplementationID kSetEyeDropperPrefsCmdDataImpl{0xBA0F};
constexpr ImplementationID kEyeGraphicStateTargetDataImpl{0xBA1D};
constexpr ImplementationID kCJKEyeCharAttrFilterImpl{0xBA28};
constexpr ImplementationID kCJKEyeParaAttrFilterImpl{0xBA29};
constexpr ImplementationID kEyeTableAttrFilterImpl{0xBA46};
constexpr ImplementationID kEyeGraphicTargetSuiteImpl{0xBA47};
constexpr ImplementationID kEyeDropperTableAttributesImpl{0xBA48};
constexpr ImplementationID kEyeDropperStateImpl{0xBA50};
constexpr ImplementationID kEyeDropperToolImpl{0xBA01};
constexpr ImplementationID kEyeDropperToolTrackerImpl{0xBA02};
constexpr ImplementationID kEyeDropperTrackerRegisterImpl{0xBA03};
constexpr ImplementationID kEyeDropperCursorProviderImpl{0xBA06};
constexpr ImplementationID kConvertAttrBossListCmdDataImpl{0xBA1E};
constexpr ImplementationID kConvertAttrBossListCmdImpl{0xBA1F};
constexpr ImplementationID kConvertAttributeCmdDataImpl{0xBA20};
constexpr ImplementationID kConvertAttributeCmdImpl{0xBA21};
constexpr ImplementationID kCloseDocObserverImpl{0xBA3C};
constexpr ImplementationID kEyeDropperSuiteImpl{0xBA64};
constexpr ImplementationID kEyeDropperToggleToolActionImpl{0xBAD1};
constexpr ImplementationID kEyeDropperToolTipImpl{0xBAD2};
constexpr ImplementationID kGenericAttributesImpl{0xBA65};
constexpr ImplementationID kEyeDropperRIDXHandlerImpl{0xBA66};
constexpr ImplementationID kEyeDropperRIDXReplaceStyleCmdImpl{0xBA67};
constexpr ImplementationID kEyeDropperRIDXReplaceTextAttrsCmdImpl{0xBA68};
constexpr ImplementationID kMEEyeCharAttrFilterImpl{0x50F22};
constexpr ImplementationID kMEEyeParaAttrFilterImpl{0x50F23};
// The options dialog.
constexpr ImplementationID kEyeDropperTreeViewWidgetMgrImpl{0xBA3D};
constexpr ImplementationID kEyeDropperTreeViewAdapterImpl{0xBA3E};
constexpr ImplementationID kAttrGroupDialogControllerImpl{0xBA40};
constexpr ImplementationID kAttributeGroupIDImpl{0xBA41};
constexpr ImplementationID kBranchCheckBoxObserverImpl{0xBA43};
constexpr ImplementationID kLeafCheckBoxObserverImpl{0xBA44};

// Classes.
constexpr ClassID kEyeDropperToolClass{0xBA01};
constexpr ClassID kEyeDropperToolTrackerClass{0xBA02};
constexpr ClassID kSetEyeDropperPrefsCmdClass{0xBA07};
// Not published: the bosses of the tool button's tip and of the toggle action.
constexpr ClassID kEyeDropperToolTipClass{0xBA2A};
constexpr ClassID kEyeDropperToggleToolActionClass{0xBA2B};
constexpr ClassID kEyeDropperRIDXReplaceStyleCmdClass{0xBA24};
constexpr ClassID kEyeDropperRIDXReplaceTextAttrsCmdClass{0xBA25};
// The commands that carry attributes from one document to another.
constexpr ClassID kConvertAttrBossListCmdClass{0xBA26};
constexpr ClassID kConvertAttributeCmdClass{0xBA27};
// The options dialog's panel (its controller and working filters); the
// plug-in's own numbers for classes are taken, so the dialog's classes have
// numbers of the host's unpublished range.
constexpr ClassID kAttrGroupDialogBossClass{0x01001C00};
// The options tree (its adapter and widget manager), its rows and the rows'
// check boxes with their observers.
constexpr ClassID kAttributeTreeWidgetBoss{0x01001C01};
constexpr ClassID kAttributeRowWidgetBoss{0x01001C02};
constexpr ClassID kBranchCheckBoxWidgetBoss{0x01001C03};
constexpr ClassID kLeafCheckBoxWidgetBoss{0x01001C04};

// The options dialog's resources and widgets.
constexpr uint32 kEyeDropperOptionsDialogRsrcID = 3006;
constexpr uint32 kAttributeGroupRowRsrcID = 3500;
constexpr uint32 kAttributeCategoryRowRsrcID = 3510;
constexpr WidgetID kAttributeTreeWidgetID{0xBAF0};
constexpr WidgetID kAttributeGroupRowWidgetID{0xBAF1};
constexpr WidgetID kAttributeCategoryRowWidgetID{0xBAF2};
constexpr WidgetID kAttributeCheckBoxWidgetID{0xBAF3};

// Attribute-group widgets: the rows of the options tree and the group ids the
// filters understand.
constexpr WidgetID kStrokeTransparencyWidgetID{0xBAAD};
constexpr WidgetID kStrokeEffectsWidgetID{0xBAAE};
constexpr WidgetID kStrokeColorAndTintWidgetID{0xBAA2};
constexpr WidgetID kStrokeOverprintWidgetID{0xBAA3};
constexpr WidgetID kStrokeWeightWidgetID{0xBAA4};
constexpr WidgetID kStrokeCapWidgetID{0xBAA5};
constexpr WidgetID kStrokeJoinWidgetID{0xBAA6};
constexpr WidgetID kStrokeMiterLimitWidgetID{0xBAA7};
constexpr WidgetID kStrokeTypeWidgetID{0xBAA8};
constexpr WidgetID kStrokeLineStartWidgetID{0xBAAA};
constexpr WidgetID kStrokeLineEndWidgetID{0xBAAB};
constexpr WidgetID kStrokeCornerEffectsWidgetID{0xBAAC};
constexpr WidgetID kStrokeAlignmentWidgetID{0xBAA9};

constexpr WidgetID kFillTransparencyWidgetID{0xBA6D};
constexpr WidgetID kFillEffectsWidgetID{0xBA6E};
constexpr WidgetID kFillColorAndTintWidgetID{0xBA6B};
constexpr WidgetID kFillOverprintWidgetID{0xBA6C};

constexpr WidgetID kCharCharacterStyleWidgetID{0xBA08};
constexpr WidgetID kCharFontWidgetID{0xBA02};
constexpr WidgetID kCharSizeWidgetID{0xBA03};
constexpr WidgetID kCharColorAndTintWidgetID{0xBA04};
constexpr WidgetID kCharLeadingWidgetID{0xBA09};
constexpr WidgetID kCharKerningTrackingWidgetID{0xBA0A};
constexpr WidgetID kCharUnderlineWidgetID{0xBA0C};
constexpr WidgetID kCharStrikethroughWidgetID{0xBA0D};
constexpr WidgetID kCharLigaturesOldStyleWidgetID{0xBA0E};
constexpr WidgetID kCharScalingSkewingWidgetID{0xBA0F};
constexpr WidgetID kCharBaselineShiftWidgetID{0xBA10};
constexpr WidgetID kCharCapsPositionWidgetID{0xBA0B};
constexpr WidgetID kCharLanguageWidgetID{0xBA11};
constexpr WidgetID kCharNoBreaksWidgetID{0xBA12};
constexpr WidgetID kCharStrokeWeightWidgetID{0xBA13};
constexpr WidgetID kCharOpenTypeWidgetID{0xBA14};
constexpr WidgetID kCharOutlineJoinWidgetID{0xBA16};
constexpr WidgetID kCharStrokeAlignmentWidgetID{0xBA17};
constexpr WidgetID kCharMiterLimitWidgetID{0xBA18};

constexpr WidgetID kParaRulesWidgetID{0xBA37};
constexpr WidgetID kParaKeepsWidgetID{0xBA39};
constexpr WidgetID kParaSpanColumnsWidgetID{0xBA44};
constexpr WidgetID kParaParagraphStyleWidgetID{0xBA38};
constexpr WidgetID kParaJustificationWidgetID{0xBA3B};
constexpr WidgetID kParaHyphenationWidgetID{0xBA3A};
constexpr WidgetID kParaTabsWidgetID{0xBA3C};
constexpr WidgetID kParaAlignToGridWidgetID{0xBA42};
constexpr WidgetID kParaParaAlignmentWidgetID{0xBA3D};
constexpr WidgetID kParaSpacingWidgetID{0xBA3F};
constexpr WidgetID kParaDropCapsWidgetID{0xBA40};
constexpr WidgetID kParaIndentsWidgetID{0xBA3E};
constexpr WidgetID kParaComposerWidgetID{0xBA41};
constexpr WidgetID kParaBulletsAndNumberingWidgetID{0xBA43};

constexpr WidgetID kObjectTransparencyWidgetID{0xBAF6};
constexpr WidgetID kObjectEffectsWidgetID{0xBAF7};
constexpr WidgetID kObjectTextTransparencyWidgetID{0xBAF8};
constexpr WidgetID kObjectTextEffectsWidgetID{0xBAF9};

constexpr WidgetID kJCharTsumeWidgetID{0xBABD};
constexpr WidgetID kJCharForcedAkiWidgetID{0xBAC1};
constexpr WidgetID kJCharCharacterAlignmentWidgetID{0xBAC2};
constexpr WidgetID kJCharCharacterRotationWidgetID{0xBABF};
constexpr WidgetID kJCharJidoriWidgetID{0xBABE};
constexpr WidgetID kJCharTateChuYokoWidgetID{0xBAB9};
constexpr WidgetID kJCharWariChuWidgetID{0xBABB};
constexpr WidgetID kJCharRubiAttributesWidgetID{0xBAC3};
constexpr WidgetID kJCharKentenWidgetID{0xBABA};
constexpr WidgetID kJCharShataiWidgetID{0xBABC};
constexpr WidgetID kJCharOpenTypeWidgetID{0xBA15};

constexpr WidgetID kJParaMojikumiWidgetID{0xBAD0};
constexpr WidgetID kJParaKinsokuWidgetID{0xBACF};
constexpr WidgetID kJParaOnlyAlignFirstLineToGridWidgetID{0xBACD};
constexpr WidgetID kJParaGyoudoriWidgetID{0xBAD1};
constexpr WidgetID kJParaRomanRotationInVerticalTextWidgetID{0xBAD2};
constexpr WidgetID kJParaKumiNumbersWidgetID{0xBACE};
constexpr WidgetID kJParaRensuujiWidgetID{0xBAD3};
constexpr WidgetID kJParaBunriKinshiWidgetID{0xBAD4};
constexpr WidgetID kJParaCJKLeadingModelWidgetID{0xBAD5};
constexpr WidgetID kJParaDontWrapIdeoSpaceWidgetID{0xBAD6};
constexpr WidgetID kJParaRomanWordWrapOffWidgetID{0xBAD7};

constexpr WidgetID kMECharCharacterDirectionWidgetID{0xF5828};
constexpr WidgetID kMECharKeyboardDirectionWidgetID{0xF5829};
constexpr WidgetID kMECharDigitsWidgetID{0xF582A};
constexpr WidgetID kMECharKashidasWidgetID{0xF582B};
constexpr WidgetID kMECharDiacriticPositioningWidgetID{0xF582C};
constexpr WidgetID kMECharDiacriticAdjustmentWidgetID{0xF582D};
constexpr WidgetID kMECharOpenTypeWidgetID{0xF582E};

constexpr WidgetID kMEParaParagraphDirectionWidgetID{0xF582F};
constexpr WidgetID kMEParaJustificationMethodWidgetID{0xF5830};
constexpr WidgetID kMEParaKashidaWidthWidgetID{0xF5831};

// Tags of the attribute store that the module writes itself (all with kind 1).
constexpr uint32 kSourceDocumentTag = 0xBA02;
constexpr uint32 kSourceViewTag = 1537;
constexpr uint32 kLoadedStyleTag = 0xBA0B;
constexpr uint32 kLoadedTextAttributesTag = 539;

// Cursors of the plug-in's resource file: pick up, apply, and picked (over a
// target whose suite wants the eyedropper's own cursor), each with a Shift form.
constexpr int32 kEyeDropperPickupCursor = 128;
constexpr int32 kEyeDropperApplyCursor = 129;
constexpr int32 kEyeDropperPickupShiftCursor = 132;
constexpr int32 kEyeDropperPickedCursor = 135;
constexpr int32 kEyeDropperPickedShiftCursor = 136;

// The tool: its code 'edTl', its toolbox button and its options dialog.
constexpr uint32 kEyeDropperToolCode = 0x6564546C;
constexpr WidgetID kEyeDropperToolWidgetID{0xBADF};
