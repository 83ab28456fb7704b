/*
 * Weighs and then normalises the histogram one bin at a time; the first pass leaves either
 * finished logarithms or plain quotients in logs, so the second may run only after the caller has
 * taken the pending ones.
 */
#include <algorithm>

#include "engine/extract/MoodWeightingKernels.h"

namespace tintoro {
namespace kernels {

double WeighPortable(const double* raw, const double* chromaPreference, const RowFactors& row, double* weighted,
                     PendingLogs& logs) {
  double heaviest = 0;
  for (uint32 base = 0; base < kThemeBinCount; base += kBinsPerHue) {
    for (uint32 j = 0; j < kBinsPerHue; ++j) {
      const double n = raw[base + j];
      if (n == 0) {
        weighted[base + j] = n;
        continue;
      }
      const double shape =
          chromaPreference[base + j] * row.brightnessPreference[j] * row.saturationSmooth[j] * row.brightnessSmooth[j];
      const double w = n * std::max(0.001, shape);
      weighted[base + j] = w;
      // With heaviest as the first argument, std::max keeps it when w is NaN.
      heaviest = std::max(heaviest, w);
      if (w > 0.01) logs.Add(base + j, n, w);
    }
  }
  return heaviest;
}

uint32 NormalisePortable(const double* logs, double scale, double* weighted) {
  uint32 nonZero = 0;
  for (uint32 bin = 0; bin < kThemeBinCount; ++bin) {
    const double w = weighted[bin];
    if (w == 0) continue;
    // Negative and NaN weights fail the test and become 0; with a heaviest weight of 1, w = 0.1
    // gives log(10) / log(100) = 0.5.
    const double normalised = w > 0.01 ? logs[bin] / scale : 0;
    weighted[bin] = normalised;
    if (normalised != 0) ++nonZero;
  }
  return nonZero;
}

}  // namespace kernels
}  // namespace tintoro
