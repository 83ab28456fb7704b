// FontMetrics: the host's fixed character advances, the same for every
// interface font family, so that measured widths are known numbers in tests.
// Stateless.
#pragma once

#include <string>

#include "host/sdk/HostSdkApi.h"
#include "host/sdk/NxTypes.h"

class HOST_SDK_API FontMetrics {
 public:
  // Advance of one UTF-16 unit in thousandths of the font size; characters
  // outside the table (a pair's two units each) advance kDefaultAdvance.
  static constexpr int32 kDefaultAdvance = 600;
  static int32 Advance(char16_t c);
  // Sum of the advances at size points.
  static NxReal Measure(const std::u16string& text, NxReal size);
};
