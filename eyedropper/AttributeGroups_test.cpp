/*
 * Checks the category arrays and FindAttributeGroupRow against values written out a second time by
 * hand. The row test pins order, id number and label of each group, and the others cover the
 * uniqueness of ids, the labels and filters of the categories, labels used by several tables, and
 * the lookup with its misses. The ids are compared as plain numbers, so renumbering a constant
 * fails here even if the tables still compile. An intended change to a table has to be repeated in
 * the expected lists.
 */
#include "eyedropper/AttributeGroups.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "eyedropper/EyeDropperIDs.h"

namespace {

// Gives a std::string, so that comparing with a literal compares the text and not pointers, and a
// failure prints it.
std::string Utf8(const NxString& s) { return s.GetUTF8String(); }

// The sum guards the list as a whole: 13 + 4 + 19 + 14 + 4 + 11 + 11 + 7 + 3 = 86.
TEST(AttributeGroupsTest, CountsMatchTheTablesAndAddUpTo86) {
  // A separate copy on purpose: expectations read from gAttributeGroupCounts would agree with any
  // error in it.
  const uint32 expected[kAttributeCategoryCount] = {13, 4, 19, 14, 4, 11, 11, 7, 3};
  uint32 total = 0;
  for (std::size_t c = 0; c < kAttributeCategoryCount; ++c) {
    EXPECT_EQ(gAttributeGroupCounts[c], expected[c]) << "category " << c;
    total += gAttributeGroupCounts[c];
  }
  EXPECT_EQ(total, 86u);
}

// The rows must be listed per category in ascending order without gaps, because the loop below
// derives the expected row number from how many rows of that category it has already seen.
TEST(AttributeGroupsTest, EveryRowHoldsItsGroupIdAndLabel) {
  const struct {
    AttributeCategory category;
    uint32 row;
    uint32 id;
    const char* label;
  } rows[] = {
      {kAttributeCategoryStroke, 0, 0xBAAD, "Transparency"},
      {kAttributeCategoryStroke, 1, 0xBAAE, "kStrokeEffects"},
      {kAttributeCategoryStroke, 2, 0xBAA2, "Color and Tint Stroke"},
      {kAttributeCategoryStroke, 3, 0xBAA3, "Overprint"},
      {kAttributeCategoryStroke, 4, 0xBAA4, "Weight"},
      {kAttributeCategoryStroke, 5, 0xBAA5, "Cap"},
      {kAttributeCategoryStroke, 6, 0xBAA6, "Join"},
      {kAttributeCategoryStroke, 7, 0xBAA7, "Miter Limit"},
      {kAttributeCategoryStroke, 8, 0xBAA8, "Type"},
      {kAttributeCategoryStroke, 9, 0xBAAA, "Line Start"},
      {kAttributeCategoryStroke, 10, 0xBAAB, "Line End"},
      {kAttributeCategoryStroke, 11, 0xBAAC, "Corner Effects"},
      {kAttributeCategoryStroke, 12, 0xBAA9, "Alignment Stroke"},
      {kAttributeCategoryFill, 0, 0xBA6D, "Transparency"},
      {kAttributeCategoryFill, 1, 0xBA6E, "kFillEffects"},
      {kAttributeCategoryFill, 2, 0xBA6B, "Color and Tint Fill"},
      {kAttributeCategoryFill, 3, 0xBA6C, "Overprint"},
      {kAttributeCategoryCharacter, 0, 0xBA08, "Character Style"},
      {kAttributeCategoryCharacter, 1, 0xBA02, "Font&"},
      {kAttributeCategoryCharacter, 2, 0xBA03, "Size&"},
      {kAttributeCategoryCharacter, 3, 0xBA04, "Color and Tint"},
      {kAttributeCategoryCharacter, 4, 0xBA09, "Leading&"},
      {kAttributeCategoryCharacter, 5, 0xBA0A, "Kerning, Tracking"},
      {kAttributeCategoryCharacter, 6, 0xBA0C, "Underline&"},
      {kAttributeCategoryCharacter, 7, 0xBA0D, "Strikethrough&"},
      {kAttributeCategoryCharacter, 8, 0xBA0E, "Ligatures, Old Style"},
      {kAttributeCategoryCharacter, 9, 0xBA0F, "Scaling, Skewing"},
      {kAttributeCategoryCharacter, 10, 0xBA10, "Baseline Shift&"},
      {kAttributeCategoryCharacter, 11, 0xBA0B, "Caps, Position"},
      {kAttributeCategoryCharacter, 12, 0xBA11, "Language"},
      {kAttributeCategoryCharacter, 13, 0xBA12, "No Breaks"},
      {kAttributeCategoryCharacter, 14, 0xBA13, "Stroke Weight"},
      {kAttributeCategoryCharacter, 15, 0xBA14, "OpenType"},
      {kAttributeCategoryCharacter, 16, 0xBA16, "OutlineJoin"},
      {kAttributeCategoryCharacter, 17, 0xBA17, "StrokeAlignment"},
      {kAttributeCategoryCharacter, 18, 0xBA18, "MiterLimit"},
      {kAttributeCategoryParagraph, 0, 0xBA37, "Rules"},
      {kAttributeCategoryParagraph, 1, 0xBA39, "Keeps"},
      {kAttributeCategoryParagraph, 2, 0xBA44, "Span Columns"},
      {kAttributeCategoryParagraph, 3, 0xBA38, "Paragraph Style"},
      {kAttributeCategoryParagraph, 4, 0xBA3B, "Justification"},
      {kAttributeCategoryParagraph, 5, 0xBA3A, "Hyphenation"},
      {kAttributeCategoryParagraph, 6, 0xBA3C, "Tabs"},
      {kAttributeCategoryParagraph, 7, 0xBA42, "EyeDropper_Align to Grid"},
      {kAttributeCategoryParagraph, 8, 0xBA3D, "Para Alignment"},
      {kAttributeCategoryParagraph, 9, 0xBA3F, "Spacing"},
      {kAttributeCategoryParagraph, 10, 0xBA40, "Drop Caps"},
      {kAttributeCategoryParagraph, 11, 0xBA3E, "Indents"},
      {kAttributeCategoryParagraph, 12, 0xBA41, "Composer"},
      {kAttributeCategoryParagraph, 13, 0xBA43, "Bullets and Numbering"},
      {kAttributeCategoryObject, 0, 0xBAF6, "kObjectTransparency"},
      {kAttributeCategoryObject, 1, 0xBAF7, "kObjectEffects"},
      {kAttributeCategoryObject, 2, 0xBAF8, "kTextTransparency"},
      {kAttributeCategoryObject, 3, 0xBAF9, "kTextEffects"},
      {kAttributeCategoryJCharacter, 0, 0xBABD, "Tsume"},
      {kAttributeCategoryJCharacter, 1, 0xBAC1, "Forced Aki"},
      {kAttributeCategoryJCharacter, 2, 0xBAC2, "Character Alignment"},
      {kAttributeCategoryJCharacter, 3, 0xBABF, "Character Rotation"},
      {kAttributeCategoryJCharacter, 4, 0xBABE, "Jidori"},
      {kAttributeCategoryJCharacter, 5, 0xBAB9, "Tate-chu-yoko"},
      {kAttributeCategoryJCharacter, 6, 0xBABB, "Wari-chu"},
      {kAttributeCategoryJCharacter, 7, 0xBAC3, "Rubi Attributes"},
      {kAttributeCategoryJCharacter, 8, 0xBABA, "Kenten"},
      {kAttributeCategoryJCharacter, 9, 0xBABC, "Shatai"},
      {kAttributeCategoryJCharacter, 10, 0xBA15, "OpenType"},
      {kAttributeCategoryJParagraph, 0, 0xBAD0, "Mojikumi"},
      {kAttributeCategoryJParagraph, 1, 0xBACF, "Kinsoku"},
      {kAttributeCategoryJParagraph, 2, 0xBACD, "Only Align First Line To Grid"},
      {kAttributeCategoryJParagraph, 3, 0xBAD1, "Gyoudori"},
      {kAttributeCategoryJParagraph, 4, 0xBAD2, "Roman rotation in Vertical Text"},
      {kAttributeCategoryJParagraph, 5, 0xBACE, "Kumi Numbers"},
      {kAttributeCategoryJParagraph, 6, 0xBAD3, "Rensuuji"},
      {kAttributeCategoryJParagraph, 7, 0xBAD4, "Bunri-Kinshi"},
      {kAttributeCategoryJParagraph, 8, 0xBAD5, "CJKLeadingModel"},
      {kAttributeCategoryJParagraph, 9, 0xBAD6, "DontWrapIdeoSpace"},
      {kAttributeCategoryJParagraph, 10, 0xBAD7, "Roman Word Wrap Off"},
      {kAttributeCategoryMECharacter, 0, 0xF5828, "Character Direction"},
      {kAttributeCategoryMECharacter, 1, 0xF5829, "Keyboard Direction"},
      {kAttributeCategoryMECharacter, 2, 0xF582A, "Digits"},
      {kAttributeCategoryMECharacter, 3, 0xF582B, "Kashidas"},
      {kAttributeCategoryMECharacter, 4, 0xF582C, "Diacritic Positioning"},
      {kAttributeCategoryMECharacter, 5, 0xF582D, "Diacritic Adjustment"},
      {kAttributeCategoryMECharacter, 6, 0xF582E, "OpenType"},
      {kAttributeCategoryMEParagraph, 0, 0xF582F, "Paragraph Direction"},
      {kAttributeCategoryMEParagraph, 1, 0xF5830, "Justification Method"},
      {kAttributeCategoryMEParagraph, 2, 0xF5831, "Kashida Width"},
  };
  // Rows seen so far per category, which is also the next row number expected.
  std::size_t rowsOf[kAttributeCategoryCount] = {};
  for (const auto& r : rows) {
    // Adds category and row to each failure message inside the loop, since the assertions
    // themselves show only the values.
    SCOPED_TRACE(testing::Message() << "category " << r.category << " row " << r.row);
    // ASSERT and not EXPECT: it leaves the test at once, whereas going on would index the table
    // beyond its last row.
    ASSERT_LT(r.row, gAttributeGroupCounts[r.category]);
    // Compares first and counts afterwards. The first stroke row is checked against 0 and leaves 1
    // for the next, so a skipped or repeated row in the list fails here.
    EXPECT_EQ(r.row, rowsOf[r.category]++);
    const AttributeGroupEntry& entry = gAttributeGroupTables[r.category][r.row];
    EXPECT_EQ(entry.id.Get(), r.id);
    EXPECT_EQ(Utf8(entry.label), r.label);
  }
  // Closes the opposite gap: a table row that the list above does not mention leaves rowsOf below
  // the count. With 12 stroke rows listed, 12 would be compared with 13.
  for (std::size_t c = 0; c < kAttributeCategoryCount; ++c) EXPECT_EQ(rowsOf[c], gAttributeGroupCounts[c]);
}

// Works from the tables alone, without an expected list, so a newly added row is covered as soon
// as its count is raised.
TEST(AttributeGroupsTest, EveryRowHasALabelAndAnIdUniqueInItsTableAndInItsBlock) {
  // Spans all categories, while ids below starts empty for each one. A repeat within one table
  // fails both insertions, and a repeat across two tables fails only the one into this set.
  std::set<uint32> all;
  for (std::size_t c = 0; c < kAttributeCategoryCount; ++c) {
    std::set<uint32> ids;
    for (uint32 r = 0; r < gAttributeGroupCounts[c]; ++r) {
      const AttributeGroupEntry& row = gAttributeGroupTables[c][r];
      EXPECT_FALSE(row.label.IsEmpty()) << "category " << c << " row " << r;
      const uint32 id = row.id.Get();
      // The lower bound is exclusive and the upper one inclusive: the prefix itself is not
      // accepted as a group id, but prefix + 0xFD is.
      const bool inPrefixBlock = id > kEyeDropperPrefix && id <= kEyeDropperPrefix + 0xFD;
      // Ten numbers, both ends included, exactly enough for the 7 ME character and 3 ME paragraph
      // groups.
      const bool inMiddleEasternBlock = id >= 0xF5828 && id <= 0xF5831;
      // The comparison with kAttributeCategoryMECharacter relies on the two ME categories being
      // the last in the enum. A category added after them would be held to the same block.
      EXPECT_TRUE(c >= kAttributeCategoryMECharacter ? inMiddleEasternBlock : inPrefixBlock)
          << std::hex << id << " in category " << c;
      // insert reports false in second when the value was already there, which is how a duplicate
      // shows.
      EXPECT_TRUE(ids.insert(id).second) << "duplicate id in category " << c;
      EXPECT_TRUE(all.insert(id).second) << std::hex << id << " is also a group of another category";
    }
  }
}

// Covers the two arrays that are indexed by category alone. Each case names its category, so two
// swapped entries in either array fail even though the set of values is unchanged.
TEST(AttributeGroupsTest, CategoryLabelsAndFilterIds) {
  const struct {
    AttributeCategory category;
    const char* label;
    NxIID filter;
  } cases[] = {
      {kAttributeCategoryStroke, "&Enable Stroke Settings", kEyeStrokeAttrFilterInterfaceID},
      {kAttributeCategoryFill, "&Enable Fill Settings", kEyeFillAttrFilterInterfaceID},
      {kAttributeCategoryCharacter, "&Enable Character Settings", kEyeCharAttrFilterInterfaceID},
      {kAttributeCategoryParagraph, "&Enable Paragraph Settings", kEyeParaAttrFilterInterfaceID},
      {kAttributeCategoryObject, "&Object Settings", kEyeObjectAttrFilterInterfaceID},
      {kAttributeCategoryJCharacter, "&Japanese Character Settings", kCJKEyeCharAttrFilterInterfaceID},
      {kAttributeCategoryJParagraph, "&Japanese Paragraph Settings", kCJKEyeParaAttrFilterInterfaceID},
      {kAttributeCategoryMECharacter, "ME Character Settings", kMEEyeCharAttrFilterInterfaceID},
      {kAttributeCategoryMEParagraph, "ME Paragraph Settings", kMEEyeParaAttrFilterInterfaceID},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Utf8(gAttributeCategoryLabels[c.category]), c.label);
    // The label is added to the message because the filter id alone would not say which category
    // failed.
    EXPECT_EQ(gAttributeCategoryFilters[c.category], c.filter) << c.label;
  }
}

// Pins the two style groups to fixed rows, 0 in the character table and 3 in the paragraph table,
// then checks that equal labels stand for different groups.
TEST(AttributeGroupsTest, StyleGroupsAndSharedLabels) {
  EXPECT_EQ(Utf8(gCharAttributeGroups[0].label), "Character Style");
  EXPECT_EQ(gCharAttributeGroups[0].id, WidgetID(0xBA08));
  EXPECT_EQ(Utf8(gParaAttributeGroups[3].label), "Paragraph Style");
  EXPECT_EQ(gParaAttributeGroups[3].id, WidgetID(0xBA38));

  // The same label in several tables, each time under another id.
  const struct {
    const char* label;
    // Number of different ids expected for the label. "OpenType" has three: 0xBA14, 0xBA15 and
    // 0xF582E.
    std::size_t tables;
  } shared[] = {{"Transparency", 2}, {"Overprint", 2}, {"OpenType", 3}};
  for (const auto& s : shared) {
    // A set, so two tables sharing one id under the same label would count once and the size would
    // fall short of the expected number.
    std::set<uint32> ids;
    for (std::size_t c = 0; c < kAttributeCategoryCount; ++c) {
      for (uint32 r = 0; r < gAttributeGroupCounts[c]; ++r) {
        // The whole text must match, so "kObjectTransparency" does not count as "Transparency".
        if (Utf8(gAttributeGroupTables[c][r].label) == s.label) ids.insert(gAttributeGroupTables[c][r].id.Get());
      }
    }
    EXPECT_EQ(ids.size(), s.tables) << s.label;
  }
}

// Records that an id number is unique only within its kind. The comparison goes through Get()
// because the ids are of different types, WidgetID and NxIID.
TEST(AttributeGroupsTest, GroupIdsShareNumbersWithOtherKindsOfIds) {
  // "Size&" and "Color and Tint" carry the numbers of two filter interfaces.
  EXPECT_EQ(kCharSizeWidgetID.Get(), kEyeCharAttrFilterInterfaceID.Get());
  EXPECT_EQ(kCharColorAndTintWidgetID.Get(), kEyeParaAttrFilterInterfaceID.Get());
  // The shared number does not disturb the lookup, which compares widget ids only:
  // kCharSizeWidgetID is still found in row 2 of the character table.
  EXPECT_EQ(Utf8(gCharAttributeGroups[FindAttributeGroupRow(kAttributeCategoryCharacter, kCharSizeWidgetID)].label),
            "Size&");
}

// First looks up each id of each table and expects its own row back, then tries arguments that
// must give -1. The first part also depends on ids being unique within a table, since a repeated
// id would return the earlier row.
TEST(AttributeGroupsTest, FindAttributeGroupRow) {
  for (std::size_t c = 0; c < kAttributeCategoryCount; ++c) {
    const auto category = static_cast<AttributeCategory>(c);
    for (uint32 r = 0; r < gAttributeGroupCounts[c]; ++r) {
      EXPECT_EQ(FindAttributeGroupRow(category, gAttributeGroupTables[c][r].id), static_cast<int32>(r));
    }
  }
  const struct {
    AttributeCategory category;
    WidgetID group;
  } absent[] = {
      {kAttributeCategoryStroke, kCharSizeWidgetID},
      {kAttributeCategoryFill, kStrokeTransparencyWidgetID},
      {kAttributeCategoryMEParagraph, kMECharOpenTypeWidgetID},
      {kAttributeCategoryCharacter, kInvalidWidgetID},
      {static_cast<AttributeCategory>(9), kCharSizeWidgetID},
      {static_cast<AttributeCategory>(-1), kCharSizeWidgetID},
  };
  // The category is streamed to tell the cases apart. It is an unscoped enum and prints as a
  // number.
  for (const auto& a : absent) EXPECT_EQ(FindAttributeGroupRow(a.category, a.group), -1) << a.category;
}

}  // namespace
