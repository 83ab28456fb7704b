// Ids of the host's attribute model: attributes and their values, attribute
// lists, the data holders commands and stores carry them in, styles, copy
// streams, delete-and-replace notices, document close, the active selection
// and the graphic-attribute utilities. Published numbers as the host gives
// them; the stand-in's own in kStandInIdBase + 0x1900 .. 0x19FF.
#pragma once

#include "host/sdk/HostInterfaceIDs.h"

// ---- Interfaces.
// On an attribute: the swatch, font or other object it refers to.
constexpr NxIID kAttributeUIDInterfaceID{6913};
// On every attribute: its value (a number, a class, a flag), see IAttributeValue.
constexpr NxIID kAttributeValueInterfaceID{kStandInIdBase + 0x1900};
// A holder of an attribute list (the text attributes a store or command carries).
constexpr NxIID kAttributeListDataInterfaceID{539};
// A holder of a UID list (the loaded styles, a tool's selected items).
constexpr NxIID kUIDListDataInterfaceID{kStandInIdBase + 0x1901};
// A holder of one UIDRef (IUIDRefData, host/sdk/attr/IUIDRefData.h): the
// replacing style of a style replacement (and of the commands that carry one);
// under 7972, the replacing swatch of a swatch replacement.
constexpr NxIID kUIDRefDataInterfaceID{51714};
constexpr NxIID kReplacingSwatchInterfaceID{7972};
// On a style: its name, kind, parent and attributes.
constexpr NxIID kStyleInfoInterfaceID{kStandInIdBase + 0x1902};
// On a style holder (a document workspace, interface 8705): its styles.
constexpr NxIID kStyleListInterfaceID{kStandInIdBase + 0x1903};
constexpr NxIID kDefaultStyleInterfaceID{51724};
// On a copy stream: switching it from writing to reading.
constexpr NxIID kStreamDirectionInterfaceID{322};
// On the session: the object copier.
constexpr NxIID kObjectCopierInterfaceID{302};
// Where the host looks for delete-and-replace handlers (on the session workspace's add-ins).
constexpr NxIID kRIDXNotifierHandlerInterfaceID{kStandInIdBase + 0x1904};
// On a text model: its character and paragraph runs.
constexpr NxIID kTextAttributeRunsInterfaceID{kStandInIdBase + 0x1905};
// On a page item: its graphic attributes.
constexpr NxIID kGraphicAttributesInterfaceID{kStandInIdBase + 0x1906};

// Utilities (UtilsBoss::QueryUtils).
constexpr NxIID kGraphicAttributeUtilsInterfaceID{5849};
constexpr NxIID kTransparencyUtilsInterfaceID{67608};
constexpr NxIID kActiveSelectionUtilsInterfaceID{90371};
constexpr NxIID kShortcutUtilsInterfaceID{90379};
constexpr NxIID kDocumentCloseUtilsInterfaceID{90889};
constexpr NxIID kTextSelectionUtilsInterfaceID{48925};

// On a selection manager (IActiveSelectionUtils).
constexpr NxIID kSelectionManagerInterfaceID{kStandInIdBase + 0x1907};
constexpr NxIID kTextSelectionInterfaceID{723};
constexpr NxIID kSelectedItemsInterfaceID{118830};
constexpr NxIID kGraphicAttributeSuiteInterfaceID{28210};
// On a page item: whether a pick-up must drop the selection for it.
constexpr NxIID kItemSelectionTestInterfaceID{11344};

// ---- Classes.
constexpr ClassID kStyleClass{517};
// Owners of styles in delete-and-replace notices: character and paragraph styles.
constexpr ClassID kCharStyleOwnerClass{558};
constexpr ClassID kParaStyleOwnerClass{559};
// Replacements of a deleted style: by a paragraph style, by a character style.
constexpr ClassID kParaStyleReplacementClass{592};
constexpr ClassID kCharStyleReplacementClass{593};
// Swatches are of class 7941 (a gradient's 21763); the owner of a swatch in
// a notice is the swatch list.
constexpr ClassID kGradientSwatchClass{21763};
constexpr ClassID kSwatchListOwnerClass{7938};
// The host's command that closes a document (item list: the document).
constexpr ClassID kCloseDocCmdClass{kStandInIdBase + 0x1900};
// Holders of data, and the replacement a swatch notice carries.
constexpr ClassID kUIDListDataClass{kStandInIdBase + 0x1901};
constexpr ClassID kAttributeListDataClass{kStandInIdBase + 0x1902};
constexpr ClassID kSwatchReplacementClass{kStandInIdBase + 0x1903};

// Attribute classes the stand-in's page model and text model hold.
// Graphic (page items): fill colour, tint, overprint; stroke colour, weight, tint, overprint.
constexpr ClassID kFillColorAttrClass{28264};
constexpr ClassID kFillTintAttrClass{28265};
constexpr ClassID kFillOverprintAttrClass{28266};
constexpr ClassID kStrokeColorAttrClass{28260};
constexpr ClassID kStrokeWeightAttrClass{28261};
constexpr ClassID kStrokeTintAttrClass{28262};
constexpr ClassID kStrokeOverprintAttrClass{28263};
// Character: fill colour, stroke colour, font, size.
constexpr ClassID kTextColorAttrClass{6913};
constexpr ClassID kTextStrokeColorAttrClass{6930};
constexpr ClassID kFontAttrClass{6955};
constexpr ClassID kPointSizeAttrClass{6915};
// Paragraph: alignment, left indent, space before.
constexpr ClassID kParaAlignmentAttrClass{7038};
constexpr ClassID kLeftIndentAttrClass{6934};
constexpr ClassID kSpaceBeforeAttrClass{6951};
