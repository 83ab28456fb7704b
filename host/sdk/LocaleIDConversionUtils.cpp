#include "host/sdk/LocaleIDConversionUtils.h"

namespace {

struct LocaleName {
  uint8 featureSet;
  const char16_t* name;
};

// The stand-in knows one locale per feature set; the rest read as English (US).
constexpr LocaleName kLocaleNames[] = {
    {kRomanFeatureSet, u"enUS"},
    {kJapaneseFeatureSet, u"jaJP"},
    {kMiddleEasternFeatureSet, u"arAE"},
};

}  // namespace

NxString LocaleIDConversionUtils::GetFullEnumString(const NxLocaleID& locale) {
  std::u16string name = kLocaleNames[0].name;
  for (const LocaleName& l : kLocaleNames)
    if (l.featureSet == locale.GetFeatureSet()) name = l.name;
  NxString text(name);
  text.SetTranslatable(kFalse);
  return text;
}
