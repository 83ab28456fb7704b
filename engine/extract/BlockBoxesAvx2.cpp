#include <immintrin.h>

#include <algorithm>
#include <cmath>

#include "engine/extract/BlockBoxesKernels.h"

namespace tintoro {
namespace kernels {
namespace {

constexpr uint32 kBlock = BlockBoxes::kBlock;
constexpr uint32 kBlocks = BlockBoxes::kBlocks;

__attribute__((target("avx2"))) inline __m256i Load(const uint8* p) {
  return _mm256_load_si256(reinterpret_cast<const __m256i*>(p));
}

__attribute__((target("avx2"))) inline void Store(uint8* p, __m256i v) {
  _mm256_store_si256(reinterpret_cast<__m256i*>(p), v);
}

// 32 packed dwords into four planes of 32 bytes (byte 0, 1, 2, 3 of each):
// each 128-bit half of a load is sorted into words of one byte, then the
// words are transposed.
__attribute__((target("avx2"))) inline void ToPlanes(const uint32* dwords, __m256i planes[4]) {
  const __m256i byByte = _mm256_setr_epi8(0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15, 0, 4, 8, 12, 1, 5, 9,
                                          13, 2, 6, 10, 14, 3, 7, 11, 15);
  const __m256i halves = _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7);
  __m256i v[4];
  for (int k = 0; k < 4; ++k) {
    const __m256i raw = _mm256_load_si256(reinterpret_cast<const __m256i*>(dwords + 8 * k));
    v[k] = _mm256_permutevar8x32_epi32(_mm256_shuffle_epi8(raw, byByte), halves);
  }
  const __m256i t0 = _mm256_unpacklo_epi64(v[0], v[1]);
  const __m256i t1 = _mm256_unpackhi_epi64(v[0], v[1]);
  const __m256i t2 = _mm256_unpacklo_epi64(v[2], v[3]);
  const __m256i t3 = _mm256_unpackhi_epi64(v[2], v[3]);
  planes[0] = _mm256_permute2x128_si256(t0, t2, 0x20);
  planes[1] = _mm256_permute2x128_si256(t1, t3, 0x20);
  planes[2] = _mm256_permute2x128_si256(t0, t2, 0x31);
  planes[3] = _mm256_permute2x128_si256(t1, t3, 0x31);
}

struct Least {
  __attribute__((target("avx2"))) __m256i operator()(__m256i x, __m256i y) const { return _mm256_min_epu8(x, y); }
};
struct Most {
  __attribute__((target("avx2"))) __m256i operator()(__m256i x, __m256i y) const { return _mm256_max_epu8(x, y); }
};

// Byte by byte, lane j of the result folds the eight dwords of v[j].
template <class Fold>
__attribute__((target("avx2"))) inline __m256i FoldEach(const __m256i v[8], Fold fold) {
  __m256i pairs[4];
  for (int k = 0; k < 4; ++k) {
    pairs[k] = fold(_mm256_unpacklo_epi32(v[2 * k], v[2 * k + 1]), _mm256_unpackhi_epi32(v[2 * k], v[2 * k + 1]));
  }
  const __m256i low = fold(_mm256_unpacklo_epi64(pairs[0], pairs[1]), _mm256_unpackhi_epi64(pairs[0], pairs[1]));
  const __m256i high = fold(_mm256_unpacklo_epi64(pairs[2], pairs[3]), _mm256_unpackhi_epi64(pairs[2], pairs[3]));
  return fold(_mm256_permute2x128_si256(low, high, 0x20), _mm256_permute2x128_si256(low, high, 0x31));
}

// OverWhite of the channel bytes of each dword of channels under the alpha
// in byte 0 of the same dword of alphas (1..255), in 16-bit lanes; byte 0
// of each result dword is left undefined.
__attribute__((target("avx2"))) inline __m256i OverWhiteAvx2(__m256i alphas, __m256i channels) {
  // Each dword's alpha into its four words, for its first two dwords and
  // its last two in each 128-bit lane.
  const __m256i firstAlphas = _mm256_setr_epi8(0, -1, 0, -1, 0, -1, 0, -1, 4, -1, 4, -1, 4, -1, 4, -1, 0, -1, 0, -1, 0, -1,
                                               0, -1, 4, -1, 4, -1, 4, -1, 4, -1);
  const __m256i lastAlphas = _mm256_add_epi8(firstAlphas, _mm256_set1_epi16(8));
  const __m256i zero = _mm256_setzero_si256();
  // 255 - c, then (255 - c) * A, which fits 16 bits; ceil(x / 255) =
  // (x + 254) * 0x8081 >> 23, at most 255, so 255 - it is its complement.
  const __m256i complement = _mm256_xor_si256(channels, _mm256_set1_epi8(-1));
  __m256i ceil[2];
  for (int h = 0; h < 2; ++h) {
    const __m256i alpha = _mm256_shuffle_epi8(alphas, h == 0 ? firstAlphas : lastAlphas);
    const __m256i c = h == 0 ? _mm256_unpacklo_epi8(complement, zero) : _mm256_unpackhi_epi8(complement, zero);
    const __m256i x = _mm256_add_epi16(_mm256_mullo_epi16(c, alpha), _mm256_set1_epi16(254));
    ceil[h] = _mm256_srli_epi16(_mm256_mulhi_epu16(x, _mm256_set1_epi16(static_cast<int16>(0x8081))), 7);
  }
  return _mm256_xor_si256(_mm256_packus_epi16(ceil[0], ceil[1]), _mm256_set1_epi8(-1));
}

// The least and the greatest of each byte of the pixels whose alpha is
// above 0 of each of eight blocks, as packed dwords (a transparent pixel
// counts as all ones for the least, all zeros for the greatest). Out of
// line, so that the common loop stays small.
__attribute__((target("avx2"), noinline)) void FoldVisibleBlocks(const uint8* pixels, __m256i& leastBytes,
                                                                 __m256i& mostBytes) {
  const Least least;
  const Most most;
  const __m256i alphaSlot = _mm256_set1_epi32(0xFF);
  __m256i low[8], high[8];
  for (int j = 0; j < 8; ++j) {
    const __m256i* q = reinterpret_cast<const __m256i*>(pixels + 4 * kBlock * j);
    __m256i lows[4], highs[4];
    for (int k = 0; k < 4; ++k) {
      const __m256i v = _mm256_loadu_si256(q + k);
      const __m256i hide = _mm256_cmpeq_epi32(_mm256_and_si256(v, alphaSlot), _mm256_setzero_si256());
      lows[k] = _mm256_or_si256(v, hide);
      highs[k] = _mm256_andnot_si256(hide, v);
    }
    low[j] = least(least(lows[0], lows[1]), least(lows[2], lows[3]));
    high[j] = most(most(highs[0], highs[1]), most(highs[2], highs[3]));
  }
  leastBytes = FoldEach(low, least);
  mostBytes = FoldEach(high, most);
}

}  // namespace

// Eight blocks at a time into packed dwords as BoxFromBytes makes them (the
// rest one by one), then into planes. The eight are folded again without
// their transparent pixels only where some block has both transparent and
// other pixels (elsewhere leaving them out changes nothing). Blocks a mask
// of one byte per pixel (or nil) hides wholly become unusable.
__attribute__((target("avx2"))) void ReadBlockBoxesAvx2(const uint8* pixels, uint32 count, const uint8* mask,
                                                        BlockBoxes& boxes) {
  const Least least;
  const Most most;
  const __m256i alphaSlot = _mm256_set1_epi32(0xFF);
  const __m256i belowOne = _mm256_set1_epi32(0x01010100);
  const __m256i zero = _mm256_setzero_si256();
  alignas(32) uint32 lows[kBlocks], highs[kBlocks];
  uint32 b = 0;
  for (; (b + 8) * kBlock <= count; b += 8) {
    __m256i low[8], high[8];
    for (int j = 0; j < 8; ++j) {
      const __m256i* q = reinterpret_cast<const __m256i*>(pixels + 4 * kBlock * (b + j));
      const __m256i v0 = _mm256_loadu_si256(q), v1 = _mm256_loadu_si256(q + 1);
      const __m256i v2 = _mm256_loadu_si256(q + 2), v3 = _mm256_loadu_si256(q + 3);
      low[j] = least(least(v0, v1), least(v2, v3));
      high[j] = most(most(v0, v1), most(v2, v3));
    }
    __m256i leastBytes = FoldEach(low, least);
    __m256i mostBytes = FoldEach(high, most);
    __m256i empty = _mm256_cmpeq_epi32(_mm256_and_si256(mostBytes, alphaSlot), zero);
    if (mask != nullptr) {
      // Blocks whose 32 mask bytes are all 0, folded as the pixels are.
      __m256i shown[8];
      for (int j = 0; j < 8; ++j) shown[j] = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(mask + kBlock * (b + j)));
      empty = _mm256_or_si256(empty, _mm256_cmpeq_epi32(FoldEach(shown, most), zero));
    }
    const __m256i someTransparent = _mm256_cmpeq_epi32(_mm256_and_si256(leastBytes, alphaSlot), zero);
    if (_mm256_movemask_epi8(_mm256_andnot_si256(empty, someTransparent)) != 0) {
      FoldVisibleBlocks(pixels + 4 * kBlock * b, leastBytes, mostBytes);
    }
    const __m256i opaque = _mm256_cmpeq_epi32(_mm256_and_si256(leastBytes, alphaSlot), alphaSlot);
    __m256i boxLow = _mm256_andnot_si256(alphaSlot, leastBytes);
    __m256i boxHigh = _mm256_andnot_si256(alphaSlot, mostBytes);
    // Opaque pictures skip the compositing bounds. Under alpha 255 OverWhite
    // keeps a channel, so only the low bounds of opaque blocks need their
    // own (no rounding below the least byte).
    if (_mm256_movemask_epi8(opaque) != -1) {
      const __m256i lowest = _mm256_subs_epu8(_mm256_andnot_si256(alphaSlot, OverWhiteAvx2(mostBytes, leastBytes)), belowOne);
      boxLow = _mm256_blendv_epi8(lowest, boxLow, opaque);
      boxHigh = _mm256_andnot_si256(alphaSlot, OverWhiteAvx2(leastBytes, mostBytes));
    }
    _mm256_store_si256(reinterpret_cast<__m256i*>(lows + b), _mm256_or_si256(boxLow, empty));
    _mm256_store_si256(reinterpret_cast<__m256i*>(highs + b), _mm256_or_si256(boxHigh, empty));
  }
  const uint32 rest = b;
  for (; b < kBlocks; ++b) BoxAt(pixels, count, b, lows[b], highs[b]);
  if (mask != nullptr && rest * kBlock < count) {
    for (uint32 hidden = HiddenBlocksPortable(mask + rest * kBlock, 1, count - rest * kBlock) << rest; hidden != 0;
         hidden &= hidden - 1) {
      const uint32 h = static_cast<uint32>(__builtin_ctz(hidden));
      lows[h] = highs[h] = 0xFFFFFFFFu;
    }
  }
  __m256i planes[4];
  ToPlanes(lows, planes);
  Store(boxes.unusable, planes[0]);
  for (int c = 0; c < 3; ++c) Store(boxes.low[c], planes[c + 1]);
  ToPlanes(highs, planes);
  for (int c = 0; c < 3; ++c) Store(boxes.high[c], planes[c + 1]);
}

// First the largest gap against the largest channel difference a closer
// pixel can have (most boxes fail there), then the squared gaps in
// saturating 16-bit lanes, exact below best. A best beyond 16 bits (only
// until a first pixel is seen) goes to the portable code.
__attribute__((target("avx2"))) uint32 BoxesMayImproveAvx2(const BlockBoxes& boxes, const std::array<int32, 3>& target,
                                                          int32 best) {
  if (best > 0xFFFF) return BoxesMayImprovePortable(boxes, target, best);
  // Single precision is exact enough: below 2^16 no root rounds up to the
  // next integer.
  const int32 limit = std::min(255, static_cast<int32>(std::sqrt(static_cast<float>(best - 1))));
  __m256i gap[3];
  for (int c = 0; c < 3; ++c) {
    const __m256i t = _mm256_set1_epi8(static_cast<char>(target[c]));
    gap[c] = _mm256_or_si256(_mm256_subs_epu8(Load(boxes.low[c]), t), _mm256_subs_epu8(t, Load(boxes.high[c])));
  }
  const __m256i widest = _mm256_max_epu8(_mm256_max_epu8(gap[0], gap[1]), gap[2]);
  const __m256i within = _mm256_cmpeq_epi8(_mm256_min_epu8(widest, _mm256_set1_epi8(static_cast<char>(limit))), widest);
  const uint32 usable = ~static_cast<uint32>(_mm256_movemask_epi8(Load(boxes.unusable)));
  const uint32 near = static_cast<uint32>(_mm256_movemask_epi8(within)) & usable;
  if (near == 0) return 0;
  const __m256i bound = _mm256_set1_epi16(static_cast<int16>(best - 1));
  __m256i below[2];
  for (int h = 0; h < 2; ++h) {
    __m256i d = _mm256_setzero_si256();
    for (int c = 0; c < 3; ++c) {
      const __m256i g =
          _mm256_cvtepu8_epi16(h == 0 ? _mm256_castsi256_si128(gap[c]) : _mm256_extracti128_si256(gap[c], 1));
      d = _mm256_adds_epu16(d, _mm256_mullo_epi16(g, g));
    }
    below[h] = _mm256_cmpeq_epi16(_mm256_min_epu16(d, bound), d);
  }
  // The pack interleaves 128-bit halves; the permutation restores order.
  const __m256i bits = _mm256_permute4x64_epi64(_mm256_packs_epi16(below[0], below[1]), 0xD8);
  return static_cast<uint32>(_mm256_movemask_epi8(bits)) & near;
}

namespace {

__attribute__((target("avx2"))) inline __m128i Half(__m256i v, int h) {
  return h == 0 ? _mm256_castsi256_si128(v) : _mm256_extracti128_si256(v, 1);
}

}  // namespace

// Sixteen blocks at a time in saturating 16-bit lanes.
__attribute__((target("avx2"))) void BoxBoundsAvx2(const BlockBoxes& boxes, const std::array<int32, 3>& target,
                                                   uint16* bounds) {
  __m256i gap[3];
  for (int c = 0; c < 3; ++c) {
    const __m256i t = _mm256_set1_epi8(static_cast<char>(target[c]));
    gap[c] = _mm256_or_si256(_mm256_subs_epu8(Load(boxes.low[c]), t), _mm256_subs_epu8(t, Load(boxes.high[c])));
  }
  const __m256i saturated = _mm256_set1_epi16(static_cast<int16>(kSaturatedBound));
  const __m256i unusable = Load(boxes.unusable);
  for (int h = 0; h < 2; ++h) {
    __m256i d = _mm256_setzero_si256();
    for (int c = 0; c < 3; ++c) {
      const __m256i g = _mm256_cvtepu8_epi16(Half(gap[c], h));
      d = _mm256_adds_epu16(d, _mm256_mullo_epi16(g, g));
    }
    // Unusable bytes (0xFF) widen to all ones: kNoBound.
    d = _mm256_or_si256(_mm256_min_epu16(d, saturated), _mm256_cvtepi8_epi16(Half(unusable, h)));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(bounds + 16 * h), d);
  }
}

namespace {

// The least of the 32 bytes of v.
__attribute__((target("avx2"))) inline uint8 LeastByte(__m256i v) {
  __m128i m = _mm_min_epu8(_mm256_castsi256_si128(v), _mm256_extracti128_si256(v, 1));
  m = _mm_min_epu8(m, _mm_srli_si128(m, 8));
  return static_cast<uint8>(_mm_cvtsi128_si32(_mm_minpos_epu16(_mm_cvtepu8_epi16(m))));
}

}  // namespace

// Unusable blocks (0xFF) are left out of the least low and of the least
// complement of high.
__attribute__((target("avx2"))) RunBox BoxOfRunAvx2(const BlockBoxes& boxes) {
  const __m256i unusable = Load(boxes.unusable);
  const __m256i ones = _mm256_set1_epi8(-1);
  RunBox box;
  for (int c = 0; c < 3; ++c) {
    box.low[c] = LeastByte(_mm256_or_si256(Load(boxes.low[c]), unusable));
    box.high[c] = static_cast<uint8>(255 - LeastByte(_mm256_or_si256(_mm256_xor_si256(Load(boxes.high[c]), ones), unusable)));
  }
  return box;
}

}  // namespace kernels
}  // namespace tintoro
