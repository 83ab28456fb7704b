#include <immintrin.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/extract/ExtractionSteps.h"
#include "engine/extract/LanePacking.h"
#include "engine/extract/PixelRun.h"
#include "engine/extract/ThemeBins.h"

namespace tintoro {
namespace {

constexpr uint32 kBinsPerHue = kSaturationBinCount * kBrightnessBinCount;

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

// The factors of a bin's shape that depend on its saturation and brightness
// bins alone, repeated for each of the kBinsPerHue bins of a hue bin, so
// that the loops over bins read them in step.
struct RowFactors {
  alignas(32) std::array<double, kBinsPerHue> brightnessPreference;
  alignas(32) std::array<double, kBinsPerHue> saturationSmooth;
  alignas(32) std::array<double, kBinsPerHue> brightnessSmooth;

  explicit RowFactors(double brightnessWeight) {
    for (uint32 v = 0; v < kBrightnessBinCount; ++v) {
      const double V = std::trunc((v + 0.5) * 256 / 10);
      const double preference = Preference(V, brightnessWeight);
      const double smooth = Smooth(V / 30);
      for (uint32 s = 0; s < kSaturationBinCount; ++s) {
        brightnessPreference[s * kBrightnessBinCount + v] = preference;
        brightnessSmooth[s * kBrightnessBinCount + v] = smooth;
        saturationSmooth[s * kBrightnessBinCount + v] = Smooth(std::min(4 * s, 255u) / 30.0);
      }
    }
  }
};

// log(w / 0.01) for the weights of small whole counts whose shape is at
// its floor, w = n * 0.001: every mood gives them, and a table lookup is
// far cheaper than the logarithm.
class FloorWeightLogs {
 public:
  static constexpr uint32 kCounts = 4096;

  static const FloorWeightLogs& Get() {
    static const FloorWeightLogs logs;
    return logs;
  }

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
  FloorWeightLogs() {
    for (uint32 i = 0; i < kCounts; ++i) {
      weights_[i] = i * 0.001;
      logs_[i] = std::log(weights_[i] / 0.01);
    }
  }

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
// the largest weight.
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
      heaviest = std::max(heaviest, w);
      if (w > 0.01) logs.Add(base + j, n, w);
    }
  }
  return heaviest;
}

// The same, four bins at a time. A NaN weight never becomes the largest, as
// in the plain loop; a zero count gives a weight of zero, which cannot
// either.
__attribute__((target("avx2,popcnt"))) double WeighAvx2(const double* raw, const double* chromaPreference,
                                                        const RowFactors& row, double* weighted, PendingLogs& logs) {
  const __m256d floor = _mm256_set1_pd(0.001);
  const __m256d threshold = _mm256_set1_pd(0.01);
  const __m256d hundredth = threshold;
  const __m256d zero = _mm256_setzero_pd();
  const __m256d one = _mm256_set1_pd(1);
  const __m256d counts = _mm256_set1_pd(FloorWeightLogs::kCounts);
  const double* tableLogs = FloorWeightLogs::Get().Logs();
  const __m128i lanes0123 = _mm_setr_epi32(0, 1, 2, 3);
  uint32* const pending = logs.pending;
  uint32 count = logs.count;
  __m256d heaviest = zero;
  for (uint32 base = 0; base < kThemeBinCount; base += kBinsPerHue) {
    for (uint32 j = 0; j < kBinsPerHue; j += 4) {
      const __m256d n = _mm256_loadu_pd(raw + base + j);
      __m256d shape = _mm256_mul_pd(_mm256_loadu_pd(chromaPreference + base + j),
                                    _mm256_load_pd(&row.brightnessPreference[j]));
      shape = _mm256_mul_pd(shape, _mm256_load_pd(&row.saturationSmooth[j]));
      shape = _mm256_mul_pd(shape, _mm256_load_pd(&row.brightnessSmooth[j]));
      // max(0.001, shape) keeps 0.001 unless shape is larger (also for NaN).
      const __m256d factor = _mm256_blendv_pd(floor, shape, _mm256_cmp_pd(floor, shape, _CMP_LT_OQ));
      const __m256d w = _mm256_mul_pd(n, factor);
      _mm256_storeu_pd(weighted + base + j, _mm256_blendv_pd(w, n, _mm256_cmp_pd(n, zero, _CMP_EQ_OQ)));
      heaviest = _mm256_max_pd(w, heaviest);  // keeps heaviest where w is NaN
      const uint32 above = _mm256_movemask_pd(_mm256_cmp_pd(w, threshold, _CMP_GT_OQ));
      if (above == 0) continue;
      // Where the shape is at its floor and n a count of the table, w is the
      // table's n * 0.001: its logarithm is the table's.
      const __m256d whole = _mm256_and_pd(
          _mm256_and_pd(_mm256_cmp_pd(n, one, _CMP_GE_OQ), _mm256_cmp_pd(n, counts, _CMP_LT_OQ)),
          _mm256_cmp_pd(n, _mm256_round_pd(n, _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC), _CMP_EQ_OQ));
      const __m256d found = _mm256_and_pd(whole, _mm256_cmp_pd(factor, floor, _CMP_EQ_OQ));
      const uint32 foundBits = _mm256_movemask_pd(found);
      __m256d log = _mm256_div_pd(w, hundredth);
      if (foundBits != 0) {
        const __m128i index = _mm256_cvttpd_epi32(_mm256_and_pd(n, found));
        log = _mm256_mask_i32gather_pd(log, tableLogs, index, found, 8);
      }
      _mm256_storeu_pd(logs.logs + base + j, log);
      // The others' bins, appended without branches (pending has room for
      // four past its end).
      const uint32 missing = above & ~foundBits;
      const __m128i bins = _mm_add_epi32(_mm_set1_epi32(base + j), lanes0123);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(pending + count),
                       _mm_shuffle_epi8(bins, _mm_load_si128(reinterpret_cast<const __m128i*>(kPackLanes[missing]))));
      count += __builtin_popcount(missing);
    }
  }
  logs.count = count;
  alignas(32) double lanes[4];
  _mm256_store_pd(lanes, heaviest);
  return std::max(std::max(lanes[0], lanes[1]), std::max(lanes[2], lanes[3]));
}

// The normalised weights: w becomes logs[bin] / scale where w > 0.01, 0
// where w is not zero; returns how many are not zero.
uint32 NormalisePortable(const double* logs, double scale, double* weighted) {
  uint32 nonZero = 0;
  for (uint32 bin = 0; bin < kThemeBinCount; ++bin) {
    const double w = weighted[bin];
    if (w == 0) continue;
    const double normalised = w > 0.01 ? logs[bin] / scale : 0;
    weighted[bin] = normalised;
    if (normalised != 0) ++nonZero;
  }
  return nonZero;
}

__attribute__((target("avx2,popcnt"))) uint32 NormaliseAvx2(const double* logs, double scale, double* weighted) {
  const __m256d zero = _mm256_setzero_pd();
  const __m256d threshold = _mm256_set1_pd(0.01);
  const __m256d divisor = _mm256_set1_pd(scale);
  uint32 nonZero = 0;
  for (uint32 bin = 0; bin < kThemeBinCount; bin += 4) {
    const __m256d w = _mm256_loadu_pd(weighted + bin);
    const __m256d above = _mm256_cmp_pd(w, threshold, _CMP_GT_OQ);
    // logs holds nothing meaningful where w is 0.01 or less.
    const __m256d normalised = _mm256_and_pd(_mm256_div_pd(_mm256_loadu_pd(logs + bin), divisor), above);
    const __m256d isZero = _mm256_cmp_pd(w, zero, _CMP_EQ_OQ);
    const __m256d out = _mm256_blendv_pd(normalised, w, isZero);
    _mm256_storeu_pd(weighted + bin, out);
    nonZero += __builtin_popcount(_mm256_movemask_pd(_mm256_cmp_pd(out, zero, _CMP_NEQ_UQ)));
  }
  return nonZero;
}

}  // namespace

uint32 WeightThemeHistogram(const double* raw, double chromaWeight, double brightnessWeight, double* weighted) {
  const double* chromaPreference = ChromaPreferences(chromaWeight);
  const RowFactors row(brightnessWeight);
  const bool vector = ExtractorVectorCode();
  // log(w / 0.01) of every weight above 0.01: from the table where it has
  // them, the others in a loop of their own, free of the branches around.
  thread_local std::vector<double> logs(kThemeBinCount);
  thread_local std::vector<uint32> pending(kThemeBinCount + 4);
  PendingLogs pendingLogs{logs.data(), pending.data()};
  const double heaviest = vector ? WeighAvx2(raw, chromaPreference, row, weighted, pendingLogs)
                                 : WeighPortable(raw, chromaPreference, row, weighted, pendingLogs);
  if (!(heaviest > 0.01)) return 0;
  for (uint32 k = 0; k < pendingLogs.count; ++k) {
    double& log = logs[pending[k]];
    log = std::log(log);
  }
  const double scale = std::log(heaviest / 0.01);
  return vector ? NormaliseAvx2(logs.data(), scale, weighted) : NormalisePortable(logs.data(), scale, weighted);
}

}  // namespace tintoro
