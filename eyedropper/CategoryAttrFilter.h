// CategoryAttrFilter: an attribute filter driven by its category's rules
// (AttrFilterRules.h). Switching a group on appends the group's classes (again,
// when already listed); switching it off removes the first copy of each; the
// style group switches the style-included flag instead.
#pragma once

#include "eyedropper/AttrFilterRules.h"
#include "eyedropper/EyeAttrFilter.h"

class CategoryAttrFilter : public EyeAttrFilter {
 public:
  CategoryAttrFilter(INxUnknown* boss, AttributeCategory category);

  void SetDefaults() override;
  bool AreAllGroupsOn() const override;
  bool IsGroupOn(const WidgetID& group) const override;
  void SetGroupOn(const WidgetID& group, bool on) override;

 protected:
  // Appends the default list as it is, without announcing.
  void AppendDefaultClasses();
  // The start of the graphic categories: under the locales whose high byte is
  // 0x02 or 0xFF they start empty and disabled, elsewhere with their defaults.
  void StartWithDefaultsUnlessRestrictedLocale();

 private:
  const AttrFilterRules& Rules() const { return GetAttrFilterRules(fCategory); }
  // nil for a group the category does not have.
  const AttrGroupRule* FindGroup(const WidgetID& group) const;

  AttributeCategory fCategory;
};
