/*
 * Sets up the concrete filters. Each constructor except the table filter's hands its category to
 * CategoryAttrFilter and then fills the list, so a new filter is ready before any stored state is
 * read into it. The table filter builds on EyeAttrFilter directly and has no category. All of them
 * are registered with the same destroy and stream functions.
 */
#include "eyedropper/EyeAttrFilters.h"

#include "eyedropper/EyeDropperIDs.h"
#include "plugin/ImplementationRegistration.h"

EyeStrokeAttrFilter::EyeStrokeAttrFilter(INxUnknown* boss) : CategoryAttrFilter(boss, kAttributeCategoryStroke) {
  StartWithDefaultsUnlessRestrictedLocale();
}

EyeFillAttrFilter::EyeFillAttrFilter(INxUnknown* boss) : CategoryAttrFilter(boss, kAttributeCategoryFill) {
  StartWithDefaultsUnlessRestrictedLocale();
}

EyeObjectAttrFilter::EyeObjectAttrFilter(INxUnknown* boss) : CategoryAttrFilter(boss, kAttributeCategoryObject) {
  StartWithDefaultsUnlessRestrictedLocale();
}

EyeCharAttrFilter::EyeCharAttrFilter(INxUnknown* boss) : CategoryAttrFilter(boss, kAttributeCategoryCharacter) {
  // In a constructor this call cannot reach an override in a class derived further; such a class
  // would have to set its own defaults.
  SetDefaults();
}

EyeParaAttrFilter::EyeParaAttrFilter(INxUnknown* boss) : CategoryAttrFilter(boss, kAttributeCategoryParagraph) {
  SetDefaults();
}

CJKEyeCharAttrFilter::CJKEyeCharAttrFilter(INxUnknown* boss)
    : CategoryAttrFilter(boss, kAttributeCategoryJCharacter) {
  SetDefaults();
}

CJKEyeParaAttrFilter::CJKEyeParaAttrFilter(INxUnknown* boss)
    : CategoryAttrFilter(boss, kAttributeCategoryJParagraph) {
  SetDefaults();
}

MEEyeCharAttrFilter::MEEyeCharAttrFilter(INxUnknown* boss)
    : CategoryAttrFilter(boss, kAttributeCategoryMECharacter) {
  SetDefaults();
}

// Appends its defaults to the new, empty list rather than running SetDefaults.
MEEyeParaAttrFilter::MEEyeParaAttrFilter(INxUnknown* boss)
    : CategoryAttrFilter(boss, kAttributeCategoryMEParagraph) {
  AppendDefaultClasses();
}

// Adds no classes, so the list stays empty until it is edited or loaded.
EyeTableAttrFilter::EyeTableAttrFilter(INxUnknown* boss) : EyeAttrFilter(boss) {}

// An empty list is the default here; the two flags keep their values.
void EyeTableAttrFilter::SetDefaults() { fClasses.clear(); }

// Both shared functions cast to EyeAttrFilter, so only classes derived from it may go through this
// macro.
#define DEFINE_EYE_ATTR_FILTER(Class, implID) \
  DEFINE_IMPLEMENTATION_WITH(Class, implID, &DestroyEyeAttrFilter, &ReadWriteEyeAttrFilter, nullptr, nullptr)

DEFINE_EYE_ATTR_FILTER(EyeStrokeAttrFilter, kEyeStrokeAttrFilterImpl)
DEFINE_EYE_ATTR_FILTER(EyeFillAttrFilter, kEyeFillAttrFilterImpl)
DEFINE_EYE_ATTR_FILTER(EyeObjectAttrFilter, kEyeObjectAttrFilterImpl)
DEFINE_EYE_ATTR_FILTER(EyeCharAttrFilter, kEyeCharAttrFilterImpl)
DEFINE_EYE_ATTR_FILTER(EyeParaAttrFilter, kEyeParaAttrFilterImpl)
DEFINE_EYE_ATTR_FILTER(CJKEyeCharAttrFilter, kCJKEyeCharAttrFilterImpl)
DEFINE_EYE_ATTR_FILTER(CJKEyeParaAttrFilter, kCJKEyeParaAttrFilterImpl)
DEFINE_EYE_ATTR_FILTER(MEEyeCharAttrFilter, kMEEyeCharAttrFilterImpl)
DEFINE_EYE_ATTR_FILTER(MEEyeParaAttrFilter, kMEEyeParaAttrFilterImpl)
DEFINE_EYE_ATTR_FILTER(EyeTableAttrFilter, kEyeTableAttrFilterImpl)
