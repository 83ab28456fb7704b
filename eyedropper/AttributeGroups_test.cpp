#include "eyedropper/AttributeGroups.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "eyedropper/EyeDropperIDs.h"

namespace {

std::string Utf8(const NxString& s) { return s.GetUTF8String(); }

TEST(AttributeGroupsTest, CountsMatchTheTablesAndAddUpTo86) {
  const uint32 expected[kAttributeCategoryCount] = {13, 4, 19, 14, 4, 11, 11, 7, 3};
  uint32 total = 0;
  for (std::size_t c = 0; c < kAttributeCategoryCount; ++c) {
    EXPECT_EQ(gAttributeGroupCounts[c], expected[c]) << "category " << c;
    total += gAttributeGroupCounts[c];
  }
  EXPECT_EQ(total, 86u);
}

TEST(AttributeGroupsTest, EveryRowHasALabelAndAnIdUniqueInItsTableAndInItsBlock) {
  std::set<uint32> all;
  for (std::size_t c = 0; c < kAttributeCategoryCount; ++c) {
    std::set<uint32> ids;
    for (uint32 r = 0; r < gAttributeGroupCounts[c]; ++r) {
      const AttributeGroupEntry& row = gAttributeGroupTables[c][r];
      EXPECT_FALSE(row.label.IsEmpty()) << "category " << c << " row " << r;
      const uint32 id = row.id.Get();
      const bool inPrefixBlock = id > kEyeDropperPrefix && id <= kEyeDropperPrefix + 0xFD;
      const bool inMiddleEasternBlock = id >= 0xF5828 && id <= 0xF5831;
      EXPECT_TRUE(c >= kAttributeCategoryMECharacter ? inMiddleEasternBlock : inPrefixBlock)
          << std::hex << id << " in category " << c;
      EXPECT_TRUE(ids.insert(id).second) << "duplicate id in category " << c;
      EXPECT_TRUE(all.insert(id).second) << std::hex << id << " is also a group of another category";
    }
  }
}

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
    EXPECT_EQ(gAttributeCategoryFilters[c.category], c.filter) << c.label;
  }
}

TEST(AttributeGroupsTest, StyleGroupsAndSharedLabels) {
  EXPECT_EQ(Utf8(gCharAttributeGroups[0].label), "Character Style");
  EXPECT_EQ(gCharAttributeGroups[0].id, WidgetID(0xBA08));
  EXPECT_EQ(Utf8(gParaAttributeGroups[3].label), "Paragraph Style");
  EXPECT_EQ(gParaAttributeGroups[3].id, WidgetID(0xBA38));

  // The same label in several tables, each time under another id.
  const struct {
    const char* label;
    std::size_t tables;
  } shared[] = {{"Transparency", 2}, {"Overprint", 2}, {"OpenType", 3}};
  for (const auto& s : shared) {
    std::set<uint32> ids;
    for (std::size_t c = 0; c < kAttributeCategoryCount; ++c) {
      for (uint32 r = 0; r < gAttributeGroupCounts[c]; ++r) {
        if (Utf8(gAttributeGroupTables[c][r].label) == s.label) ids.insert(gAttributeGroupTables[c][r].id.Get());
      }
    }
    EXPECT_EQ(ids.size(), s.tables) << s.label;
  }
}

TEST(AttributeGroupsTest, GroupIdsShareNumbersWithOtherKindsOfIds) {
  // "Size&" and "Color and Tint" carry the numbers of two filter interfaces.
  EXPECT_EQ(kCharSizeWidgetID.Get(), kEyeCharAttrFilterInterfaceID.Get());
  EXPECT_EQ(kCharColorAndTintWidgetID.Get(), kEyeParaAttrFilterInterfaceID.Get());
  EXPECT_EQ(Utf8(gCharAttributeGroups[FindAttributeGroupRow(kAttributeCategoryCharacter, kCharSizeWidgetID)].label),
            "Size&");
}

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
  for (const auto& a : absent) EXPECT_EQ(FindAttributeGroupRow(a.category, a.group), -1) << a.category;
}

}  // namespace
