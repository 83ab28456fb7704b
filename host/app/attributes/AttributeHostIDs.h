// Host-only ids of the attribute area (the stand-in's range
// kStandInIdBase + 0x1900 .. 0x19FF; module-facing ones in host/sdk/attr/AttributeIDs.h).
#pragma once

#include "host/sdk/attr/AttributeIDs.h"

// Numbers the attribute area's implementations and its internal classes, all as offsets from
// kStandInIdBase. AttributeClasses.cpp and its helpers register implementations under these ids
// and name them again in class definitions, so each implementation needs a number of its own.
// Implementation and class ids are different types and may use the same offset.
constexpr ImplementationID kAttributeValueImpl{kStandInIdBase + 0x1920};
constexpr ImplementationID kAttributeUIDImpl{kStandInIdBase + 0x1921};
constexpr ImplementationID kAttributeListDataImpl{kStandInIdBase + 0x1922};
constexpr ImplementationID kUIDListDataImpl{kStandInIdBase + 0x1923};
constexpr ImplementationID kUIDRefDataImpl{kStandInIdBase + 0x1924};
constexpr ImplementationID kGraphicAttributeUtilsImpl{kStandInIdBase + 0x1925};
constexpr ImplementationID kTransparencyUtilsImpl{kStandInIdBase + 0x1926};
constexpr ImplementationID kObjectCopierImpl{kStandInIdBase + 0x1927};
constexpr ImplementationID kStyleInfoImpl{kStandInIdBase + 0x1928};
constexpr ImplementationID kStyleListImpl{kStandInIdBase + 0x1929};
// Placed beside the other style ids, out of numeric order. Look through the whole list before
// taking a number: implementations fill 0x1920 to 0x193A without a gap.
constexpr ImplementationID kDefaultStyleImpl{kStandInIdBase + 0x192D};
constexpr ImplementationID kDocumentCloseUtilsImpl{kStandInIdBase + 0x192A};
constexpr ImplementationID kCloseDocCmdImpl{kStandInIdBase + 0x192B};
constexpr ImplementationID kDeleteReplaceCmdImpl{kStandInIdBase + 0x192C};

// Deleting a style or a swatch and replacing it: the item list names the
// deleted object; the data (51714) the replacing one, kInvalidUIDRef for none.
constexpr ClassID kDeleteReplaceCmdClass{kStandInIdBase + 0x1920};
// Implementation numbering goes on from 0x192D here; the class above takes none of its numbers.
constexpr ImplementationID kApplyAttributesCmdImpl{kStandInIdBase + 0x192E};
constexpr ImplementationID kApplyAttributesCmdDataImpl{kStandInIdBase + 0x192F};
constexpr ImplementationID kSelectionManagerImpl{kStandInIdBase + 0x1930};
constexpr ImplementationID kActiveSelectionUtilsImpl{kStandInIdBase + 0x1931};
constexpr ImplementationID kTextSelectionImpl{kStandInIdBase + 0x1932};
constexpr ImplementationID kSelectedItemsImpl{kStandInIdBase + 0x1933};
constexpr ImplementationID kGraphicAttributeSuiteImpl{kStandInIdBase + 0x1934};
constexpr ImplementationID kTextSelectionUtilsImpl{kStandInIdBase + 0x1935};
constexpr ImplementationID kItemSelectionTestImpl{kStandInIdBase + 0x1936};
constexpr ImplementationID kShortcutUtilsImpl{kStandInIdBase + 0x1937};
// Shares offset 0x1921 with kAttributeUIDImpl without a clash, because one is a ClassID and the
// other an ImplementationID.
constexpr ClassID kSelectionManagerClass{kStandInIdBase + 0x1921};
constexpr ImplementationID kLayoutEyeDropperSuiteImpl{kStandInIdBase + 0x1938};
constexpr ImplementationID kTextEyeDropperSuiteImpl{kStandInIdBase + 0x1939};
constexpr ImplementationID kTableEyeDropperSuiteImpl{kStandInIdBase + 0x193A};
