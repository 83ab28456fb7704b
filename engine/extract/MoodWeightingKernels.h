// The kernels of the mood weighting: the weighing and normalising passes,
// portable (MoodWeightingPortable.cpp) and AVX2 (MoodWeightingAvx2.cpp,
// callable only where the processor has AVX2), which give the same weights
// bit for bit. Internal to the extractor.
#pragma once

#include <array>

#include "engine/extract/ThemeBins.h"

namespace tintoro {
namespace kernels {

constexpr uint32 kBinsPerHue = kSaturationBinCount * kBrightnessBinCount;

// The factors of a bin's shape that depend on its saturation and brightness
// bins alone, repeated for each of the kBinsPerHue bins of a hue bin, so
// that the loops over bins read them in step.
struct RowFactors {
  alignas(32) std::array<double, kBinsPerHue> brightnessPreference;
  alignas(32) std::array<double, kBinsPerHue> saturationSmooth;
  alignas(32) std::array<double, kBinsPerHue> brightnessSmooth;

  explicit RowFactors(double brightnessWeight);
};

// log(w / 0.01) for the weights of small whole counts whose shape is at
// its floor, w = n * 0.001: every mood gives them, and a table lookup is
// far cheaper than the logarithm.
class FloorWeightLogs {
 public:
  static constexpr uint32 kCounts = 4096;

  static const FloorWeightLogs& Get();

  // Whether w is n * 0.001 for a count n of the table; then *log is set.
  bool Find(double n, double w, double* log) const {
    if (!(n >= 1 && n < kCounts)) return false;
    const uint32 i = static_cast<uint32>(n);
    if (static_cast<double>(i) != n || weights_[i] != w) return false;
    *log = logs_[i];
    return true;
  }

  // logs[n] = log(n * 0.001 / 0.01), for n below kCounts.
  const double* Logs() const { return logs_.data(); }

 private:
  FloorWeightLogs();

  std::array<double, kCounts> weights_;
  std::array<double, kCounts> logs_;
};

// What the weighing pass leaves for every weight w above 0.01: in logs,
// log(w / 0.01) where the table has it, else w / 0.01 with the bin in
// pending.
struct PendingLogs {
  double* logs;
  uint32* pending;
  uint32 count = 0;

  void Add(uint32 bin, double n, double w) {
    pending[count] = bin;
    if (FloorWeightLogs::Get().Find(n, w, &logs[bin])) return;
    logs[bin] = w / 0.01;
    ++count;
  }
};

// n * max(0.001, shape) for every bin of non-zero count n (the shape's
// factors multiplied in a fixed order), the count itself elsewhere; returns
// the largest weight (a NaN weight never becomes it).
double WeighPortable(const double* raw, const double* chromaPreference, const RowFactors& row, double* weighted,
                     PendingLogs& logs);
double WeighAvx2(const double* raw, const double* chromaPreference, const RowFactors& row, double* weighted,
                 PendingLogs& logs);

// The normalised weights: w becomes logs[bin] / scale where w > 0.01, 0
// where w is not zero; returns how many are not zero.
uint32 NormalisePortable(const double* logs, double scale, double* weighted);
uint32 NormaliseAvx2(const double* logs, double scale, double* weighted);

}  // namespace kernels
}  // namespace tintoro
