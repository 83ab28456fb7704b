#include <immintrin.h>

#include <cstring>

#include "engine/extract/CompositeLanes.h"
#include "engine/extract/PixelRunKernels.h"

namespace tintoro {
namespace kernels {
namespace {

// The least (or greatest) of 32 bytes, folding halves together.
template <class Fold>
__attribute__((target("avx2"))) uint8 FoldBytes(__m256i v, Fold fold) {
  __m128i x = fold(_mm256_castsi256_si128(v), _mm256_extracti128_si256(v, 1));
  x = fold(x, _mm_srli_si128(x, 8));
  x = fold(x, _mm_srli_si128(x, 4));
  x = fold(x, _mm_srli_si128(x, 2));
  x = fold(x, _mm_srli_si128(x, 1));
  return static_cast<uint8>(_mm_cvtsi128_si32(x));
}

// The run's bounds from per-lane ones.
__attribute__((target("avx2"))) void SetBounds(const __m256i* low, const __m256i* high, PixelRun& run) {
  for (int c = 0; c < 3; ++c) {
    run.low[c] = FoldBytes(low[c], [](__m128i x, __m128i y) { return _mm_min_epu8(x, y); });
    run.high[c] = FoldBytes(high[c], [](__m128i x, __m128i y) { return _mm_max_epu8(x, y); });
  }
}

// The 128 bytes of the four-byte pixels i .. i + 31 of a run of count,
// from a zeroed copy in tail where the run ends before them.
inline const uint8* BlockPixels(const uint8* pixels, uint32 i, uint32 count, uint8 (&tail)[128]) {
  const uint8* const src = pixels + 4 * i;
  if (i + 32 <= count) return src;
  std::memset(tail, 0, sizeof tail);
  std::memcpy(tail, src, 4 * (count - i));
  return tail;
}

__attribute__((target("avx2"))) inline __m256i Widen8(const uint8* p) {
  return _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)));
}

// 32 bytes in pixel order from four vectors of eight 32-bit values (0..255).
__attribute__((target("avx2"), always_inline)) inline __m256i PackBytes(const __m256i* v) {
  const __m256i order = _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7);
  return _mm256_permutevar8x32_epi32(
      _mm256_packus_epi16(_mm256_packus_epi32(v[0], v[1]), _mm256_packus_epi32(v[2], v[3])), order);
}

}  // namespace

// CompositePortable, 32 pixels at a time (the padding too: it is reset
// afterwards).
__attribute__((target("avx2"))) void CompositeAvx2(PixelRun& run) {
  uint8* const channel[3] = {run.red, run.green, run.blue};
  __m256i low[3], high[3];
  for (int c = 0; c < 3; ++c) {
    low[c] = _mm256_set1_epi8(-1);
    high[c] = _mm256_setzero_si256();
  }
  for (uint32 i = 0; i < run.padded; i += 32) {
    AlphaLanes alpha[4];
    for (int k = 0; k < 4; ++k) alpha[k] = AlphaOf(Widen8(run.alpha + i + 8 * k));
    const __m256i unusable = _mm256_load_si256(reinterpret_cast<const __m256i*>(run.unusable + i));
    for (int c = 0; c < 3; ++c) {
      __m256i v[4];
      for (int k = 0; k < 4; ++k) v[k] = Composite8(Widen8(channel[c] + i + 8 * k), alpha[k]);
      const __m256i bytes = PackBytes(v);
      _mm256_store_si256(reinterpret_cast<__m256i*>(channel[c] + i), bytes);
      low[c] = _mm256_min_epu8(low[c], _mm256_or_si256(bytes, unusable));
      high[c] = _mm256_max_epu8(high[c], _mm256_andnot_si256(unusable, bytes));
    }
  }
  SetBounds(low, high, run);
}

namespace {

// What the vector splits gather while they store a run's columns: bounds
// of the channels, and whether any alpha is above 0 or between 0 and 255.
struct Columns {
  __m256i low[3], high[3], anyAlpha, anyPartial;
};

__attribute__((target("avx2"), always_inline)) inline void StartColumns(Columns& columns) {
  for (int c = 0; c < 3; ++c) {
    columns.low[c] = _mm256_set1_epi8(-1);
    columns.high[c] = _mm256_setzero_si256();
  }
  columns.anyAlpha = columns.anyPartial = _mm256_setzero_si256();
}

// Stores the columns of pixels i .. i + 31 (alpha a, red, green and blue
// channel) with their unusable marks.
__attribute__((target("avx2"), always_inline)) inline void StoreColumns(uint32 i, __m256i a, const __m256i* channel,
                                                                       PixelRun& run, Columns& columns) {
  const __m256i opaque = _mm256_set1_epi8(-1);
  const __m256i transparent = _mm256_cmpeq_epi8(a, _mm256_setzero_si256());
  _mm256_store_si256(reinterpret_cast<__m256i*>(run.alpha + i), a);
  _mm256_store_si256(reinterpret_cast<__m256i*>(run.unusable + i), transparent);
  uint8* const column[3] = {run.red, run.green, run.blue};
  for (int c = 0; c < 3; ++c) {
    _mm256_store_si256(reinterpret_cast<__m256i*>(column[c] + i), channel[c]);
    columns.low[c] = _mm256_min_epu8(columns.low[c], channel[c]);
    columns.high[c] = _mm256_max_epu8(columns.high[c], channel[c]);
  }
  columns.anyAlpha = _mm256_or_si256(columns.anyAlpha, a);
  columns.anyPartial = _mm256_or_si256(
      columns.anyPartial, _mm256_andnot_si256(_mm256_or_si256(transparent, _mm256_cmpeq_epi8(a, opaque)), opaque));
}

__attribute__((target("avx2"))) void FinishColumns(const Columns& columns, PixelRun& run, bool& translucent) {
  run.usable = !_mm256_testz_si256(columns.anyAlpha, columns.anyAlpha);
  translucent = !_mm256_testz_si256(columns.anyPartial, columns.anyPartial);
  SetBounds(columns.low, columns.high, run);
}

}  // namespace

// SplitPortable, 32 pixels at a time: each 128-bit half of four loads is sorted
// into alpha, red, green and blue words, then the words are transposed into
// 32-byte columns. Pixels past the run (up to the padding) are read from a
// zeroed copy.
__attribute__((target("avx2"))) void SplitAvx2(const uint8* pixels, PixelRun& run, bool& translucent) {
  const __m256i byChannel = _mm256_setr_epi8(0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15, 0, 4, 8, 12, 1,
                                             5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15);
  const __m256i halves = _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7);
  alignas(32) uint8 tail[128];
  Columns columns;
  StartColumns(columns);
  for (uint32 i = 0; i < run.padded; i += 32) {
    const uint8* const src = BlockPixels(pixels, i, run.count, tail);
    __m256i v[4];
    for (int k = 0; k < 4; ++k) {
      const __m256i raw = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + 32 * k));
      v[k] = _mm256_permutevar8x32_epi32(_mm256_shuffle_epi8(raw, byChannel), halves);  // A R G B quads
    }
    const __m256i t0 = _mm256_unpacklo_epi64(v[0], v[1]);
    const __m256i t1 = _mm256_unpackhi_epi64(v[0], v[1]);
    const __m256i t2 = _mm256_unpacklo_epi64(v[2], v[3]);
    const __m256i t3 = _mm256_unpackhi_epi64(v[2], v[3]);
    const __m256i channel[3] = {_mm256_permute2x128_si256(t1, t3, 0x20), _mm256_permute2x128_si256(t0, t2, 0x31),
                                _mm256_permute2x128_si256(t1, t3, 0x31)};
    StoreColumns(i, _mm256_permute2x128_si256(t0, t2, 0x20), channel, run, columns);
  }
  FinishColumns(columns, run, translucent);
}

// SplitAvx2 and CompositeAvx2 in one pass, for runs that are likely
// translucent: every pixel word is composited straight into the columns
// (alpha 255 leaves a channel as it is). The bounds cover the unusable
// pixels too.
__attribute__((target("avx2"))) void SplitCompositeAvx2(const uint8* pixels, PixelRun& run, bool& translucent) {
  const __m256i byte = _mm256_set1_epi32(0xFF);
  alignas(32) uint8 tail[128];
  Columns columns;
  StartColumns(columns);
  for (uint32 i = 0; i < run.padded; i += 32) {
    const uint8* const src = BlockPixels(pixels, i, run.count, tail);
    __m256i alpha[4], channel[3][4];
    for (int k = 0; k < 4; ++k) {
      const __m256i raw = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + 32 * k));
      alpha[k] = _mm256_and_si256(raw, byte);
      const AlphaLanes shares = AlphaOf(alpha[k]);
      for (int c = 0; c < 3; ++c) {
        channel[c][k] = Composite8(_mm256_and_si256(_mm256_srli_epi32(raw, 8 * (c + 1)), byte), shares);
      }
    }
    const __m256i bytes[3] = {PackBytes(channel[0]), PackBytes(channel[1]), PackBytes(channel[2])};
    StoreColumns(i, PackBytes(alpha), bytes, run, columns);
  }
  FinishColumns(columns, run, translucent);
}

// Whether 128 bytes at a equal those at b.
__attribute__((target("avx2"))) bool Same128(const uint8* a, const uint8* b) {
  __m256i same = _mm256_set1_epi8(-1);
  for (int k = 0; k < 4; ++k) {
    const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(a + 32 * k));
    const __m256i y = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b + 32 * k));
    same = _mm256_and_si256(same, _mm256_cmpeq_epi8(x, y));
  }
  return _mm256_movemask_epi8(same) == -1;
}

}  // namespace kernels
}  // namespace tintoro
