#include <immintrin.h>

#include <algorithm>
#include <cstring>
#include <iterator>

#include "engine/extract/CompositeLanes.h"
#include "engine/extract/ThemeHistogramKernels.h"

namespace tintoro {
namespace kernels {
namespace {

// The quotients floor(num / den) of eight lanes and where they are whole,
// from 16-bit lanes 0-3 and 8-11 (low) or 4-7 and 12-15 (high). Single
// precision divides exactly enough: the fractions here are at least
// 1 / 6120 from a whole number unless they are one.
struct Quotients {
  __m256i value, whole;
};

// A whole quotient divides to itself exactly; any other stays a fraction
// (its distance from a whole number is far above the rounding error).
__attribute__((target("avx2"), always_inline)) inline Quotients Divide(__m256 n, __m256 d) {
  const __m256 quotient = _mm256_div_ps(n, d);
  const __m256i q = _mm256_cvttps_epi32(quotient);
  return {q, _mm256_castps_si256(_mm256_cmp_ps(_mm256_cvtepi32_ps(q), quotient, _CMP_EQ_OQ))};
}

// floor(factor * num16 / (scale * den16)) of sixteen 16-bit lanes, with
// where it is whole, in the same lanes; a den16 of 0 counts as 1. The
// products are exact in single precision.
__attribute__((target("avx2"), always_inline)) inline __m256 Floats(__m256i x) { return _mm256_cvtepi32_ps(x); }

__attribute__((target("avx2"), always_inline)) inline Quotients Divide16(__m256i num16, __m256i den16, float factor,
                                                                         float scale) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256 f = _mm256_set1_ps(factor);
  const __m256 s = _mm256_set1_ps(scale);
  const Quotients low =
      Divide(_mm256_mul_ps(Floats(_mm256_unpacklo_epi16(num16, zero)), f),
             _mm256_mul_ps(_mm256_max_ps(Floats(_mm256_unpacklo_epi16(den16, zero)), _mm256_set1_ps(1.0f)), s));
  const Quotients high =
      Divide(_mm256_mul_ps(Floats(_mm256_unpackhi_epi16(num16, zero)), f),
             _mm256_mul_ps(_mm256_max_ps(Floats(_mm256_unpackhi_epi16(den16, zero)), _mm256_set1_ps(1.0f)), s));
  return {_mm256_packs_epi32(low.value, high.value), _mm256_packs_epi32(low.whole, high.whole)};
}

// Sixteen pixels at a time, the same integer reading of the bins as
// ThemeBins::BinOfRGB: the hue bin floor(255 n / (24 d)) of the hue n / (6 d)
// in sixths, the saturation bin floor(255 d / (4 max)) and the brightness
// bin floor(5 max / 128) (128 excepted), for d = max - min. Where a hue or
// saturation quotient is whole the conversion's rounding decides: those
// pixels are marked kExactCode, or kSaturationCode + h where the hue is not
// whole. Channels come in the 16-bit lanes of
// _mm256_packus_epi32(first eight, second eight); stores the codes of the
// two eights at out.code + i and + i + 8, and the marks of exact and black
// pixels.
__attribute__((target("avx2"), always_inline)) inline void BinSixteen(__m256i r, __m256i g, __m256i b,
                                                                     __m256i unusable, __m256i v128, uint32 i,
                                                                     RunCodes& out) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i max = _mm256_max_epi16(r, _mm256_max_epi16(g, b));
  const __m256i min = _mm256_min_epi16(r, _mm256_min_epi16(g, b));
  const __m256i d = _mm256_sub_epi16(max, min);
  const __m256i d2 = _mm256_add_epi16(d, d);
  const __m256i d4 = _mm256_add_epi16(d2, d2);
  const __m256i d6 = _mm256_add_epi16(d4, d2);

  // Hue in sixths times d: red largest g - b (+ 6d below 0), else green
  // b - r + 2d, else blue r - g + 4d.
  const __m256i isRed = _mm256_cmpeq_epi16(r, max);
  const __m256i isGreen = _mm256_andnot_si256(isRed, _mm256_cmpeq_epi16(g, max));
  __m256i nRed = _mm256_sub_epi16(g, b);
  nRed = _mm256_add_epi16(nRed, _mm256_and_si256(_mm256_cmpgt_epi16(zero, nRed), d6));
  const __m256i nGreen = _mm256_add_epi16(_mm256_sub_epi16(b, r), d2);
  const __m256i nBlue = _mm256_add_epi16(_mm256_sub_epi16(r, g), d4);
  const __m256i n = _mm256_blendv_epi8(_mm256_blendv_epi8(nBlue, nGreen, isGreen), nRed, isRed);

  // Grey hues are 0 (n = 0); black pixels are replaced below.
  const Quotients hue = Divide16(n, d, 255.0f, 24.0f);
  const Quotients sat = Divide16(d, max, 255.0f, 4.0f);
  const __m256i grey = _mm256_cmpeq_epi16(d, zero);
  const __m256i hueExact = _mm256_andnot_si256(_mm256_cmpeq_epi16(n, zero), hue.whole);
  const __m256i satExact = _mm256_andnot_si256(grey, sat.whole);
  __m256i v = _mm256_srli_epi16(_mm256_add_epi16(_mm256_slli_epi16(max, 2), max), 7);
  v = _mm256_blendv_epi8(v, v128, _mm256_cmpeq_epi16(max, _mm256_set1_epi16(128)));

  // h * 640 + s * 10 + v, below 2^16
  __m256i bin = _mm256_add_epi16(_mm256_mullo_epi16(hue.value, _mm256_set1_epi16(640)),
                                 _mm256_mullo_epi16(sat.value, _mm256_set1_epi16(10)));
  bin = _mm256_add_epi16(bin, v);
  bin = _mm256_blendv_epi8(bin, _mm256_or_si256(hue.value, _mm256_set1_epi16(static_cast<int16>(kSaturationCode))),
                           satExact);
  bin = _mm256_blendv_epi8(bin, _mm256_set1_epi16(static_cast<int16>(kExactCode)), hueExact);
  bin = _mm256_blendv_epi8(bin, _mm256_set1_epi16(static_cast<int16>(kBlackCode)), _mm256_cmpeq_epi16(max, zero));
  bin = _mm256_blendv_epi8(bin, _mm256_set1_epi16(static_cast<int16>(kSpare)), unusable);
  const __m256i first = _mm256_unpacklo_epi16(bin, zero);
  const __m256i second = _mm256_unpackhi_epi16(bin, zero);
  _mm256_store_si256(reinterpret_cast<__m256i*>(out.code + i), first);
  _mm256_store_si256(reinterpret_cast<__m256i*>(out.code + i + 8), second);
  // The marks are the codes above every bin and kSpare.
  const __m256i marks = _mm256_set1_epi32(static_cast<int32>(kSpare));
  out.marked[i / 8] = static_cast<uint8>(_mm256_movemask_ps(_mm256_castsi256_ps(_mm256_cmpgt_epi32(first, marks))));
  out.marked[i / 8 + 1] =
      static_cast<uint8>(_mm256_movemask_ps(_mm256_castsi256_ps(_mm256_cmpgt_epi32(second, marks))));
}

// Sixteen bytes of pixel order in the 16-bit lanes BinSixteen reads.
__attribute__((target("avx2"))) inline __m256i Widen16(const uint8* p) {
  const __m256i words = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)));
  return _mm256_permute4x64_epi64(words, _MM_SHUFFLE(3, 1, 2, 0));
}

// Lanes of the block at i equal to its first.
__attribute__((target("avx2"))) inline __m256i SameAsFirst(const uint8* column, uint32 i) {
  const __m256i v = _mm256_load_si256(reinterpret_cast<const __m256i*>(column + i));
  return _mm256_cmpeq_epi8(v, _mm256_set1_epi8(static_cast<char>(column[i])));
}

__attribute__((target("avx2"))) bool UniformBlock(const PixelRun& run, uint32 i) {
  const __m256i all = _mm256_and_si256(_mm256_and_si256(SameAsFirst(run.red, i), SameAsFirst(run.green, i)),
                                       _mm256_and_si256(SameAsFirst(run.blue, i), SameAsFirst(run.unusable, i)));
  return _mm256_movemask_epi8(all) == -1;
}

__attribute__((target("avx2"))) __m256i BrightnessOf128(const ThemeBins& bins) {
  return _mm256_set1_epi16(static_cast<int16>(bins.BrightnessBin(128)));
}

// Bit j set where the code at j is the last of a run of equal codes in the
// 32-pixel block (bit 31 always).
__attribute__((target("avx2"))) uint32 RunEnds(const uint32* code) {
  uint32 ends = 0;
  for (int k = 0; k < 4; ++k) {
    const __m256i here = _mm256_load_si256(reinterpret_cast<const __m256i*>(code + 8 * k));
    const __m256i next = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(code + 8 * k + 1));
    ends |= static_cast<uint32>(_mm256_movemask_ps(_mm256_castsi256_ps(_mm256_cmpeq_epi32(here, next)))) << (8 * k);
  }
  return ~ends | 0x80000000u;
}

}  // namespace

__attribute__((target("avx2"))) void BinRunAvx2(const PixelRun& run, const ThemeBins& bins, RunCodes& out) {
  // Every group of the run writes its marks; none are left past it.
  std::fill(out.marked + run.padded / 8, std::end(out.marked), 0);
  out.uniform = 0;
  const __m256i v128 = BrightnessOf128(bins);
  for (uint32 i = 0; i < run.padded; i += RunCodes::kBlock) {
    if (UniformBlock(run, i)) {
      const uint32 rgb = uint32{run.red[i]} << 16 | uint32{run.green[i]} << 8 | run.blue[i];
      MarkUniformBlock(i, UniformCode(run.unusable[i] != 0, rgb, bins), out);
      continue;
    }
    for (uint32 k = i; k < i + RunCodes::kBlock; k += 16) {
      BinSixteen(Widen16(run.red + k), Widen16(run.green + k), Widen16(run.blue + k),
                 _mm256_cmpgt_epi16(Widen16(run.unusable + k), _mm256_setzero_si256()), v128, k, out);
    }
  }
}

// BinRunAvx2's codes straight from a snapshot's four-byte pixels (alpha,
// red, green, blue: one little-endian word each) and its mask bytes (nil for
// none, else one byte per pixel), composited over white with the single-precision
// steps of ZebBitmapData::Composite where a block has translucent pixels.
// Pixels past count, up to the padding, are read from zeroed copies (alpha
// 0: unusable). Returns whether any pixel is usable.
__attribute__((target("avx2"))) bool BinSnapshotRunAvx2(const uint8* pixels, const uint8* mask, uint32 count,
                                                        const ThemeBins& bins, RunCodes& out) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i low8 = _mm256_set1_epi32(0xFF);
  const __m256i low16 = _mm256_set1_epi32(0xFFFF);
  const __m256i byte16 = _mm256_set1_epi16(0xFF);
  const __m256i v128 = BrightnessOf128(bins);
  const uint32 padded = (count + RunCodes::kBlock - 1) / RunCodes::kBlock * RunCodes::kBlock;
  std::fill(out.marked + padded / 8, std::end(out.marked), 0);
  out.uniform = 0;
  alignas(32) uint8 pixelTail[4 * RunCodes::kBlock];
  alignas(32) uint8 maskTail[RunCodes::kBlock];
  __m256i anyUsable = zero;
  for (uint32 i = 0; i < padded; i += RunCodes::kBlock) {
    const uint8* src = pixels + 4 * i;
    const uint8* msk = mask != nullptr ? mask + i : nullptr;
    if (i + RunCodes::kBlock > count) {
      std::memset(pixelTail, 0, sizeof pixelTail);
      std::memcpy(pixelTail, src, 4 * (count - i));
      src = pixelTail;
      if (msk != nullptr) {
        std::memset(maskTail, 0, sizeof maskTail);
        std::memcpy(maskTail, msk, count - i);
        msk = maskTail;
      }
    }
    __m256i p[4];
    for (int k = 0; k < 4; ++k) p[k] = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + 32 * k));
    // Masked pixels, as 0xFF bytes.
    const __m256i hidden = msk != nullptr
                               ? _mm256_cmpeq_epi8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(msk)), zero)
                               : zero;
    const uint32 hiddenBits = static_cast<uint32>(_mm256_movemask_epi8(hidden));
    if (hiddenBits == ~0u ||
        _mm256_testz_si256(_mm256_or_si256(_mm256_or_si256(p[0], p[1]), _mm256_or_si256(p[2], p[3])), low8)) {
      MarkUniformBlock(i, kSpare, out);
      continue;
    }
    const __m256i first = _mm256_set1_epi32(static_cast<int32>(_mm256_extract_epi32(p[0], 0)));
    __m256i same = _mm256_and_si256(_mm256_cmpeq_epi32(p[0], first), _mm256_cmpeq_epi32(p[1], first));
    same = _mm256_and_si256(same, _mm256_and_si256(_mm256_cmpeq_epi32(p[2], first), _mm256_cmpeq_epi32(p[3], first)));
    if (_mm256_movemask_epi8(same) == -1 && hiddenBits == 0) {
      const uint8 a = src[0];
      uint32 rgb = 0;
      for (int c = 1; c <= 3; ++c) rgb = rgb << 8 | (a == 255 ? src[c] : ZebBitmapData::Composite(a, src[c]));
      MarkUniformBlock(i, UniformCode(false, rgb, bins), out);
      anyUsable = byte16;
      continue;
    }
    // Alpha and red of each pixel in 16-bit lanes, two pairs of eights.
    const __m256i alphaRed[2] = {
        _mm256_packus_epi32(_mm256_and_si256(p[0], low16), _mm256_and_si256(p[1], low16)),
        _mm256_packus_epi32(_mm256_and_si256(p[2], low16), _mm256_and_si256(p[3], low16))};
    const __m256i alpha[2] = {_mm256_and_si256(alphaRed[0], byte16), _mm256_and_si256(alphaRed[1], byte16)};
    const __m256i partial = _mm256_or_si256(_mm256_xor_si256(alpha[0], byte16), _mm256_xor_si256(alpha[1], byte16));
    const bool translucent = !_mm256_testz_si256(partial, partial);
    for (int k = 0; k < 2; ++k) {
      const __m256i p0 = p[2 * k], p1 = p[2 * k + 1];
      __m256i r, g, b;
      if (translucent) {
        __m256i channel[2][3];
        for (int j = 0; j < 2; ++j) {
          const __m256i q = p[2 * k + j];
          const AlphaLanes alpha = AlphaOf(_mm256_and_si256(q, low8));
          channel[j][0] = Composite8(_mm256_and_si256(_mm256_srli_epi32(q, 8), low8), alpha);
          channel[j][1] = Composite8(_mm256_and_si256(_mm256_srli_epi32(q, 16), low8), alpha);
          channel[j][2] = Composite8(_mm256_srli_epi32(q, 24), alpha);
        }
        r = _mm256_packus_epi32(channel[0][0], channel[1][0]);
        g = _mm256_packus_epi32(channel[0][1], channel[1][1]);
        b = _mm256_packus_epi32(channel[0][2], channel[1][2]);
      } else {
        r = _mm256_srli_epi16(alphaRed[k], 8);
        const __m256i greenBlue = _mm256_packus_epi32(_mm256_srli_epi32(p0, 16), _mm256_srli_epi32(p1, 16));
        g = _mm256_and_si256(greenBlue, byte16);
        b = _mm256_srli_epi16(greenBlue, 8);
      }
      __m256i unusable = _mm256_cmpeq_epi16(alpha[k], zero);
      if (msk != nullptr) unusable = _mm256_or_si256(unusable, _mm256_cmpeq_epi16(Widen16(msk + 16 * k), zero));
      anyUsable = _mm256_or_si256(anyUsable, _mm256_andnot_si256(unusable, byte16));
      BinSixteen(r, g, b, unusable, v128, i + 16 * k, out);
    }
  }
  return !_mm256_testz_si256(anyUsable, anyUsable);
}

// Whether any of count four-byte pixels has an alpha byte above 0, looked
// at 32 pixels at a time (pixels hidden by a mask are mostly not transparent).
__attribute__((target("avx2"))) bool AnyAlpha(const uint8* pixels, uint32 count) {
  const __m256i alpha = _mm256_set1_epi32(0xFF);
  uint32 i = 0;
  for (; i + 32 <= count; i += 32) {
    const __m256i* p = reinterpret_cast<const __m256i*>(pixels + 4 * i);
    const __m256i any = _mm256_or_si256(_mm256_or_si256(_mm256_loadu_si256(p), _mm256_loadu_si256(p + 1)),
                                        _mm256_or_si256(_mm256_loadu_si256(p + 2), _mm256_loadu_si256(p + 3)));
    if (!_mm256_testz_si256(any, alpha)) return true;
  }
  for (; i < count; ++i) {
    if (pixels[4 * i] != 0) return true;
  }
  return false;
}

// The same, with runs of one bin (smooth pictures) added at once: increments
// of one counter one after the other wait on each other. Where a block has
// many runs (noise), the next seven blocks do not look for runs; probe
// carries that count from run to run.
__attribute__((target("avx2,popcnt"))) void CountCodesAvx2(const RunCodes& codes, uint32 padded, Counter* counts,
                                                           uint32& probe) {
  for (uint32 block = 0; block < padded; block += RunCodes::kBlock) {
    const bool uniform = codes.uniform & (uint32{1} << (block / RunCodes::kBlock));
    if (!uniform && probe == 0) {
      const uint32* const code = codes.code + block;
      uint32 ends = RunEnds(code);
      if (_mm_popcnt_u32(ends) <= 8) {
        for (uint32 start = 0; ends != 0; ends &= ends - 1) {
          const uint32 end = static_cast<uint32>(__builtin_ctz(ends)) + 1;
          counts[code[end - 1]] += end - start;
          start = end;
        }
        continue;
      }
      probe = 8;
    }
    if (!uniform && probe > 0) --probe;
    CountBlock(codes, block, counts);
  }
}

}  // namespace kernels
}  // namespace tintoro
