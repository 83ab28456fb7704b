/*
 * Drives a filter's defaults and groups from the rules of its category. A widget id is turned into
 * a rule by FindGroup; queries then test the rule's key class, while switching adds or removes all
 * the rule's classes. The style group bypasses the list and uses the style flag both ways.
 */
#include "eyedropper/CategoryAttrFilter.h"

#include "host/sdk/WLocaleSetting.h"

CategoryAttrFilter::CategoryAttrFilter(INxUnknown* boss, AttributeCategory category)
    : EyeAttrFilter(boss), fCategory(category) {}

void CategoryAttrFilter::AppendDefaultClasses() {
  for (const ClassID& id : Rules().defaults) fClasses.push_back(id);
}

void CategoryAttrFilter::SetDefaults() {
  fClasses.clear();
  AppendDefaultClasses();
  if (Rules().defaultsIncludeStyle) SetStyleIncluded(true);
}

void CategoryAttrFilter::StartWithDefaultsUnlessRestrictedLocale() {
  const uint8 highByte = WLocaleSetting::GetLocale().GetHighByte();
  // Here the list is left as it stands and only the enabled flag is cleared.
  if (highByte == 0x02 || highByte == 0xFF) {
    fEnabled = false;
  } else {
    SetDefaults();
  }
}

const AttrGroupRule* CategoryAttrFilter::FindGroup(const WidgetID& group) const {
  const int32 row = FindAttributeGroupRow(fCategory, group);
  if (row < 0) return nullptr;
  // The row found in the category's table indexes the rules directly, so both must list the groups
  // in the same order.
  return &Rules().groups[static_cast<std::size_t>(row)];
}

bool CategoryAttrFilter::AreAllGroupsOn() const {
  const AttrFilterRules& rules = Rules();
  if (rules.allGroupsOnNeedsStyle && !IsStyleIncluded()) return false;
  for (const ClassID& id : rules.allGroupsOnClasses) {
    if (FindClass(id) < 0) return false;
  }
  return true;
}

bool CategoryAttrFilter::IsGroupOn(const WidgetID& group) const {
  const AttrGroupRule* rule = FindGroup(group);
  if (rule == nullptr) return false;
  if (!Rules().groupOnIgnoresEnabled && !IsEnabled()) return false;
  return rule->IsStyleGroup() ? IsStyleIncluded() : FindClass(rule->key) >= 0;
}

void CategoryAttrFilter::SetGroupOn(const WidgetID& group, bool on) {
  const AttrGroupRule* rule = FindGroup(group);
  if (rule == nullptr) return;
  if (rule->IsStyleGroup()) {
    SetStyleIncluded(on);
    return;
  }
  for (const ClassID& id : rule->classes) {
    if (on) {
      // Nothing checks for a listed class, so switching a group on twice lists its classes twice;
      // callers test IsGroupOn first.
      InsertClass(id, -2);
    } else {
      RemoveClassAt(FindClass(id));
    }
  }
}
