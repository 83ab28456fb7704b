/*
 * Scans pixel runs and block bounds with AVX2, 16 or 32 values at a time, for the nearest-pixel
 * search. Two byte tests yield bit masks of the blocks worth a closer look, and the run minimum
 * gives the exact distance, saturated to 16 bits. The functions share no state, and the plane
 * loads need aligned addresses.
 */
#include <immintrin.h>

#include "engine/extract/NearestPixelSearchKernels.h"

namespace tintoro {
namespace kernels {
namespace {

__attribute__((target("avx2"))) inline __m256i Widen(const uint8* p) {
  // The aligned load faults unless p is a multiple of 16.
  return _mm256_cvtepu8_epi16(_mm_load_si128(reinterpret_cast<const __m128i*>(p)));
}

__attribute__((target("avx2"))) inline __m256i Load32(const uint8* p) {
  return _mm256_load_si256(reinterpret_cast<const __m256i*>(p));
}

// |a - b| per byte.
__attribute__((target("avx2"))) inline __m256i ByteDistance(__m256i a, __m256i b) {
  // Unsigned saturation turns the negative difference into 0, so the OR keeps the other one: for
  // 10 and 250 it joins 0 and 240.
  return _mm256_or_si256(_mm256_subs_epu8(a, b), _mm256_subs_epu8(b, a));
}

}  // namespace

__attribute__((target("avx2"))) int32 RunMinimumAvx2(const PixelRun& run, uint32 begin, uint32 end,
                                                     const std::array<int32, 3>& t) {
  const __m256i tr = _mm256_set1_epi16(static_cast<int16>(t[0]));
  const __m256i tg = _mm256_set1_epi16(static_cast<int16>(t[1]));
  const __m256i tb = _mm256_set1_epi16(static_cast<int16>(t[2]));
  const __m256i saturated = _mm256_set1_epi16(static_cast<int16>(kSaturated));
  // All ones equals kEmpty, so a span without usable pixels returns it unchanged.
  __m256i least = _mm256_set1_epi16(-1);
  for (uint32 i = begin; i < end; i += 16) {
    // Each difference is within +-255, so its square fits 16 unsigned bits.
    const __m256i dr = _mm256_sub_epi16(Widen(run.red + i), tr);
    const __m256i dg = _mm256_sub_epi16(Widen(run.green + i), tg);
    const __m256i db = _mm256_sub_epi16(Widen(run.blue + i), tb);
    // The sum must saturate: two differences of 255 give 130050, which would wrap to a small
    // distance but stays at 65535.
    __m256i d = _mm256_adds_epu16(_mm256_mullo_epi16(dr, dr), _mm256_mullo_epi16(dg, dg));
    // Capping at 65534 keeps a far usable pixel distinct from kEmpty.
    d = _mm256_min_epu16(_mm256_adds_epu16(d, _mm256_mullo_epi16(db, db)), saturated);
    // Sign extension widens a 0xFF flag to 0xFFFF, so the OR below turns that pixel's distance
    // into kEmpty.
    const __m256i unusable = _mm256_cvtepi8_epi16(_mm_load_si128(reinterpret_cast<const __m128i*>(run.unusable + i)));
    least = _mm256_min_epu16(least, _mm256_or_si256(d, unusable));
  }
  const __m128i half = _mm_min_epu16(_mm256_castsi256_si128(least), _mm256_extracti128_si256(least, 1));
  // The minimum is in the low 16 bits; the mask drops its position, stored above them.
  return _mm_cvtsi128_si32(_mm_minpos_epu16(half)) & 0xFFFF;
}

// One bit per 32-pixel block of the run: set where some usable pixel has
// every channel within limit of the target. A cheap test in bytes before
// the exact distances.
__attribute__((target("avx2"))) uint32 BlocksWithinAvx2(const PixelRun& run, const std::array<int32, 3>& t,
                                                       int32 limit) {
  const __m256i tr = _mm256_set1_epi8(static_cast<char>(t[0]));
  const __m256i tg = _mm256_set1_epi8(static_cast<char>(t[1]));
  const __m256i tb = _mm256_set1_epi8(static_cast<char>(t[2]));
  const __m256i lim = _mm256_set1_epi8(static_cast<char>(limit));
  uint32 blocks = 0;
  for (uint32 i = 0; i < run.padded; i += 32) {
    __m256i m = _mm256_max_epu8(ByteDistance(Load32(run.red + i), tr), ByteDistance(Load32(run.green + i), tg));
    m = _mm256_max_epu8(m, ByteDistance(Load32(run.blue + i), tb));
    // Flag 0xFF lifts the difference to 255, which fails any limit below 255.
    m = _mm256_or_si256(m, Load32(run.unusable + i));
    // AVX2 has no unsigned byte compare; max(m, lim) equals lim exactly where m <= lim.
    const bool any = _mm256_movemask_epi8(_mm256_cmpeq_epi8(_mm256_max_epu8(m, lim), lim)) != 0;
    blocks |= uint32{any} << (i / 32);
  }
  return blocks;
}

__attribute__((target("avx2"))) uint32 BoundsWithinAvx2(const uint16* bounds, uint32 lo, uint32 hi) {
  // bound - lo < hi - lo, unsigned, where hi > lo.
  const __m256i low = _mm256_set1_epi16(static_cast<int16>(lo));
  // With lo 10 and hi 20, last is 9: bound 19 gives 9 and passes, 20 gives 10 and fails, 9 wraps
  // to 65535 and fails.
  const __m256i last = _mm256_set1_epi16(static_cast<int16>(hi - lo - 1));
  __m256i in[2];
  for (int h = 0; h < 2; ++h) {
    const __m256i d = _mm256_sub_epi16(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(bounds + 16 * h)), low);
    in[h] = _mm256_cmpeq_epi16(_mm256_min_epu16(d, last), d);
  }
  // Packing works per 128-bit lane and interleaves the halves; 0xD8 restores the order, so bit i
  // matches bounds[i].
  const __m256i bits = _mm256_permute4x64_epi64(_mm256_packs_epi16(in[0], in[1]), 0xD8);
  return static_cast<uint32>(_mm256_movemask_epi8(bits));
}

}  // namespace kernels
}  // namespace tintoro
