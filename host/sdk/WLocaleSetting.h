// The host's locale. The first 16-bit word of the id decides what the module
// adapts to: its low byte is the feature set (kRomanFeatureSet 0, Japanese 1,
// Middle-Eastern 3); its high byte is tested for 0x01, 0x02 and 0xFF.
#pragma once

#include "host/sdk/HostSdkApi.h"
#include "host/sdk/NxTypes.h"

struct NxLocaleID {
  uint16 fFirstWord = 0;
  uint16 fSecondWord = 0;

  uint8 GetFeatureSet() const noexcept { return static_cast<uint8>(fFirstWord & 0xFF); }
  uint8 GetHighByte() const noexcept { return static_cast<uint8>(fFirstWord >> 8); }
};

constexpr uint8 kRomanFeatureSet = 0;
constexpr uint8 kJapaneseFeatureSet = 1;
constexpr uint8 kMiddleEasternFeatureSet = 3;

class HOST_SDK_API WLocaleSetting {
 public:
  static NxLocaleID GetLocale();
  // The stand-in host (and its tests) choose the locale; the real host's is fixed.
  static void SetLocale(const NxLocaleID& locale);
};
