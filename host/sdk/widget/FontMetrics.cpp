/*
 * Sums per-character advances from a fixed table and scales the total to the font size.
 */
#include "host/sdk/widget/FontMetrics.h"

#include "host/sdk/widget/FontMetricsTable.h"

int32 FontMetrics::Advance(char16_t c) {
  const std::size_t count = sizeof(kCharAdvances) / sizeof(kCharAdvances[0]);
  if (c < kFirstMeasuredChar || std::size_t(c - kFirstMeasuredChar) >= count) return kDefaultAdvance;
  return kCharAdvances[c - kFirstMeasuredChar];
}

NxReal FontMetrics::Measure(const std::u16string& text, NxReal size) {
  int64 total = 0;
  for (char16_t c : text) total += Advance(c);
  // "AB" at size 10 gives (650 + 650) * 10 / 1000 = 13.
  return static_cast<NxReal>(total) * size / 1000.0;
}
