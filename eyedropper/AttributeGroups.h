// The nine attribute categories of the eyedropper's options, their labels and
// their ordered tables of attribute groups (group id, label). The options tree
// shows a category as a branch and its groups as leaves, in table order; the
// category's filter understands the same group ids.
//
// Every table is built during static initialisation (labels are translation
// keys, translated when shown) and never changes afterwards. The table
// category has no groups and no entry here.
#pragma once

#include <cstddef>

#include "host/sdk/IDType.h"
#include "host/sdk/NxString.h"

// Indexes the category labels, counts and group tables.
enum AttributeCategory : int32 {
  kAttributeCategoryStroke = 0,
  kAttributeCategoryFill = 1,
  kAttributeCategoryCharacter = 2,
  kAttributeCategoryParagraph = 3,
  kAttributeCategoryObject = 4,
  kAttributeCategoryJCharacter = 5,
  kAttributeCategoryJParagraph = 6,
  kAttributeCategoryMECharacter = 7,
  kAttributeCategoryMEParagraph = 8,
};
constexpr std::size_t kAttributeCategoryCount = 9;

// One row of a group table.
struct AttributeGroupEntry {
  WidgetID id;
  NxString label;
};

extern const NxString gAttributeCategoryLabels[kAttributeCategoryCount];
extern const uint32 gAttributeGroupCounts[kAttributeCategoryCount];

extern const AttributeGroupEntry gStrokeAttributeGroups[];
extern const AttributeGroupEntry gFillAttributeGroups[];
extern const AttributeGroupEntry gCharAttributeGroups[];
extern const AttributeGroupEntry gParaAttributeGroups[];
extern const AttributeGroupEntry gObjectAttributeGroups[];
extern const AttributeGroupEntry gJCharAttributeGroups[];
extern const AttributeGroupEntry gJParaAttributeGroups[];
extern const AttributeGroupEntry gMECharAttributeGroups[];
extern const AttributeGroupEntry gMEParaAttributeGroups[];

// The group table of each category, by category index.
extern const AttributeGroupEntry* const gAttributeGroupTables[kAttributeCategoryCount];

// The session preference interface id of each category's filter.
extern const NxIID gAttributeCategoryFilters[kAttributeCategoryCount];

// Row of the group in the category's table, or -1 when the category has no such group.
int32 FindAttributeGroupRow(AttributeCategory category, const WidgetID& group);
