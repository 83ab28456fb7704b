/*
 * Holds the constant data of the categories as parallel arrays with the category value as their
 * common index: labels, row counts, group tables and filter ids. FindAttributeGroupRow searches
 * one of those tables for a group id. The table array stores bare pointers, which carry no length,
 * so a walk over a table has to be bounded by the count at the same index. A new group therefore
 * needs its row, a higher count and a higher assertion, and a new category needs an entry at the
 * same position in each of the four arrays.
 */
#include "eyedropper/AttributeGroups.h"

#include "eyedropper/EyeDropperIDs.h"

// The position is the category value, so index 4 is "&Object Settings". An initialiser list that
// is too short still compiles and leaves the last entries default-made, so the compiler does not
// catch a forgotten label.
const NxString gAttributeCategoryLabels[kAttributeCategoryCount] = {
    "&Enable Stroke Settings",      "&Enable Fill Settings",        "&Enable Character Settings",
    "&Enable Paragraph Settings",   "&Object Settings",             "&Japanese Character Settings",
    "&Japanese Paragraph Settings", "ME Character Settings",        "ME Paragraph Settings",
};

// Rows per table, in category order. A count above the real size would make FindAttributeGroupRow
// read past the end of the table, and one below it would hide the last rows from the search.
const uint32 gAttributeGroupCounts[kAttributeCategoryCount] = {13, 4, 19, 14, 4, 11, 11, 7, 3};

// The row number is what FindAttributeGroupRow returns, so moving a row changes results. The order
// is not that of the id numbers: "Alignment Stroke" is last, although its id is lower than that of
// "Transparency" in row 0.
const AttributeGroupEntry gStrokeAttributeGroups[] = {
    {kStrokeTransparencyWidgetID, "Transparency"},
    {kStrokeEffectsWidgetID, "kStrokeEffects"},
    {kStrokeColorAndTintWidgetID, "Color and Tint Stroke"},
    {kStrokeOverprintWidgetID, "Overprint"},
    {kStrokeWeightWidgetID, "Weight"},
    {kStrokeCapWidgetID, "Cap"},
    {kStrokeJoinWidgetID, "Join"},
    {kStrokeMiterLimitWidgetID, "Miter Limit"},
    {kStrokeTypeWidgetID, "Type"},
    {kStrokeLineStartWidgetID, "Line Start"},
    {kStrokeLineEndWidgetID, "Line End"},
    {kStrokeCornerEffectsWidgetID, "Corner Effects"},
    {kStrokeAlignmentWidgetID, "Alignment Stroke"},
};

// "Transparency" and "Overprint" are labels of stroke groups too. Only the id tells such rows
// apart, so a label cannot serve as a lookup key.
const AttributeGroupEntry gFillAttributeGroups[] = {
    {kFillTransparencyWidgetID, "Transparency"},
    {kFillEffectsWidgetID, "kFillEffects"},
    {kFillColorAndTintWidgetID, "Color and Tint Fill"},
    {kFillOverprintWidgetID, "Overprint"},
};

// The ampersand in labels such as "Font&" belongs to the key, and dropping it would make a
// different key.
const AttributeGroupEntry gCharAttributeGroups[] = {
    {kCharCharacterStyleWidgetID, "Character Style"},
    {kCharFontWidgetID, "Font&"},
    {kCharSizeWidgetID, "Size&"},
    {kCharColorAndTintWidgetID, "Color and Tint"},
    {kCharLeadingWidgetID, "Leading&"},
    {kCharKerningTrackingWidgetID, "Kerning, Tracking"},
    {kCharUnderlineWidgetID, "Underline&"},
    {kCharStrikethroughWidgetID, "Strikethrough&"},
    {kCharLigaturesOldStyleWidgetID, "Ligatures, Old Style"},
    {kCharScalingSkewingWidgetID, "Scaling, Skewing"},
    {kCharBaselineShiftWidgetID, "Baseline Shift&"},
    {kCharCapsPositionWidgetID, "Caps, Position"},
    {kCharLanguageWidgetID, "Language"},
    {kCharNoBreaksWidgetID, "No Breaks"},
    {kCharStrokeWeightWidgetID, "Stroke Weight"},
    {kCharOpenTypeWidgetID, "OpenType"},
    {kCharOutlineJoinWidgetID, "OutlineJoin"},
    {kCharStrokeAlignmentWidgetID, "StrokeAlignment"},
    {kCharMiterLimitWidgetID, "MiterLimit"},
};

const AttributeGroupEntry gParaAttributeGroups[] = {
    {kParaRulesWidgetID, "Rules"},
    {kParaKeepsWidgetID, "Keeps"},
    {kParaSpanColumnsWidgetID, "Span Columns"},
    {kParaParagraphStyleWidgetID, "Paragraph Style"},
    {kParaJustificationWidgetID, "Justification"},
    {kParaHyphenationWidgetID, "Hyphenation"},
    {kParaTabsWidgetID, "Tabs"},
    {kParaAlignToGridWidgetID, "EyeDropper_Align to Grid"},
    {kParaParaAlignmentWidgetID, "Para Alignment"},
    {kParaSpacingWidgetID, "Spacing"},
    {kParaDropCapsWidgetID, "Drop Caps"},
    {kParaIndentsWidgetID, "Indents"},
    {kParaComposerWidgetID, "Composer"},
    {kParaBulletsAndNumberingWidgetID, "Bullets and Numbering"},
};

const AttributeGroupEntry gObjectAttributeGroups[] = {
    {kObjectTransparencyWidgetID, "kObjectTransparency"},
    {kObjectEffectsWidgetID, "kObjectEffects"},
    {kObjectTextTransparencyWidgetID, "kTextTransparency"},
    {kObjectTextEffectsWidgetID, "kTextEffects"},
};

// "OpenType" in the last row has its own id, distinct from the groups with that label in the
// character and ME character tables.
const AttributeGroupEntry gJCharAttributeGroups[] = {
    {kJCharTsumeWidgetID, "Tsume"},
    {kJCharForcedAkiWidgetID, "Forced Aki"},
    {kJCharCharacterAlignmentWidgetID, "Character Alignment"},
    {kJCharCharacterRotationWidgetID, "Character Rotation"},
    {kJCharJidoriWidgetID, "Jidori"},
    {kJCharTateChuYokoWidgetID, "Tate-chu-yoko"},
    {kJCharWariChuWidgetID, "Wari-chu"},
    {kJCharRubiAttributesWidgetID, "Rubi Attributes"},
    {kJCharKentenWidgetID, "Kenten"},
    {kJCharShataiWidgetID, "Shatai"},
    {kJCharOpenTypeWidgetID, "OpenType"},
};

const AttributeGroupEntry gJParaAttributeGroups[] = {
    {kJParaMojikumiWidgetID, "Mojikumi"},
    {kJParaKinsokuWidgetID, "Kinsoku"},
    {kJParaOnlyAlignFirstLineToGridWidgetID, "Only Align First Line To Grid"},
    {kJParaGyoudoriWidgetID, "Gyoudori"},
    {kJParaRomanRotationInVerticalTextWidgetID, "Roman rotation in Vertical Text"},
    {kJParaKumiNumbersWidgetID, "Kumi Numbers"},
    {kJParaRensuujiWidgetID, "Rensuuji"},
    {kJParaBunriKinshiWidgetID, "Bunri-Kinshi"},
    {kJParaCJKLeadingModelWidgetID, "CJKLeadingModel"},
    {kJParaDontWrapIdeoSpaceWidgetID, "DontWrapIdeoSpace"},
    {kJParaRomanWordWrapOffWidgetID, "Roman Word Wrap Off"},
};

const AttributeGroupEntry gMECharAttributeGroups[] = {
    {kMECharCharacterDirectionWidgetID, "Character Direction"},
    {kMECharKeyboardDirectionWidgetID, "Keyboard Direction"},
    {kMECharDigitsWidgetID, "Digits"},
    {kMECharKashidasWidgetID, "Kashidas"},
    {kMECharDiacriticPositioningWidgetID, "Diacritic Positioning"},
    {kMECharDiacriticAdjustmentWidgetID, "Diacritic Adjustment"},
    {kMECharOpenTypeWidgetID, "OpenType"},
};

const AttributeGroupEntry gMEParaAttributeGroups[] = {
    {kMEParaParagraphDirectionWidgetID, "Paragraph Direction"},
    {kMEParaJustificationMethodWidgetID, "Justification Method"},
    {kMEParaKashidaWidthWidgetID, "Kashida Width"},
};

// Same order as the enum: index 2 gives gCharAttributeGroups, whose length is
// gAttributeGroupCounts[2], that is 19.
const AttributeGroupEntry* const gAttributeGroupTables[kAttributeCategoryCount] = {
    gStrokeAttributeGroups, gFillAttributeGroups,  gCharAttributeGroups,
    gParaAttributeGroups,   gObjectAttributeGroups, gJCharAttributeGroups,
    gJParaAttributeGroups,  gMECharAttributeGroups, gMEParaAttributeGroups,
};

// These are interface ids and the tables hold widget ids. The two kinds may share a number, as
// kEyeCharAttrFilterInterfaceID and kCharSizeWidgetID do, so the bare numbers must not be mixed.
const NxIID gAttributeCategoryFilters[kAttributeCategoryCount] = {
    kEyeStrokeAttrFilterInterfaceID,  kEyeFillAttrFilterInterfaceID,    kEyeCharAttrFilterInterfaceID,
    kEyeParaAttrFilterInterfaceID,    kEyeObjectAttrFilterInterfaceID,  kCJKEyeCharAttrFilterInterfaceID,
    kCJKEyeParaAttrFilterInterfaceID, kMEEyeCharAttrFilterInterfaceID,  kMEEyeParaAttrFilterInterfaceID,
};

// The counts are stated once more beside the tables so that a row added to or
// dropped from a table cannot go unnoticed.
static_assert(sizeof(gStrokeAttributeGroups) / sizeof(AttributeGroupEntry) == 13);
// These assertions compare each table with a literal and do not read gAttributeGroupCounts, so a
// changed table needs both places edited.
static_assert(sizeof(gFillAttributeGroups) / sizeof(AttributeGroupEntry) == 4);
static_assert(sizeof(gCharAttributeGroups) / sizeof(AttributeGroupEntry) == 19);
static_assert(sizeof(gParaAttributeGroups) / sizeof(AttributeGroupEntry) == 14);
static_assert(sizeof(gObjectAttributeGroups) / sizeof(AttributeGroupEntry) == 4);
static_assert(sizeof(gJCharAttributeGroups) / sizeof(AttributeGroupEntry) == 11);
static_assert(sizeof(gJParaAttributeGroups) / sizeof(AttributeGroupEntry) == 11);
static_assert(sizeof(gMECharAttributeGroups) / sizeof(AttributeGroupEntry) == 7);
static_assert(sizeof(gMEParaAttributeGroups) / sizeof(AttributeGroupEntry) == 3);

// Linear search by id that returns the first match. For the character category and
// kCharSizeWidgetID it passes "Character Style" and "Font&" and returns 2.
int32 FindAttributeGroupRow(AttributeCategory category, const WidgetID& group) {
  // The conversion to an unsigned type turns a negative category into a huge value, so the single
  // comparison below rejects -1 as well as 9 before either array is indexed.
  const auto c = static_cast<std::size_t>(category);
  if (c >= kAttributeCategoryCount) return -1;
  for (uint32 row = 0; row < gAttributeGroupCounts[c]; ++row) {
    if (gAttributeGroupTables[c][row].id == group) return static_cast<int32>(row);
  }
  // Reached when the category is valid but its table lacks the id, even if another category has
  // it.
  return -1;
}
