/*
 * Multiplies bin counts by a shape built from the two mood weights, then puts the results on a log
 * scale relative to the heaviest bin. The chroma table and row factors come first; the weighing
 * kernel then fills the weights and logs, and the normalising kernel overwrites the weights from
 * those logs. Logarithms still pending must be taken between the two passes. Chroma tables and
 * scratch buffers are kept per thread.
 */
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/extract/ExtractionSteps.h"
#include "engine/extract/MoodWeightingKernels.h"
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
  // Below 0.5 the curve is blended with 1, from there on it is sharpened by a power: w = 0.3 gives
  // 0.4 + 0.6 * Smooth(f), w = -0.8 gives Smooth(f) to the power 2.8.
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
    // Comparing bits lets a NaN weight find its own entry and keeps 0.0 and -0.0 apart.
    if (std::memcmp(&e.weight, &w, sizeof w) == 0) return e.values.data();
  }
  constexpr std::size_t kKept = 8;
  if (entries.size() == kKept) entries.erase(entries.begin());
  const double* chroma = ThemeBins::Get().WeightingChroma();
  std::vector<double> values(kThemeBinCount);
  for (uint32 bin = 0; bin < kThemeBinCount; ++bin) values[bin] = Preference(chroma[bin], w);
  // Moving an entry keeps its heap buffer, so a returned pointer survives growth of entries and
  // holds until its own entry is erased.
  entries.push_back({w, std::move(values)});
  return entries.back().values.data();
}

}  // namespace

namespace kernels {

RowFactors::RowFactors(double brightnessWeight) {
  for (uint32 v = 0; v < kBrightnessBinCount; ++v) {
    const double V = std::trunc((v + 0.5) * 256 / 10);
    const double preference = Preference(V, brightnessWeight);
    // Damps only the darkest bin: v = 0 gives V = 12 and Smooth(0.4) = 0.352, v = 1 gives V = 38
    // and already 1.
    const double smooth = Smooth(V / 30);
    for (uint32 s = 0; s < kSaturationBinCount; ++s) {
      brightnessPreference[s * kBrightnessBinCount + v] = preference;
      brightnessSmooth[s * kBrightnessBinCount + v] = smooth;
      saturationSmooth[s * kBrightnessBinCount + v] = Smooth(std::min(4 * s, 255u) / 30.0);
    }
  }
}

const FloorWeightLogs& FloorWeightLogs::Get() {
  static const FloorWeightLogs logs;
  return logs;
}

FloorWeightLogs::FloorWeightLogs() {
  for (uint32 i = 0; i < kCounts; ++i) {
    weights_[i] = i * 0.001;
    // The same two steps as for weights outside the table, so the bits agree; entry 0 is minus
    // infinity, which Find refuses.
    logs_[i] = std::log(weights_[i] / 0.01);
  }
}

}  // namespace kernels

uint32 WeightThemeHistogram(const double* raw, double chromaWeight, double brightnessWeight, CodePath path,
                            double* weighted) {
  using namespace kernels;
  const double* chromaPreference = ChromaPreferences(chromaWeight);
  const RowFactors row(brightnessWeight);
  const bool vector = SupportedCodePath(path) == CodePath::kAvx2;
  // log(w / 0.01) of every weight above 0.01: from the table where it has
  // them, the others in a loop of their own, free of the branches around.
  thread_local std::vector<double> logs(kThemeBinCount);
  thread_local std::vector<uint32> pending(kThemeBinCount + 4);
  PendingLogs pendingLogs{logs.data(), pending.data()};
  const double heaviest = vector ? WeighAvx2(raw, chromaPreference, row, weighted, pendingLogs)
                                 : WeighPortable(raw, chromaPreference, row, weighted, pendingLogs);
  // A heaviest weight of exactly 0.01 would make scale log(1) = 0, the divisor of the last pass.
  if (!(heaviest > 0.01)) return 0;
  for (uint32 k = 0; k < pendingLogs.count; ++k) {
    double& log = logs[pending[k]];
    log = std::log(log);
  }
  const double scale = std::log(heaviest / 0.01);
  return vector ? NormaliseAvx2(logs.data(), scale, weighted) : NormalisePortable(logs.data(), scale, weighted);
}

}  // namespace tintoro
