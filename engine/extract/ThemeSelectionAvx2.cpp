/*
 * Keeps lower bounds of the candidates' costs, eight bins at a time in two AVX2 registers.
 * StartBoundsAvx2 sets them and lists the groups that hold candidates; RaiseBoundsAvx2 then raises
 * the bounds of just those groups, so it needs a start before it. Both pass each group to
 * NoteNearAvx2, which collects the bins close to the lowest bound so far, and return the lowest
 * bound at the end. A collected bin can lie above the final limit, since the lowest bound may
 * still fall after it was listed.
 */
#include <immintrin.h>

#include <algorithm>
#include <limits>

#include "engine/extract/LanePacking.h"
#include "engine/extract/ThemeSelectionKernels.h"

namespace tintoro {
namespace kernels {
namespace {

// NoteNear for the group of bins from bin, whose bounds are b, against
// each lane's lowest bound before the group (never below the lowest of
// all); returns the new lane-wise lowest.
// near and count are the list and its length, held apart from costs_ so
// that the compiler keeps them in registers.
__attribute__((target("avx2,popcnt"))) __m256d NoteNearAvx2(uint32 bin, const __m256d* b, __m256d lowest,
                                                            __m256d nearness, uint32* near, uint32& count) {
  const __m256d limit = _mm256_add_pd(lowest, nearness);
  // The ordered comparison is false for NaN, which keeps bins that are no candidates off the list.
  const __m256d lowNear = _mm256_cmp_pd(b[0], limit, _CMP_LE_OQ);
  const __m256d highNear = _mm256_cmp_pd(b[1], limit, _CMP_LE_OQ);
  if (_mm256_movemask_pd(_mm256_or_pd(lowNear, highNear)) != 0) {
    const uint32 low = _mm256_movemask_pd(lowNear);
    const uint32 high = _mm256_movemask_pd(highNear);
    const __m128i lanes = _mm_add_epi32(_mm_set1_epi32(bin), _mm_setr_epi32(0, 1, 2, 3));
    // Four indices are written whatever the mask, but count moves on only by the bits set. With
    // bin 16 and low 0b1010, 17 and 19 come first and count grows by 2; the next store overwrites
    // the rest. The list therefore needs room for four entries past count.
    _mm_storeu_si128(reinterpret_cast<__m128i*>(near + count),
                     _mm_shuffle_epi8(lanes, _mm_load_si128(reinterpret_cast<const __m128i*>(kPackLanes[low]))));
    count += __builtin_popcount(low);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(near + count),
                     _mm_shuffle_epi8(_mm_add_epi32(lanes, _mm_set1_epi32(4)),
                                      _mm_load_si128(reinterpret_cast<const __m128i*>(kPackLanes[high]))));
    count += __builtin_popcount(high);
  }
  // The minimum yields its second operand when either is NaN, so the running lowest has to stay
  // second.
  return _mm256_min_pd(b[1], _mm256_min_pd(b[0], lowest));  // NaN bounds give way
}

__attribute__((target("avx2"))) double LowestOf(__m256d lowest) {
  alignas(32) double lanes[4];
  _mm256_store_pd(lanes, lowest);
  return std::min(std::min(lanes[0], lanes[1]), std::min(lanes[2], lanes[3]));
}

}  // namespace

__attribute__((target("avx2,popcnt"))) double StartBoundsAvx2(const double* weighted, Costs& costs) {
  const __m256d zero = _mm256_setzero_pd();
  const __m256d one = _mm256_set1_pd(1);
  const __m256d none = _mm256_set1_pd(std::numeric_limits<double>::quiet_NaN());
  __m256d lowest = _mm256_set1_pd(std::numeric_limits<double>::infinity());
  const __m256d nearness = _mm256_set1_pd(kNear);
  double* bound = costs.bound.data();
  uint32* const groups = costs.groups.data();
  uint32 groupCount = 0;
  uint32* const near = costs.near.data();
  uint32 nearCount = 0;
  for (uint32 g = 0; g < kGroupCount; ++g) {
    const uint32 base = g * kGroup;
    int any = 0;
    __m256d b[2];
    for (uint32 j = 0; j < kGroup; j += 4) {
      const __m256d w = _mm256_loadu_pd(weighted + base + j);
      const __m256d candidate = _mm256_cmp_pd(w, zero, _CMP_NEQ_UQ);
      b[j / 4] = _mm256_blendv_pd(none, _mm256_sub_pd(one, w), candidate);
      _mm256_storeu_pd(bound + base + j, b[j / 4]);
      any |= _mm256_movemask_pd(candidate);
    }
    lowest = NoteNearAvx2(base, b, lowest, nearness, near, nearCount);
    // Written for every group but kept only when it has a candidate; otherwise the next group
    // takes the same slot. groupCount never exceeds g, so the write stays within kGroupCount
    // entries.
    groups[groupCount] = g;
    groupCount += any != 0;
  }
  costs.groupCount = groupCount;
  costs.nearCount = nearCount;
  return LowestOf(lowest);
}

// RaiseBoundsPortable with the vector form of the bound.
__attribute__((target("avx2,popcnt"))) double RaiseBoundsAvx2(const PairCostBound& boundOf, uint32 k, Costs& costs) {
  double* bound = costs.bound.data();
  const PairCostBound::Against against(boundOf, k);
  const __m256d nearness = _mm256_set1_pd(kNear);
  __m256d lowest = _mm256_set1_pd(std::numeric_limits<double>::infinity());
  const uint32* const groups = costs.groups.data();
  const uint32 groupCount = costs.groupCount;
  uint32* const near = costs.near.data();
  uint32 nearCount = 0;
  for (uint32 g = 0; g < groupCount; ++g) {
    const uint32 base = groups[g] * kGroup;
    __m256d b[2];
    against.Of(base, b[0], b[1]);
    for (int half = 0; half < 2; ++half) {
      // A NaN bound stays NaN whatever is added, so bins ruled out at the start remain out in
      // every round.
      b[half] = _mm256_add_pd(_mm256_loadu_pd(bound + base + 4 * half), b[half]);
      _mm256_storeu_pd(bound + base + 4 * half, b[half]);
    }
    lowest = NoteNearAvx2(base, b, lowest, nearness, near, nearCount);
  }
  costs.nearCount = nearCount;
  return LowestOf(lowest);
}

}  // namespace kernels
}  // namespace tintoro
