/*
 * Checks the attribute filter rules of the nine categories from two directions. The earlier tests
 * check relations inside the tables, such as list lengths, group rows, keys and flags, driven by
 * kShapes or by small case arrays. The last test compares the rules with a second, written-out
 * copy of the ids, which Parse expands from range notation into plain numbers so that order counts
 * too. The tests reach the rules through GetAttrFilterRules and change nothing, so they can run in
 * any order. An intended change to a rule table needs matching edits in the expected values here.
 */
#include "eyedropper/AttrFilterRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "eyedropper/EyeDropperIDs.h"

namespace {

// Linear scan that leaves the list in its own order, which matters because the rules are ordered
// lists; an empty list gives false.
bool Contains(const ClassIDList& list, ClassID id) { return std::find(list.begin(), list.end(), id) != list.end(); }

// Builds sets of bare numbers, to be compared directly with the sets that the partition test
// collects through id.Get().
std::set<uint32> Raw(std::initializer_list<uint32> ids) { return std::set<uint32>(ids); }

// What the tables must hold, category by category: the length of the default
// list, the defaults that no group switches, and the group classes that the
// defaults lack.
struct CategoryShape {
  // Also used as the index into gAttributeGroupCounts, so it must be a real category.
  AttributeCategory category;
  // The sum of the category's runs: fill has 11 colour, 4 transparency and 83 effect classes,
  // which makes 98.
  std::size_t defaults;
  // Compared as a whole set, so a leftover that vanishes fails the test just as a new one does.
  std::set<uint32> defaultsInNoGroup;
  // Empty except for one category. An entry means that switching the group on adds a class which
  // the default list does not hold.
  std::set<uint32> groupClassesNotInDefaults;
};

// Class 16936 shows both exceptions. JCharacter lists it by default but has no group that switches
// it, while the first JParagraph group, with key 16929, switches it although the JParagraph
// defaults lack it.
const CategoryShape kShapes[] = {
    {kAttributeCategoryStroke, 111, {}, {}},
    {kAttributeCategoryFill, 98, {}, {}},
    {kAttributeCategoryCharacter, 63, {}, {}},
    {kAttributeCategoryParagraph, 88, Raw({7107, 7108}), {}},
    {kAttributeCategoryObject, 174, {}, {}},
    {kAttributeCategoryJCharacter, 73, Raw({16936}), {}},
    {kAttributeCategoryJParagraph, 18, {}, Raw({16936})},
    {kAttributeCategoryMECharacter, 11, {}, {}},
    {kAttributeCategoryMEParagraph, 3, {}, {}},
};

TEST(AttrFilterRulesTest, DefaultListsHaveTheirLengthAndNoDuplicates) {
  for (const CategoryShape& shape : kShapes) {
    const AttrFilterRules& rules = GetAttrFilterRules(shape.category);
    EXPECT_EQ(rules.defaults.size(), shape.defaults) << "category " << shape.category;
    // A repeated id could hide a missing one while the length stays right, so the size is compared
    // again after the set has dropped repeats.
    std::set<ClassID> unique(rules.defaults.begin(), rules.defaults.end());
    EXPECT_EQ(unique.size(), rules.defaults.size()) << "category " << shape.category;
  }
}

// Rules are matched to groups by row number alone, so a missing or extra rule would pair later
// groups with the wrong classes.
TEST(AttrFilterRulesTest, OneRulePerRowOfTheGroupTable) {
  for (const CategoryShape& shape : kShapes) {
    EXPECT_EQ(GetAttrFilterRules(shape.category).groups.size(), gAttributeGroupCounts[shape.category])
        << "category " << shape.category;
  }
}

// Counts how many groups switch a default class: one is the normal case, zero is accepted for the
// listed leftovers, and two or more fails, because switching one group would then disturb another.
TEST(AttrFilterRulesTest, GroupsPartitionTheDefaultsExceptTheKnownLeftovers) {
  for (const CategoryShape& shape : kShapes) {
    const AttrFilterRules& rules = GetAttrFilterRules(shape.category);
    // Filled from all rows of the category before a count is read, since the group that switches a
    // class may stand in any row.
    std::map<uint32, int> groupsOf;
    std::set<uint32> notInDefaults;
    for (const AttrGroupRule& group : rules.groups) {
      for (ClassID id : group.classes) {
        ++groupsOf[id.Get()];
        if (!Contains(rules.defaults, id)) notInDefaults.insert(id.Get());
      }
    }
    std::set<uint32> inNoGroup;
    for (ClassID id : rules.defaults) {
      // The map's operator[] gives 0 for a class that no group listed; this is how paragraph
      // classes 7107 and 7108 end up in inNoGroup.
      const int groups = groupsOf[id.Get()];
      if (groups == 0) inNoGroup.insert(id.Get());
      EXPECT_LE(groups, 1) << id.Get() << " in category " << shape.category;
    }
    EXPECT_EQ(inNoGroup, shape.defaultsInNoGroup) << "category " << shape.category;
    EXPECT_EQ(notInDefaults, shape.groupClassesNotInDefaults) << "category " << shape.category;
  }
}

// The key tells whether a group is on, so it must be among the classes the group switches;
// otherwise switching the group on would not make it report on.
TEST(AttrFilterRulesTest, KeysBelongToTheirGroupAndStyleGroupsSitWhereTheTablesSay) {
  for (const CategoryShape& shape : kShapes) {
    const AttrFilterRules& rules = GetAttrFilterRules(shape.category);
    for (std::size_t row = 0; row < rules.groups.size(); ++row) {
      const AttrGroupRule& group = rules.groups[row];
      // A style group has an invalid key and no classes, so the membership check below would fail
      // for it. It is checked for emptiness and then passed over.
      if (group.IsStyleGroup()) {
        EXPECT_TRUE(group.classes.empty());
        continue;
      }
      EXPECT_TRUE(Contains(group.classes, group.key)) << "category " << shape.category << " row " << row;
    }
    // If one of these were missing from the defaults, a filter holding just its default list could
    // not count as having every group on.
    for (ClassID id : rules.allGroupsOnClasses) {
      EXPECT_TRUE(Contains(rules.defaults, id)) << id.Get() << " in category " << shape.category;
    }
  }
  // The loop above accepts a style group in any row, so its place is fixed here: row 0 for
  // character and row 3 for paragraph.
  EXPECT_TRUE(GetAttrFilterRules(kAttributeCategoryCharacter).groups[0].IsStyleGroup());
  EXPECT_TRUE(GetAttrFilterRules(kAttributeCategoryParagraph).groups[3].IsStyleGroup());
}

// Guards against taking the first class of a group as its key. These are samples; other rows
// differ too, such as the paragraph group that starts with 6944 and has key 6949, and the full
// lists further down cover them.
TEST(AttrFilterRulesTest, KeyClassesThatAreNotTheFirstOfTheirGroup) {
  const struct {
    AttributeCategory category;
    WidgetID group;
    uint32 first;
    uint32 key;
  } cases[] = {
      {kAttributeCategoryStroke, kStrokeTypeWidgetID, 28270, 45058},
      {kAttributeCategoryStroke, kStrokeTransparencyWidgetID, 67729, 67730},
      {kAttributeCategoryFill, kFillTransparencyWidgetID, 67800, 67801},
      {kAttributeCategoryParagraph, kParaRulesWidgetID, 6988, 7005},
      {kAttributeCategoryJCharacter, kJCharRubiAttributesWidgetID, 16941, 16940},
      {kAttributeCategoryJCharacter, kJCharKentenWidgetID, 16967, 16979},
  };
  for (const auto& c : cases) {
    const int32 row = FindAttributeGroupRow(c.category, c.group);
    // The row is signed and must be checked before the cast below, which would turn a negative
    // result into a huge index.
    ASSERT_GE(row, 0);
    const AttrGroupRule& group = GetAttrFilterRules(c.category).groups[static_cast<std::size_t>(row)];
    EXPECT_EQ(group.classes.front(), ClassID(c.first));
    EXPECT_EQ(group.key, ClassID(c.key));
  }
}

TEST(AttrFilterRulesTest, AllGroupsOnSetsAndFlags) {
  const struct {
    AttributeCategory category;
    // For character this is 19 rows less the style row, so 18 keys. JCharacter has 11 keys plus
    // 17073 to 17075, so 14.
    std::size_t classes;
    bool needsStyle;
    bool ignoresEnabled;
  } cases[] = {
      {kAttributeCategoryStroke, 17, false, false},     {kAttributeCategoryFill, 5, false, false},
      {kAttributeCategoryCharacter, 18, true, false},   {kAttributeCategoryParagraph, 13, true, false},
      {kAttributeCategoryObject, 4, false, false},      {kAttributeCategoryJCharacter, 14, false, true},
      {kAttributeCategoryJParagraph, 11, false, true},  {kAttributeCategoryMECharacter, 11, false, false},
      {kAttributeCategoryMEParagraph, 3, false, false},
  };
  for (const auto& c : cases) {
    const AttrFilterRules& rules = GetAttrFilterRules(c.category);
    EXPECT_EQ(rules.allGroupsOnClasses.size(), c.classes) << "category " << c.category;
    EXPECT_EQ(rules.allGroupsOnNeedsStyle, c.needsStyle) << "category " << c.category;
    // Shares the expected value with the line above on purpose: where the style is needed for
    // every group to be on, restoring the defaults must bring the style back, or the restored
    // category would not count as fully on.
    EXPECT_EQ(rules.defaultsIncludeStyle, c.needsStyle) << "category " << c.category;
    EXPECT_EQ(rules.groupOnIgnoresEnabled, c.ignoresEnabled) << "category " << c.category;
  }
}

TEST(AttrFilterRulesTest, ListsKeepTheOrderOfTheirRuns) {
  const ClassIDList& fill = GetAttrFilterRules(kAttributeCategoryFill).defaults;
  // The transparency classes follow the 11 colour classes, 67801 first.
  const ClassIDList transparency(fill.begin() + 11, fill.begin() + 15);
  // The group rule for these four classes runs from 67800 to 67803, so the default order cannot be
  // derived from the group's own list.
  EXPECT_EQ(transparency, (ClassIDList{ClassID(67801), ClassID(67800), ClassID(67802), ClassID(67803)}));
  const ClassIDList& para = GetAttrFilterRules(kAttributeCategoryParagraph).defaults;
  EXPECT_EQ(para.back(), ClassID(7108));
  // The run 6988 to 6994 fills indexes 0 to 6; 7046 is set in at index 7, before the numbering
  // goes on with 6995.
  EXPECT_EQ(para[7], ClassID(7046));
  EXPECT_EQ(para[8], ClassID(6995));
  const ClassIDList& me = GetAttrFilterRules(kAttributeCategoryMECharacter).defaults;
  EXPECT_EQ(me.front(), ClassID(0x50F1F));
  EXPECT_EQ(me.back(), ClassID(0x50F3F));
}

// The lists as the product defines them, in its own notation: "a-b" is every
// id from a to b; ids are decimal or 0x-prefixed hexadecimal.
std::vector<uint32> Parse(const std::vector<const char*>& texts) {
  // All texts feed one list in turn, so a list can be put together from named pieces with no comma
  // between them.
  std::vector<uint32> ids;
  for (const char* text : texts) {
    std::istringstream in(text);
    std::string item;
    // Items after the first keep the space that follows the comma; stoul skips leading white
    // space, so no trimming is needed.
    while (std::getline(in, item, ',')) {
      const std::size_t dash = item.find('-');
      // Base 0 lets the prefix choose the notation, so 28260 reads as decimal and 0x50F1F as
      // hexadecimal. Without a dash, substr up to npos takes the whole item.
      const auto first = static_cast<uint32>(std::stoul(item.substr(0, dash), nullptr, 0));
      const auto last =
          dash == std::string::npos ? first : static_cast<uint32>(std::stoul(item.substr(dash + 1), nullptr, 0));
      // A reversed range would add nothing in the loop below, so it is reported here with its
      // text. EXPECT is used because gtest's ASSERT macros need a function returning void.
      EXPECT_LE(first, last) << item;
      // Both ends are included: "67729-67732" adds four ids and a single number adds one.
      for (uint32 id = first; id <= last; ++id) ids.push_back(id);
    }
  }
  return ids;
}

// Keeps the order of the list, so that comparing two results also compares their order.
std::vector<uint32> Numbers(const ClassIDList& ids) {
  std::vector<uint32> raw;
  for (ClassID id : ids) raw.push_back(id.Get());
  return raw;
}

// Takes its argument by value, so the caller's list keeps its order.
std::vector<uint32> Sorted(std::vector<uint32> ids) {
  std::sort(ids.begin(), ids.end());
  return ids;
}

// This piece serves both the stroke defaults and the stroke transparency group, which therefore
// must agree in order.
const char* const kStrokeTransparency = "67729-67732";
const char* const kStrokeEffects =
    "67733-67742, 125808, 125900, 67743-67799, 125817-125821, 125883-125886, 125896, 125843-125846";
// Used for the group alone; the fill defaults spell out the same four ids with 67801 first.
const char* const kFillTransparency = "67800-67803";
const char* const kFillEffects =
    "67804-67813, 125809, 125901, 67814-67839, 125696-125726, 125822-125826, 125887-125890, 125897, 125852-125855";
const char* const kObjectTransparency = "67606-67609";
// The compiler joins the two literals into one string, so the comma ending the first is needed:
// without it stoul would stop after 125816 and the run 125879-125882 would be lost.
const char* const kObjectEffects =
    "67610-67612, 67614-67616, 67658, 67659, 67639, 67728, 125807, 125899, 67617-67621, 67660-67711, 125812-125816, "
    "125879-125882, 125895, 125834-125837";
const char* const kTextTransparency = "125736-125739";
const char* const kTextEffects =
    "125740-125749, 125810, 125902, 125750-125806, 125827-125831, 125891-125894, 125898, 125861-125864";

// One row of a category's group table, matched by position. Several texts may make up the classes,
// and their order is the order expected in the rule.
struct ExpectedGroup {
  std::vector<const char*> classes;
  // 0 for the style group.
  uint32 key;
};

struct ExpectedRules {
  AttributeCategory category;
  std::vector<const char*> defaults;
  std::vector<ExpectedGroup> groups;
  // What must be listed for every group to be on: the key classes of the
  // groups (where allOnByKeys) and allOnClasses.
  bool allOnByKeys;
  // Added to the keys where allOnByKeys is set, as 17073-17075 is for JCharacter. Otherwise it is
  // the complete set, as for stroke, where it also holds classes that are no group's key, such as
  // 28262.
  std::vector<const char*> allOnClasses;
};

TEST(AttrFilterRulesTest, EveryListHoldsExactlyItsIdsInOrder) {
  const ExpectedRules expected[] = {
      {kAttributeCategoryStroke,
       {"28260-28263, 28267-28270, 28273, 28274, 23093, 45058, 28271, 28303-28305, 28272, 28306-28308, 28297-28300",
        kStrokeTransparency, kStrokeEffects},
       {
           {{kStrokeTransparency}, 67730},
           {{kStrokeEffects}, 67733},
           {{"28260, 28297, 28262, 28298"}, 28260},
           {{"28263, 28299"}, 28263},
           {{"28261"}, 28261},
           {{"28267"}, 28267},
           {{"28268"}, 28268},
           {{"28269"}, 28269},
           {{"28270, 23093, 45058"}, 45058},
           {{"28273"}, 28273},
           {{"28274"}, 28274},
           {{"28271, 28272, 28303, 28306, 28304, 28307, 28305, 28308"}, 28271},
           {{"28300"}, 28300},
       },
       false,
       {"28260-28263, 28267-28269, 28271, 28273, 28274, 28297-28300, 45058, 67730, 67733"}},
      {kAttributeCategoryFill,
       {"28264-28266, 28275, 28284-28289, 28291", "67801, 67800, 67802, 67803", kFillEffects},
       {
           {{kFillTransparency}, 67801},
           {{kFillEffects}, 67804},
           {{"28264, 28265, 28275, 28284-28289, 28291"}, 28264},
           {{"28266"}, 28266},
       },
       false,
       {"28264-28266, 67801, 67804"}},
      {kAttributeCategoryCharacter,
       {"6955, 6914, 6915, 6939, 6923, 6972, 6931, 6919, 6954, 6973, 6920, 6948, 6929, 6922, 7097, 7096, 7095, 6928, "
        "6941, 6987, 6918, 6933, 6913, 6930, 6978, 6977, 6979, 6980, 6986, 6984, 6982, 6983, 6985, 6981, 7114, 7052, "
        "7034, 7023, 7022, 7021, 7020, 6956, 7041, 7042, 7044, 7053-7068, 7070, 7069"},
       {
           {{}, 0},  // Character Style
           {{"6955, 6914"}, 6955},
           {{"6915"}, 6915},
           {{"6913, 6930, 6978, 6977, 6979, 6980, 6986, 6984, 6982, 6983, 6985, 6981"}, 6913},
           {{"6939"}, 6939},
           {{"6923, 6931, 6919"}, 6923},
           {{"6954, 7053-7061"}, 6954},
           {{"6973, 7062-7068, 7070, 7069"}, 6973},
           {{"6920"}, 6920},
           {{"6987, 6918, 6933"}, 6987},
           {{"6928"}, 6928},
           {{"6972, 6929"}, 6972},
           {{"6941"}, 6941},
           {{"6948"}, 6948},
           {{"6922"}, 6922},
           {{"7114, 7052, 7034, 7023, 7022, 7021, 7020, 6956, 7041, 7042, 7044"}, 7114},
           {{"7097"}, 7097},
           {{"7096"}, 7096},
           {{"7095"}, 7095},
       },
       true,
       {}},
      {kAttributeCategoryParagraph,
       {"6988-6994, 7046, 6995-7005, 7031-7033, 7035-7037, 7025, 7026, 6967-6971, 6976, 7105, 6957-6965, 6938, 6944, "
        "6945, 6947, 6932, 6943, 6946, 6949, 6953, 7038, 7019, 16998, 6950, 6951, 6925, 6926, 7040, 6934-6936, 7013, "
        "6924, 107521, 107543, 107544, 107526, 107539, 107540, 107551, 107553, 107556, 107531, 107545, 107527, 107549, "
        "107550, 107555, 107552, 107554, 7101-7104, 7107, 7108"},
       {
           {{"6988-6994, 7046, 6995-7005, 7031-7033, 7035-7037, 7025, 7026"}, 7005},
           {{"6967-6971, 6976, 7105"}, 6976},
           {{"7101-7104"}, 7101},
           {{}, 0},  // Paragraph Style
           {{"6957-6965, 6938"}, 6938},
           {{"6944, 6945, 6947, 6932, 6943, 6946, 6949"}, 6949},
           {{"6953"}, 6953},
           {{"16998"}, 16998},
           {{"7038, 7019"}, 7038},
           {{"6950, 6951"}, 6951},
           {{"6925, 6926, 7040"}, 6926},
           {{"6934-6936, 7013"}, 6936},
           {{"6924"}, 6924},
           {{"107521, 107543, 107544, 107526, 107539, 107540, 107551, 107553, 107556, 107531, 107545, 107527, 107549, "
             "107550, 107555, 107552, 107554"},
            107521},
       },
       true,
       {}},
      {kAttributeCategoryObject,
       {kObjectTransparency, kObjectEffects, kTextTransparency, kTextEffects},
       {
           {{kObjectTransparency}, 67607},
           {{kObjectEffects}, 67610},
           {{kTextTransparency}, 125737},
           {{kTextEffects}, 125740},
       },
       false,
       {"67607, 67610, 125737, 125740"}},
      {kAttributeCategoryJCharacter,
       {"16925, 16936, 16995, 16967-16973, 16975-16978, 16983-16989, 16979, 16990-16992, 16999, 17021-17025, 17039, "
        "17038, 17016-17019, 16930, 16931, 6974, 16941, 16943, 16945-16966, 16940, 16944, 17073-17075, 17044, 17069, "
        "17046, 17045"},
       {
           {{"16925"}, 16925},
           {{"16930, 16931"}, 16931},
           {{"6974"}, 6974},
           {{"16999"}, 16999},
           {{"16995"}, 16995},
           {{"16990-16992"}, 16992},
           {{"17021-17025, 17039, 17038"}, 17025},
           {{"16941, 16943, 16945-16966, 16940, 16944, 17073-17075"}, 16940},
           {{"16967-16973, 16975-16978, 16983-16989, 16979"}, 16979},
           {{"17016-17019"}, 17019},
           {{"17044, 17069, 17046, 17045"}, 17044},
       },
       true,
       {"17073-17075"}},
      {kAttributeCategoryJParagraph,
       {"16929, 17002-17004, 16932-16934, 16996, 17060, 17000, 16997, 16993, 16994, 17001, 16935, 17047, 17088, 17089"},
       {
           {{"16929, 17002, 17003, 16936, 17001"}, 16929},
           {{"16932-16934"}, 16932},
           {{"16997"}, 16997},
           {{"16996, 17060"}, 16996},
           {{"17000"}, 17000},
           {{"16993, 16994"}, 16993},
           {{"17004"}, 17004},
           {{"16935"}, 16935},
           {{"17047"}, 17047},
           {{"17088"}, 17088},
           {{"17089"}, 17089},
       },
       true,
       {}},
      {kAttributeCategoryMECharacter,
       {"0x50F1F, 0x50F40, 0x50F11, 0x50F15, 0x50F18, 0x50F2F, 0x50F30, 0x50F3C-0x50F3F"},
       {
           {{"0x50F1F"}, 0x50F1F},
           {{"0x50F40"}, 0x50F40},
           {{"0x50F11"}, 0x50F11},
           {{"0x50F15"}, 0x50F15},
           {{"0x50F18"}, 0x50F18},
           {{"0x50F2F, 0x50F30"}, 0x50F2F},
           {{"0x50F3C-0x50F3F"}, 0x50F3C},
       },
       false,
       {"0x50F1F, 0x50F40, 0x50F11, 0x50F15, 0x50F18, 0x50F2F, 0x50F30, 0x50F3C-0x50F3F"}},
      {kAttributeCategoryMEParagraph,
       {"0x50F29, 0x50F2A, 0x50F2B"},
       {
           {{"0x50F29"}, 0x50F29},
           {{"0x50F2A"}, 0x50F2A},
           {{"0x50F2B"}, 0x50F2B},
       },
       false,
       {"0x50F29, 0x50F2A, 0x50F2B"}},
  };
  for (const ExpectedRules& e : expected) {
    SCOPED_TRACE(testing::Message() << "category " << e.category);
    const AttrFilterRules& rules = GetAttrFilterRules(e.category);
    EXPECT_EQ(Numbers(rules.defaults), Parse(e.defaults));
    // Must stop the test on a mismatch, since the loop below indexes rules.groups by the expected
    // rows.
    ASSERT_EQ(rules.groups.size(), e.groups.size());
    std::vector<uint32> allOn = Parse(e.allOnClasses);
    for (std::size_t row = 0; row < e.groups.size(); ++row) {
      SCOPED_TRACE(testing::Message() << "row " << row);
      const AttrGroupRule& rule = rules.groups[row];
      const ExpectedGroup& group = e.groups[row];
      EXPECT_EQ(rule.IsStyleGroup(), group.key == 0);
      // The 0 is a marker within this table and is not compared with the rule's key, so the style
      // row leaves before the class and key checks.
      if (group.key == 0) continue;
      EXPECT_EQ(Numbers(rule.classes), Parse(group.classes));
      EXPECT_EQ(rule.key.Get(), group.key);
      if (e.allOnByKeys) allOn.push_back(group.key);
    }
    // Every class in this list has to be present whatever its position, so both sides are sorted
    // first. Sorting keeps repeats, so a class listed twice would still fail.
    EXPECT_EQ(Sorted(Numbers(rules.allGroupsOnClasses)), Sorted(allOn));
  }
}

}  // namespace
