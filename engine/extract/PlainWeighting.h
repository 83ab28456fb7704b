// The mood weighting read plainly, one bin at a time, every factor taken
// where it is used: what the extractor's tests compare the fast code with.
// Test code only; the chroma of every bin comes from the caller, so a test
// can compute it its own way.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/extract/ThemeBins.h"

namespace tintoro {
namespace plain {

inline double Smooth(double t) { return t < 0 ? 0 : t > 1 ? 1 : 3 * t * t - 2 * t * t * t; }

inline double Preference(double x, double w) {
  const double f = (w < 0 ? 255 - x : x) / 255;
  const double m = std::fabs(w) < 0.5 ? 2 * std::fabs(w) : 1;
  const double e = std::fabs(w) < 0.5 ? 0 : 2 * std::fabs(w) - 1;
  return std::pow(Smooth(f) * m + (1 - m), 3 * e + 1);
}

// weighted = raw weighted by (a, b) and normalised; returns the count of
// non-zero bins (0, weights left unnormalised, when the heaviest is 0.01 or
// less or NaN).
inline uint32 Weighting(const std::vector<double>& raw, double a, double b, const double* chroma,
                        std::vector<double>& weighted) {
  weighted = raw;
  double M = 0;
  for (uint32 h = 0; h < kHueBinCount; ++h) {
    for (uint32 s = 0; s < kSaturationBinCount; ++s) {
      for (uint32 v = 0; v < kBrightnessBinCount; ++v) {
        const uint32 bin = ThemeBinIndex(h, s, v);
        double& n = weighted[bin];
        if (n == 0) continue;
        const double S = std::min(4 * s, 255u);
        const double V = std::trunc((v + 0.5) * 256 / 10);
        n = n * std::max(0.001, Preference(chroma[bin], a) * Preference(V, b) * Smooth(S / 30) * Smooth(V / 30));
        M = std::max(M, n);
      }
    }
  }
  if (!(M > 0.01)) return 0;
  uint32 count = 0;
  for (double& w : weighted) {
    if (w == 0) continue;
    w = w > 0.01 ? std::log(w / 0.01) / std::log(M / 0.01) : 0;
    if (w != 0) ++count;
  }
  return count;
}

}  // namespace plain
}  // namespace tintoro
