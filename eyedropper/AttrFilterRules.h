// What each attribute category's filter carries: its default list of host
// attribute class ids and, row by row in the order of the category's group
// table (AttributeGroups.h), the classes each group switches and the key class
// that tells whether the group is on. One shared filter implementation reads
// these rules; nothing in them changes after static initialisation.
#pragma once

#include <vector>

#include "eyedropper/AttributeGroups.h"
#include "host/sdk/IDType.h"

using ClassIDList = std::vector<ClassID>;

struct AttrGroupRule {
  // The classes the group switches, in the order switching on appends them.
  ClassIDList classes;
  // Listed while the group is on. kInvalidClass marks the style group, which
  // switches the style-included flag instead of classes.
  ClassID key;

  bool IsStyleGroup() const noexcept { return !key.IsValid(); }
};

struct AttrFilterRules {
  ClassIDList defaults;
  // Row r holds the rule of row r of the category's group table.
  std::vector<AttrGroupRule> groups;
  // Every group is on when all of these are listed (the enabled flag aside)
  // and, where allGroupsOnNeedsStyle, the style is included.
  ClassIDList allGroupsOnClasses;
  bool allGroupsOnNeedsStyle = false;
  // The Japanese categories report a group on from the list alone, whether or
  // not the filter is enabled.
  bool groupOnIgnoresEnabled = false;
  // The text categories turn the style back on when their defaults are restored.
  bool defaultsIncludeStyle = false;
};

// The rules of a category; category must be one of the nine.
const AttrFilterRules& GetAttrFilterRules(AttributeCategory category);
