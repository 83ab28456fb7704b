/*
 * Builds, for each attribute category, the class lists behind an attribute filter: the default
 * classes, the groups with a key class each, and the classes that stand for all groups being on.
 * One builder function per category fills an AttrFilterRules from id runs, and kRules keeps the
 * results in category order for GetAttrFilterRules. Transparency and effect lists used by several
 * fields are defined once as file constants. Those constants must stay above kRules, because
 * objects in one file are initialised from top to bottom.
 */
#include "eyedropper/AttrFilterRules.h"

#include <initializer_list>

namespace {

// Lists are written as runs of consecutive ids, the way the host numbers its
// attribute classes: R(a, b) is every id from a to b, C(a) the single id a.
struct Run {
  // Both ends are inclusive.
  uint32 first;
  uint32 last;
};
constexpr Run R(uint32 first, uint32 last) { return {first, last}; }
constexpr Run C(uint32 id) { return {id, id}; }

// Expands the runs in the order given, without sorting or dropping duplicates, so an id covered by
// two runs appears twice.
ClassIDList Ids(std::initializer_list<Run> runs) {
  ClassIDList ids;
  for (const Run& run : runs) {
    // R(67729, 67732) yields four ids. A run whose first id is above its last yields none, and a
    // last id of the largest uint32 would never end the loop.
    for (uint32 id = run.first; id <= run.last; ++id) ids.push_back(ClassID(id));
  }
  return ids;
}

// Appends copies of the lists in order and keeps duplicates. Pointers are passed because an
// initializer_list cannot hold references; they must not be null.
ClassIDList Join(std::initializer_list<const ClassIDList*> parts) {
  ClassIDList ids;
  for (const ClassIDList* part : parts) ids.insert(ids.end(), part->begin(), part->end());
  return ids;
}

// Takes the list by value: a temporary from Ids is moved in, while a shared constant is copied and
// stays usable for the defaults.
AttrGroupRule Group(ClassIDList classes, uint32 key) { return {std::move(classes), ClassID(key)}; }
// The style entry has no attribute classes, so it has an empty list and an invalid key. Code that
// goes through the groups must expect both.
AttrGroupRule StyleGroup() { return {{}, kInvalidClass}; }

// Transparency and effect lists, shared by the defaults and the groups.
const ClassIDList kStrokeTransparency = Ids({R(67729, 67732)});
// The ids follow the list's own order, not numeric order: 125808 and 125900 stand between two runs
// that would otherwise join at 67742 and 67743.
const ClassIDList kStrokeEffects = Ids({R(67733, 67742), C(125808), C(125900), R(67743, 67799), R(125817, 125821),
                                        R(125883, 125886), C(125896), R(125843, 125846)});
const ClassIDList kFillTransparency = Ids({R(67800, 67803)});
const ClassIDList kFillEffects = Ids({R(67804, 67813), C(125809), C(125901), R(67814, 67839), R(125696, 125726),
                                      R(125822, 125826), R(125887, 125890), C(125897), R(125852, 125855)});
const ClassIDList kObjectTransparency = Ids({R(67606, 67609)});
// 67613 is left out between the first two runs, so they must not be merged into one.
const ClassIDList kObjectEffects =
    Ids({R(67610, 67612), R(67614, 67616), C(67658), C(67659), C(67639), C(67728), C(125807), C(125899),
         R(67617, 67621), R(67660, 67711), R(125812, 125816), R(125879, 125882), C(125895), R(125834, 125837)});
const ClassIDList kTextTransparency = Ids({R(125736, 125739)});
const ClassIDList kTextEffects = Ids({R(125740, 125749), C(125810), C(125902), R(125750, 125806), R(125827, 125831),
                                      R(125891, 125894), C(125898), R(125861, 125864)});

// Joins the stroke's own classes with the shared transparency and effect lists. Each class in the
// defaults also belongs to one of the groups, so a class added to one place needs adding to the
// other.
AttrFilterRules StrokeRules() {
  AttrFilterRules r;
  const ClassIDList own = Ids({R(28260, 28263), R(28267, 28270), C(28273), C(28274), C(23093), C(45058), C(28271),
                               R(28303, 28305), C(28272), R(28306, 28308), R(28297, 28300)});
  r.defaults = Join({&own, &kStrokeTransparency, &kStrokeEffects});
  r.groups = {
      Group(kStrokeTransparency, 67730),
      Group(kStrokeEffects, 67733),
      Group(Ids({C(28260), C(28297), C(28262), C(28298)}), 28260),
      Group(Ids({C(28263), C(28299)}), 28263),
      Group(Ids({C(28261)}), 28261),
      Group(Ids({C(28267)}), 28267),
      Group(Ids({C(28268)}), 28268),
      Group(Ids({C(28269)}), 28269),
      // "Type": its key is the last of its classes, not the first.
      Group(Ids({C(28270), C(23093), C(45058)}), 45058),
      Group(Ids({C(28273)}), 28273),
      Group(Ids({C(28274)}), 28274),
      Group(Ids({C(28271), C(28272), C(28303), C(28306), C(28304), C(28307), C(28305), C(28308)}), 28271),
      Group(Ids({C(28300)}), 28300),
  };
  // More than the group keys: 28262 and 28297 to 28299 are listed too, although they are ordinary
  // members of the groups keyed 28260 and 28263. The list therefore cannot be derived from the
  // keys.
  r.allGroupsOnClasses = Ids({R(28260, 28263), R(28267, 28269), C(28271), C(28273), C(28274), R(28297, 28300),
                              C(45058), C(67730), C(67733)});
  return r;
}

AttrFilterRules FillRules() {
  AttrFilterRules r;
  const ClassIDList own = Ids({R(28264, 28266), C(28275), R(28284, 28289), C(28291)});
  // The defaults list the transparency classes with 67801 first.
  const ClassIDList transparency = Ids({C(67801), C(67800), C(67802), C(67803)});
  // Uses the local list for its order; the group below takes kFillTransparency, which has the same
  // four ids in ascending order.
  r.defaults = Join({&own, &transparency, &kFillEffects});
  r.groups = {
      Group(kFillTransparency, 67801),
      Group(kFillEffects, 67804),
      Group(Ids({C(28264), C(28265), C(28275), R(28284, 28289), C(28291)}), 28264),
      Group(Ids({C(28266)}), 28266),
  };
  // 28265 is the one entry here that is not a group key; it belongs to the group keyed 28264.
  r.allGroupsOnClasses = Ids({R(28264, 28266), C(67801), C(67804)});
  return r;
}

AttrFilterRules CharRules() {
  AttrFilterRules r;
  // The run 7053 to 7068 is divided between two groups below: up to 7061 it goes with key 6954,
  // and from 7062 on with key 6973.
  r.defaults = Ids({C(6955), C(6914), C(6915), C(6939), C(6923), C(6972), C(6931), C(6919), C(6954), C(6973),
                    C(6920), C(6948), C(6929), C(6922), C(7097), C(7096), C(7095), C(6928), C(6941), C(6987),
                    C(6918), C(6933), C(6913), C(6930), C(6978), C(6977), C(6979), C(6980), C(6986), C(6984),
                    C(6982), C(6983), C(6985), C(6981), C(7114), C(7052), C(7034), C(7023), C(7022), C(7021),
                    C(7020), C(6956), C(7041), C(7042), C(7044), R(7053, 7068), C(7070), C(7069)});
  r.groups = {
      StyleGroup(),
      Group(Ids({C(6955), C(6914)}), 6955),
      Group(Ids({C(6915)}), 6915),
      Group(Ids({C(6913), C(6930), C(6978), C(6977), C(6979), C(6980), C(6986), C(6984), C(6982), C(6983),
                 C(6985), C(6981)}),
            6913),
      Group(Ids({C(6939)}), 6939),
      Group(Ids({C(6923), C(6931), C(6919)}), 6923),
      Group(Ids({C(6954), R(7053, 7061)}), 6954),
      Group(Ids({C(6973), R(7062, 7068), C(7070), C(7069)}), 6973),
      Group(Ids({C(6920)}), 6920),
      Group(Ids({C(6987), C(6918), C(6933)}), 6987),
      Group(Ids({C(6928)}), 6928),
      Group(Ids({C(6972), C(6929)}), 6972),
      Group(Ids({C(6941)}), 6941),
      Group(Ids({C(6948)}), 6948),
      Group(Ids({C(6922)}), 6922),
      Group(Ids({C(7114), C(7052), C(7034), C(7023), C(7022), C(7021), C(7020), C(6956), C(7041), C(7042),
                 C(7044)}),
            7114),
      Group(Ids({C(7097)}), 7097),
      Group(Ids({C(7096)}), 7096),
      Group(Ids({C(7095)}), 7095),
  };
  // Exactly the keys of the groups above, in the same order, except for the style group, which has
  // no valid class to list. The two flags below deal with the style instead.
  r.allGroupsOnClasses = Ids({C(6955), C(6915), C(6913), C(6939), C(6923), C(6954), C(6973), C(6920), C(6987),
                              C(6928), C(6972), C(6941), C(6948), C(6922), C(7114), C(7097), C(7096), C(7095)});
  r.allGroupsOnNeedsStyle = true;
  r.defaultsIncludeStyle = true;
  return r;
}

AttrFilterRules ParaRules() {
  AttrFilterRules r;
  // Declared once because the defaults and the last group both use it, which keeps the two in
  // step.
  const ClassIDList bullets = Ids({C(107521), C(107543), C(107544), C(107526), C(107539), C(107540), C(107551),
                                   C(107553), C(107556), C(107531), C(107545), C(107527), C(107549), C(107550),
                                   C(107555), C(107552), C(107554)});
  const ClassIDList head = Ids({R(6988, 6994), C(7046), R(6995, 7005), R(7031, 7033), R(7035, 7037), C(7025),
                                C(7026), R(6967, 6971), C(6976), C(7105), R(6957, 6965), C(6938), C(6944), C(6945),
                                C(6947), C(6932), C(6943), C(6946), C(6949), C(6953), C(7038), C(7019), C(16998),
                                C(6950), C(6951), C(6925), C(6926), C(7040), R(6934, 6936), C(7013), C(6924)});
  // 7107 and 7108 belong to no group.
  const ClassIDList tail = Ids({R(7101, 7104), C(7107), C(7108)});
  // Rules for the order: the bullet classes go between the head and the tail, although their group
  // comes last.
  r.defaults = Join({&head, &bullets, &tail});
  r.groups = {
      // "Rules": the key is a class from the middle of the group.
      Group(Ids({R(6988, 6994), C(7046), R(6995, 7005), R(7031, 7033), R(7035, 7037), C(7025), C(7026)}), 7005),
      Group(Ids({R(6967, 6971), C(6976), C(7105)}), 6976),
      Group(Ids({R(7101, 7104)}), 7101),
      StyleGroup(),
      Group(Ids({R(6957, 6965), C(6938)}), 6938),
      Group(Ids({C(6944), C(6945), C(6947), C(6932), C(6943), C(6946), C(6949)}), 6949),
      Group(Ids({C(6953)}), 6953),
      Group(Ids({C(16998)}), 16998),
      Group(Ids({C(7038), C(7019)}), 7038),
      Group(Ids({C(6950), C(6951)}), 6951),
      Group(Ids({C(6925), C(6926), C(7040)}), 6926),
      Group(Ids({R(6934, 6936), C(7013)}), 6936),
      Group(Ids({C(6924)}), 6924),
      Group(bullets, 107521),
  };
  // One key for each group, in group order, again without the style group. A new group needs its
  // key here as well.
  r.allGroupsOnClasses = Ids({C(7005), C(6976), C(7101), C(6938), C(6949), C(6953), C(16998), C(7038), C(6951),
                              C(6926), C(6936), C(6924), C(107521)});
  r.allGroupsOnNeedsStyle = true;
  r.defaultsIncludeStyle = true;
  return r;
}

// Covers the object's own transparency and effects together with those of its text. In this and
// the stroke and fill rules, a transparency group is keyed by the second id of its run and an
// effect group by its first, so 67606 to 67609 has the key 67607.
AttrFilterRules ObjectRules() {
  AttrFilterRules r;
  r.defaults = Join({&kObjectTransparency, &kObjectEffects, &kTextTransparency, &kTextEffects});
  r.groups = {
      Group(kObjectTransparency, 67607),
      Group(kObjectEffects, 67610),
      Group(kTextTransparency, 125737),
      Group(kTextEffects, 125740),
  };
  r.allGroupsOnClasses = Ids({C(67607), C(67610), C(125737), C(125740)});
  return r;
}

AttrFilterRules JCharRules() {
  AttrFilterRules r;
  // 16936 is a default that no Japanese character group switches.
  r.defaults = Ids({C(16925), C(16936), C(16995), R(16967, 16973), R(16975, 16978), R(16983, 16989), C(16979),
                    R(16990, 16992), C(16999), R(17021, 17025), C(17039), C(17038), R(17016, 17019), C(16930),
                    C(16931), C(6974), C(16941), C(16943), R(16945, 16966), C(16940), C(16944), R(17073, 17075),
                    C(17044), C(17069), C(17046), C(17045)});
  r.groups = {
      Group(Ids({C(16925)}), 16925),
      Group(Ids({C(16930), C(16931)}), 16931),
      Group(Ids({C(6974)}), 6974),
      Group(Ids({C(16999)}), 16999),
      Group(Ids({C(16995)}), 16995),
      Group(Ids({R(16990, 16992)}), 16992),
      Group(Ids({R(17021, 17025), C(17039), C(17038)}), 17025),
      Group(Ids({C(16941), C(16943), R(16945, 16966), C(16940), C(16944), R(17073, 17075)}), 16940),
      Group(Ids({R(16967, 16973), R(16975, 16978), R(16983, 16989), C(16979)}), 16979),
      Group(Ids({R(17016, 17019)}), 17019),
      Group(Ids({C(17044), C(17069), C(17046), C(17045)}), 17044),
  };
  // Besides the eleven keys this lists 17073 to 17075, which are members of the group keyed 16940.
  r.allGroupsOnClasses = Ids({C(16925), C(16931), C(6974), C(16999), C(16995), C(16992), C(17025), C(16940),
                              C(16979), C(17019), C(17044), R(17073, 17075)});
  // Of the nine builders, only this one and JParaRules set this flag.
  r.groupOnIgnoresEnabled = true;
  return r;
}

AttrFilterRules JParaRules() {
  AttrFilterRules r;
  // The run 17002 to 17004 does not stay together in the groups: 17002 and 17003 go with key
  // 16929, while 17004 is a group of its own.
  r.defaults = Ids({C(16929), R(17002, 17004), R(16932, 16934), C(16996), C(17060), C(17000), C(16997), C(16993),
                    C(16994), C(17001), C(16935), C(17047), C(17088), C(17089)});
  r.groups = {
      // "Mojikumi" also switches 16936, which the defaults lack.
      Group(Ids({C(16929), C(17002), C(17003), C(16936), C(17001)}), 16929),
      Group(Ids({R(16932, 16934)}), 16932),
      Group(Ids({C(16997)}), 16997),
      Group(Ids({C(16996), C(17060)}), 16996),
      Group(Ids({C(17000)}), 17000),
      Group(Ids({C(16993), C(16994)}), 16993),
      Group(Ids({C(17004)}), 17004),
      Group(Ids({C(16935)}), 16935),
      Group(Ids({C(17047)}), 17047),
      Group(Ids({C(17088)}), 17088),
      Group(Ids({C(17089)}), 17089),
  };
  // The eleven group keys in group order; 16936 is not among them, as it is only a member.
  r.allGroupsOnClasses = Ids({C(16929), C(16932), C(16997), C(16996), C(17000), C(16993), C(17004), C(16935),
                              C(17047), C(17088), C(17089)});
  r.groupOnIgnoresEnabled = true;
  return r;
}

// Ids are written in hexadecimal here and in MEParaRules; the helpers treat them no differently,
// so R(0x50F3C, 0x50F3F) gives four ids.
AttrFilterRules MECharRules() {
  AttrFilterRules r;
  r.defaults = Ids({C(0x50F1F), C(0x50F40), C(0x50F11), C(0x50F15), C(0x50F18), C(0x50F2F), C(0x50F30),
                    R(0x50F3C, 0x50F3F)});
  r.groups = {
      Group(Ids({C(0x50F1F)}), 0x50F1F),
      Group(Ids({C(0x50F40)}), 0x50F40),
      Group(Ids({C(0x50F11)}), 0x50F11),
      Group(Ids({C(0x50F15)}), 0x50F15),
      Group(Ids({C(0x50F18)}), 0x50F18),
      Group(Ids({C(0x50F2F), C(0x50F30)}), 0x50F2F),
      Group(Ids({R(0x50F3C, 0x50F3F)}), 0x50F3C),
  };
  // Every default class is listed, not just the keys: 11 classes for 7 groups, including 0x50F30,
  // which is a member of the group keyed 0x50F2F.
  r.allGroupsOnClasses = r.defaults;
  return r;
}

AttrFilterRules MEParaRules() {
  AttrFilterRules r;
  r.defaults = Ids({C(0x50F29), C(0x50F2A), C(0x50F2B)});
  r.groups = {
      Group(Ids({C(0x50F29)}), 0x50F29),
      Group(Ids({C(0x50F2A)}), 0x50F2A),
      Group(Ids({C(0x50F2B)}), 0x50F2B),
  };
  // Here the defaults and the keys are the same three ids, because each group has a single class.
  r.allGroupsOnClasses = r.defaults;
  return r;
}

// The position is the category's numeric value, so this order must match AttributeCategory; a
// swapped pair compiles and returns the wrong rules. Too many entries fail to compile, but too few
// leave the remaining ones empty without an error.
const AttrFilterRules kRules[kAttributeCategoryCount] = {
    StrokeRules(), FillRules(),  CharRules(),    ParaRules(),   ObjectRules(),
    JCharRules(),  JParaRules(), MECharRules(),  MEParaRules(),
};

}  // namespace

// The category is not checked, so it must be below kAttributeCategoryCount. The reference stays
// valid until the program shuts down. The table is filled during start-up, so static initialisers
// in other files must not call this.
const AttrFilterRules& GetAttrFilterRules(AttributeCategory category) {
  return kRules[static_cast<std::size_t>(category)];
}
