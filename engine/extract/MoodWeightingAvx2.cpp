#include <immintrin.h>

#include <algorithm>

#include "engine/extract/LanePacking.h"
#include "engine/extract/MoodWeightingKernels.h"

namespace tintoro {
namespace kernels {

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

}  // namespace kernels
}  // namespace tintoro
