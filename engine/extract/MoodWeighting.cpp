#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/extract/ExtractionSteps.h"
#include "engine/extract/ThemeBins.h"

namespace tintoro {
namespace {

double Smooth(double t) {
  if (t < 0) return 0;
  if (t > 1) return 1;
  return 3 * t * t - 2 * t * t * t;
}

// Preference for x (0..255) under weight w (-1..1); w = 0 gives 1.
double Preference(double x, double w) {
  const double f = (w < 0 ? 255 - x : x) / 255;
  double m = 1;
  double e = 0;
  if (std::fabs(w) < 0.5) {
    m = 2 * std::fabs(w);
  } else {
    e = 2 * std::fabs(w) - 1;
  }
  return std::pow(Smooth(f) * m + (1 - m), 3 * e + 1);
}

// Preference(chroma of every bin, w): the same for every bitmap, so each
// thread keeps the tables of the weights it used last.
const double* ChromaPreferences(double w) {
  struct Entry {
    double weight;
    std::vector<double> values;
  };
  thread_local std::vector<Entry> entries;
  for (const Entry& e : entries) {
    if (std::memcmp(&e.weight, &w, sizeof w) == 0) return e.values.data();
  }
  constexpr std::size_t kKept = 8;
  if (entries.size() == kKept) entries.erase(entries.begin());
  const double* chroma = ThemeBins::Get().WeightingChroma();
  std::vector<double> values(kThemeBinCount);
  for (uint32 bin = 0; bin < kThemeBinCount; ++bin) values[bin] = Preference(chroma[bin], w);
  entries.push_back({w, std::move(values)});
  return entries.back().values.data();
}

}  // namespace

uint32 WeightThemeHistogram(const double* raw, double chromaWeight, double brightnessWeight, double* weighted) {
  const double* chromaPreference = ChromaPreferences(chromaWeight);
  // What depends on the brightness or saturation bin alone, once per call.
  std::array<double, kBrightnessBinCount> brightnessPreference;
  std::array<double, kBrightnessBinCount> brightnessSmooth;
  for (uint32 v = 0; v < kBrightnessBinCount; ++v) {
    const double V = std::trunc((v + 0.5) * 256 / 10);
    brightnessPreference[v] = Preference(V, brightnessWeight);
    brightnessSmooth[v] = Smooth(V / 30);
  }
  std::array<double, kSaturationBinCount> saturationSmooth;
  for (uint32 s = 0; s < kSaturationBinCount; ++s) {
    saturationSmooth[s] = Smooth(std::min(4 * s, 255u) / 30.0);
  }

  std::memcpy(weighted, raw, kThemeBinCount * sizeof(double));
  double heaviest = 0;
  uint32 bin = 0;
  for (uint32 h = 0; h < kHueBinCount; ++h) {
    for (uint32 s = 0; s < kSaturationBinCount; ++s) {
      for (uint32 v = 0; v < kBrightnessBinCount; ++v, ++bin) {
        const double n = raw[bin];
        if (n == 0) continue;
        const double shape =
            chromaPreference[bin] * brightnessPreference[v] * saturationSmooth[s] * brightnessSmooth[v];
        const double w = n * std::max(0.001, shape);
        weighted[bin] = w;
        heaviest = std::max(heaviest, w);
      }
    }
  }
  if (!(heaviest > 0.01)) return 0;

  const double scale = std::log(heaviest / 0.01);
  uint32 nonZero = 0;
  for (uint32 bin = 0; bin < kThemeBinCount; ++bin) {
    const double w = weighted[bin];
    if (w == 0) continue;
    const double normalised = w > 0.01 ? std::log(w / 0.01) / scale : 0;
    weighted[bin] = normalised;
    if (normalised != 0) ++nonZero;
  }
  return nonZero;
}

}  // namespace tintoro
