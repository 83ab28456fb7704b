#include <immintrin.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <vector>

#include "engine/extract/ExtractionSteps.h"
#include "engine/extract/PixelRun.h"
#include "engine/extract/ThemeBins.h"

namespace tintoro {
namespace {

// Bin codes of a run: a bin, kSpare for an unusable pixel (a counter past
// the bins that is never read), or one of two marks that the fix-up pass
// replaces: kBlackCode, and kExactCode where the vector code leaves the
// pixel to ThemeBins::BinOfRGB. Marked positions are listed as bits, one
// byte per eight pixels (bit j of byte k for pixel 8k + j), so that vector
// code stores its marks without reading them back.
constexpr uint32 kSpare = kThemeBinCount;
constexpr uint32 kBlackCode = 0xFFFE;
constexpr uint32 kExactCode = 0xFFFD;

struct RunCodes {
  static constexpr uint32 kBlock = 32;
  // One more code than pixels, so that each block can be compared with the
  // code after it.
  alignas(32) uint32 code[PixelRun::kSize + 8] = {};
  uint8 marked[PixelRun::kSize / 8];

  void Mark(uint32 i) { marked[i / 8] = static_cast<uint8>(marked[i / 8] | 1u << (i % 8)); }
  // The marks of pixels 64 w .. 64 w + 63, pixel 64 w + j in bit j.
  uint64 MarkWord(uint32 w) const {
    uint64 bits = 0;
    for (uint32 k = 0; k < 8; ++k) bits |= uint64{marked[8 * w + k]} << (8 * k);
    return bits;
  }
  uint32 uniform = 0;  // bit b: every pixel of block b is the same
};

void BinRunPortable(const PixelRun& run, const ThemeBins& bins, RunCodes& out) {
  std::fill(std::begin(out.marked), std::end(out.marked), 0);
  out.uniform = 0;
  for (uint32 i = 0; i < run.padded; ++i) {
    const uint32 rgb = uint32{run.red[i]} << 16 | uint32{run.green[i]} << 8 | run.blue[i];
    if (run.unusable[i] != 0) {
      out.code[i] = kSpare;
    } else if (rgb == 0) {
      out.code[i] = kBlackCode;
      out.Mark(i);
    } else {
      out.code[i] = bins.BinOfRGB(rgb);
    }
  }
}

// The code of a run's block whose 32 pixels are all the same.
uint32 UniformCode(bool unusable, uint32 rgb, const ThemeBins& bins) {
  return unusable ? kSpare : rgb == 0 ? kBlackCode : bins.BinOfRGB(rgb);
}

void MarkUniformBlock(uint32 i, uint32 code, RunCodes& out) {
  std::fill(out.code + i, out.code + i + RunCodes::kBlock, code);
  std::fill(out.marked + i / 8, out.marked + (i + RunCodes::kBlock) / 8, code == kBlackCode ? 0xFF : 0);
  out.uniform |= uint32{1} << (i / RunCodes::kBlock);
}

// Eight pixels at a time, the same integer reading of the bins as
// ThemeBins::BinOfRGB, from its tables: the hue bin of the hue in sixths
// (kHueExact where the conversion's rounding decides: those pixels are
// marked kExactCode), and the saturation and brightness bins of the largest
// and smallest channel. Stores the codes at out.code + i and the marks of
// exact and black pixels at bit i of out.marked.
__attribute__((target("avx2"), always_inline)) inline void BinEight(__m256i r, __m256i g, __m256i b,
                                                                   __m256i unusable, __m256i v128, uint32 i,
                                                                   RunCodes& out) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i max = _mm256_max_epi32(r, _mm256_max_epi32(g, b));
  const __m256i min = _mm256_min_epi32(r, _mm256_min_epi32(g, b));
  const __m256i d = _mm256_sub_epi32(max, min);
  const __m256i d2 = _mm256_add_epi32(d, d);
  const __m256i d4 = _mm256_add_epi32(d2, d2);
  const __m256i d6 = _mm256_add_epi32(d4, d2);

  // Hue in sixths times d: red largest g - b (+ 6d below 0), else green
  // b - r + 2d, else blue r - g + 4d.
  const __m256i isRed = _mm256_cmpeq_epi32(r, max);
  const __m256i isGreen = _mm256_andnot_si256(isRed, _mm256_cmpeq_epi32(g, max));
  __m256i nRed = _mm256_sub_epi32(g, b);
  nRed = _mm256_add_epi32(nRed, _mm256_and_si256(_mm256_cmpgt_epi32(zero, nRed), d6));
  const __m256i nGreen = _mm256_add_epi32(_mm256_sub_epi32(b, r), d2);
  const __m256i nBlue = _mm256_add_epi32(_mm256_sub_epi32(r, g), d4);
  const __m256i n = _mm256_blendv_epi8(_mm256_blendv_epi8(nBlue, nGreen, isGreen), nRed, isRed);

  const __m256i hueNum = _mm256_sub_epi32(_mm256_slli_epi32(n, 8), n);                         // 255 n
  const __m256i hueDen = _mm256_add_epi32(_mm256_slli_epi32(d, 4), _mm256_slli_epi32(d, 3));  // 24 d
  const __m256i grey = _mm256_cmpeq_epi32(d, zero);
  __m256i h = _mm256_cvttps_epi32(_mm256_div_ps(_mm256_cvtepi32_ps(hueNum), _mm256_cvtepi32_ps(hueDen)));
  h = _mm256_andnot_si256(grey, h);
  const __m256i hueWhole = _mm256_andnot_si256(
      _mm256_or_si256(grey, _mm256_cmpeq_epi32(n, zero)),
      _mm256_cmpeq_epi32(_mm256_mullo_epi32(h, hueDen), hueNum));

  // Saturation bin floor(255 d / (4 max)), brightness bin floor(5 max / 128).
  const __m256i satNum = _mm256_sub_epi32(_mm256_slli_epi32(d, 8), d);
  const __m256i satDen = _mm256_slli_epi32(max, 2);
  const __m256i black = _mm256_cmpeq_epi32(max, zero);
  __m256i s = _mm256_cvttps_epi32(_mm256_div_ps(_mm256_cvtepi32_ps(satNum), _mm256_cvtepi32_ps(satDen)));
  s = _mm256_andnot_si256(_mm256_or_si256(grey, black), s);
  const __m256i satWhole =
      _mm256_andnot_si256(grey, _mm256_cmpeq_epi32(_mm256_mullo_epi32(s, satDen), satNum));
  __m256i v = _mm256_srli_epi32(_mm256_add_epi32(_mm256_slli_epi32(max, 2), max), 7);
  v = _mm256_blendv_epi8(v, v128, _mm256_cmpeq_epi32(max, _mm256_set1_epi32(128)));

  // (h * 64 + s) * 10 + v
  __m256i bin = _mm256_add_epi32(_mm256_slli_epi32(h, 6), s);
  bin = _mm256_add_epi32(_mm256_add_epi32(_mm256_slli_epi32(bin, 3), _mm256_slli_epi32(bin, 1)), v);
  const __m256i exact = _mm256_or_si256(hueWhole, satWhole);
  bin = _mm256_blendv_epi8(bin, _mm256_set1_epi32(kExactCode), exact);
  bin = _mm256_blendv_epi8(bin, _mm256_set1_epi32(kBlackCode), black);
  bin = _mm256_blendv_epi8(bin, _mm256_set1_epi32(kSpare), unusable);
  _mm256_store_si256(reinterpret_cast<__m256i*>(out.code + i), bin);
  const uint32 marks = static_cast<uint32>(
      _mm256_movemask_ps(_mm256_castsi256_ps(_mm256_andnot_si256(unusable, _mm256_or_si256(exact, black)))));
  out.marked[i / 8] = static_cast<uint8>(marks);
}

__attribute__((target("avx2"))) inline __m256i Widen8(const uint8* p) {
  return _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)));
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

__attribute__((target("avx2"))) void BinRunAvx2(const PixelRun& run, const ThemeBins& bins, RunCodes& out) {
  // Every group of the run writes its marks; none are left past it.
  std::fill(out.marked + run.padded / 8, std::end(out.marked), 0);
  out.uniform = 0;
  const __m256i v128 = _mm256_set1_epi32(static_cast<int32>(bins.BrightnessBin(128)));
  for (uint32 i = 0; i < run.padded; i += RunCodes::kBlock) {
    if (UniformBlock(run, i)) {
      const uint32 rgb = uint32{run.red[i]} << 16 | uint32{run.green[i]} << 8 | run.blue[i];
      MarkUniformBlock(i, UniformCode(run.unusable[i] != 0, rgb, bins), out);
      continue;
    }
    for (uint32 k = i; k < i + RunCodes::kBlock; k += 8) {
      const __m256i unusable =
          _mm256_cvtepi8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(run.unusable + k)));
      BinEight(Widen8(run.red + k), Widen8(run.green + k), Widen8(run.blue + k), unusable, v128, k, out);
    }
  }
}

// The same straight from a snapshot's four-byte pixels (alpha, red, green,
// blue: one little-endian word each) and its mask bytes (nil for none, else
// one byte per pixel), composited over white with the single-precision
// steps of ZebBitmapData::Composite where a block has translucent pixels.
// Pixels past count, up to the padding, are read from zeroed copies (alpha
// 0: unusable). Returns whether any pixel is usable.
__attribute__((target("avx2"))) bool BinSnapshotRunAvx2(const uint8* pixels, const uint8* mask, uint32 count,
                                                        const ThemeBins& bins, RunCodes& out) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i low8 = _mm256_set1_epi32(0xFF);
  const __m256i opaque = _mm256_set1_epi32(0xFF);
  const __m256 one = _mm256_set1_ps(1.0f);
  const __m256 full = _mm256_set1_ps(255.0f);
  const __m256i v128 = _mm256_set1_epi32(static_cast<int32>(bins.BrightnessBin(128)));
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
    const __m256i first = _mm256_set1_epi32(static_cast<int32>(_mm256_extract_epi32(p[0], 0)));
    __m256i same = _mm256_and_si256(_mm256_cmpeq_epi32(p[0], first), _mm256_cmpeq_epi32(p[1], first));
    same = _mm256_and_si256(same, _mm256_and_si256(_mm256_cmpeq_epi32(p[2], first), _mm256_cmpeq_epi32(p[3], first)));
    const uint32 hiddenBits = static_cast<uint32>(_mm256_movemask_epi8(hidden));
    __m256i alphas[4];
    __m256i anyAlpha = zero;
    __m256i partial = zero;
    for (int k = 0; k < 4; ++k) {
      alphas[k] = _mm256_and_si256(p[k], low8);
      anyAlpha = _mm256_or_si256(anyAlpha, alphas[k]);
      partial = _mm256_or_si256(partial, _mm256_xor_si256(alphas[k], opaque));
    }
    if (hiddenBits == ~0u || _mm256_testz_si256(anyAlpha, anyAlpha)) {
      MarkUniformBlock(i, kSpare, out);
      continue;
    }
    if (_mm256_movemask_epi8(same) == -1 && hiddenBits == 0) {
      const uint8 alpha = src[0];
      uint32 rgb = 0;
      for (int c = 1; c <= 3; ++c) rgb = rgb << 8 | (alpha == 255 ? src[c] : ZebBitmapData::Composite(alpha, src[c]));
      MarkUniformBlock(i, UniformCode(false, rgb, bins), out);
      anyUsable = opaque;
      continue;
    }
    const bool translucent = !_mm256_testz_si256(partial, partial);
    for (int k = 0; k < 4; ++k) {
      __m256i r = _mm256_and_si256(_mm256_srli_epi32(p[k], 8), low8);
      __m256i g = _mm256_and_si256(_mm256_srli_epi32(p[k], 16), low8);
      __m256i b = _mm256_srli_epi32(p[k], 24);
      if (translucent) {
        const __m256 a = _mm256_div_ps(_mm256_cvtepi32_ps(alphas[k]), full);
        const __m256 white = _mm256_mul_ps(_mm256_sub_ps(one, a), full);
        r = _mm256_cvttps_epi32(_mm256_add_ps(_mm256_mul_ps(_mm256_cvtepi32_ps(r), a), white));
        g = _mm256_cvttps_epi32(_mm256_add_ps(_mm256_mul_ps(_mm256_cvtepi32_ps(g), a), white));
        b = _mm256_cvttps_epi32(_mm256_add_ps(_mm256_mul_ps(_mm256_cvtepi32_ps(b), a), white));
      }
      __m256i unusable = _mm256_cmpeq_epi32(alphas[k], zero);
      if (msk != nullptr) unusable = _mm256_or_si256(unusable, _mm256_cmpeq_epi32(Widen8(msk + 8 * k), zero));
      anyUsable = _mm256_or_si256(anyUsable, _mm256_andnot_si256(unusable, opaque));
      BinEight(r, g, b, unusable, v128, i + 8 * k, out);
    }
  }
  return !_mm256_testz_si256(anyUsable, anyUsable);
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

// Adds the 32 codes of a block to the counters, alternating between the two
// sets, or all at once for a block of one colour.
inline void CountBlock(const RunCodes& codes, uint32 block, uint16* c0, uint16* c1) {
  const uint32* const code = codes.code + block;
  if (codes.uniform & (uint32{1} << (block / RunCodes::kBlock))) {
    c0[code[0]] = static_cast<uint16>(c0[code[0]] + RunCodes::kBlock);
    return;
  }
  for (uint32 i = 0; i < RunCodes::kBlock; i += 2) {
    ++c0[code[i]];
    ++c1[code[i + 1]];
  }
}

void CountCodesPortable(const RunCodes& codes, uint32 padded, uint16* c0, uint16* c1) {
  for (uint32 block = 0; block < padded; block += RunCodes::kBlock) CountBlock(codes, block, c0, c1);
}

// The same, with runs of one bin (smooth pictures) added at once: increments
// of one counter one after the other wait on each other. Where a block has
// many runs (noise), the next seven blocks do not look for runs; probe
// carries that count from run to run.
__attribute__((target("avx2,popcnt"))) void CountCodesAvx2(const RunCodes& codes, uint32 padded, uint16* c0,
                                                           uint16* c1, uint32& probe) {
  for (uint32 block = 0; block < padded; block += RunCodes::kBlock) {
    const bool uniform = codes.uniform & (uint32{1} << (block / RunCodes::kBlock));
    if (!uniform && probe == 0) {
      const uint32* const code = codes.code + block;
      uint32 ends = RunEnds(code);
      if (_mm_popcnt_u32(ends) <= 8) {
        for (uint32 start = 0; ends != 0; ends &= ends - 1) {
          const uint32 end = static_cast<uint32>(__builtin_ctz(ends)) + 1;
          uint16& counter = c0[code[end - 1]];
          counter = static_cast<uint16>(counter + (end - start));
          start = end;
        }
        continue;
      }
      probe = 8;
    }
    if (!uniform && probe > 0) --probe;
    CountBlock(codes, block, c0, c1);
  }
}

// Replaces the marks of the run's codes: exact bins, from the colour of
// pixel i that rgbAt(i) gives, and black pixels' bins from the last usable
// pixel before them (lastUsable before the run).
template <class RgbAt>
void FixMarkedCodes(RgbAt rgbAt, const ThemeBins& bins, uint32 lastUsable, RunCodes& codes) {
  uint32* const code = codes.code;
  for (uint32 word = 0; word < PixelRun::kSize / 64; ++word) {
    for (uint64 bits = codes.MarkWord(word); bits != 0; bits &= bits - 1) {
      const uint32 i = word * 64 + static_cast<uint32>(__builtin_ctzll(bits));
      if (code[i] == kExactCode) {
        code[i] = bins.BinOfRGB(rgbAt(i));
        continue;
      }
      uint32 before = lastUsable;
      for (uint32 j = i; j-- > 0;) {
        if (code[j] != kSpare) {
          before = code[j];
          break;
        }
      }
      code[i] = before - before % kBrightnessBinCount;
    }
  }
}

}  // namespace

void BuildThemeHistogram(const BitmapData& bitmap, double* raw) {
  const ThemeBins& bins = ThemeBins::Get();
  const bool vector = ExtractorVectorCode();
  const PixelRunReader reader(bitmap);
  const uint32 width = static_cast<uint32>(bitmap.GetWidth());
  const uint32 height = static_cast<uint32>(bitmap.GetHeight());
  // Two sets of 16-bit counters, for even and odd pixels, so that runs of
  // one bin do not chain every increment on the one before; small enough
  // to stay in L2 while the pixels stream past. They are emptied into the
  // 32-bit totals before any of them can overflow.
  std::vector<uint16> counts(2 * (kThemeBinCount + 1), 0);
  uint16* const c0 = counts.data();
  uint16* const c1 = c0 + kThemeBinCount + 1;
  std::vector<uint32> totals(kThemeBinCount, 0);
  uint32 sinceFlush = 0;
  auto flush = [&] {
    for (uint32 i = 0; i < kThemeBinCount; ++i) totals[i] += uint32{c0[i]} + c1[i];
    std::fill(counts.begin(), counts.end(), 0);
    sinceFlush = 0;
  };
  PixelRun run;
  // Snapshots are binned straight from their bytes by the vector code.
  const ZebBitmapData* const snapshot = vector ? reader.Snapshot() : nullptr;
  uint8 maskBytes[PixelRun::kSize];
  // The codes of the last row's run at each x, kept where the next row will
  // be compared with it: a run equal to the one above has the same codes,
  // except for the black pixels before its first usable pixel that is not
  // black (the lead), which take their bins from the run before. Fresh codes
  // are made in one buffer, which stays in the fastest cache.
  struct KeptRun {
    RunCodes codes;
    uint32 row = ~0u;  // the row the codes are of; ~0u for none
    bool usable = false;
    uint32 lead = 0;
  };
  std::vector<KeptRun> kept(width / PixelRun::kSize + 1);
  RunCodes fresh;
  RowRepeats repeats(reader, width);

  // A black pixel keeps the hue and saturation of the last one before it
  // that was not black: its bin is that one's with brightness 0. A black
  // pixel's own bin has brightness 0, so the last usable pixel before it
  // gives the same, black or not.
  uint32 lastUsable = 0;
  uint32 probe = 0;
  for (uint32 y = 0; y < height; ++y) {
    for (uint32 x = 0; x < width; x += PixelRun::kSize) {
      const uint32 count = std::min(PixelRun::kSize, width - x);
      KeptRun& k = kept[x / PixelRun::kSize];
      const uint32 padded = (count + PixelRun::kLanes - 1) / PixelRun::kLanes * PixelRun::kLanes;
      const bool repeated = y > 0 && repeats.SameAsAbove(x, y, count) == RowRepeats::AllBlocks(count);
      RunCodes* codes = &fresh;
      if (repeated && k.row == y - 1) {
        k.row = y;
        if (!k.usable) continue;
        codes = &k.codes;
        const uint32 black = lastUsable - lastUsable % kBrightnessBinCount;
        for (uint32 i = 0; i < k.lead; ++i) {
          if (codes->code[i] != kSpare) codes->code[i] = black;
        }
      } else {
        const bool keep = repeats.LooksAt(x, y + 1);
        k.row = keep ? y : ~0u;
        const uint64 index = uint64{y} * width + x;
        if (snapshot != nullptr) {
          const uint8* mask = snapshot->GetMask();
          if (mask != nullptr) {
            const uint32 stride = snapshot->GetMaskBytesPerPixel();
            mask += index * stride;
            if (stride != 1) {
              for (uint32 i = 0; i < count; ++i) maskBytes[i] = mask[i * stride];
              mask = maskBytes;
            }
          }
          k.usable = BinSnapshotRunAvx2(snapshot->GetPixels() + 4 * index, mask, count, bins, fresh);
        } else {
          reader.Read(x, y, count, run);
          k.usable = run.usable;
          if (run.usable) {
            if (vector) {
              BinRunAvx2(run, bins, fresh);
            } else {
              BinRunPortable(run, bins, fresh);
            }
          }
        }
        if (!k.usable) continue;
        uint32 lead = 0;
        while (lead < count && (fresh.code[lead] == kSpare || fresh.code[lead] == kBlackCode)) ++lead;
        if (snapshot != nullptr) {
          FixMarkedCodes([&](uint32 i) { return snapshot->PixelAt(index + i) & 0xFFFFFFu; }, bins, lastUsable, fresh);
        } else {
          FixMarkedCodes([&](uint32 i) { return uint32{run.red[i]} << 16 | uint32{run.green[i]} << 8 | run.blue[i]; },
                         bins, lastUsable, fresh);
        }
        if (keep) {
          std::copy_n(fresh.code, padded, k.codes.code);
          k.codes.uniform = fresh.uniform;
          k.lead = lead;
        }
      }
      const uint32* const code = codes->code;
      if (sinceFlush + PixelRun::kSize > 0xFFFF) flush();
      sinceFlush += count;
      if (vector) {
        CountCodesAvx2(*codes, padded, c0, c1, probe);
      } else {
        CountCodesPortable(*codes, padded, c0, c1);
      }
      for (uint32 j = count; j-- > 0;) {
        if (code[j] != kSpare) {
          lastUsable = code[j];
          break;
        }
      }
    }
  }
  flush();
  for (uint32 i = 0; i < kThemeBinCount; ++i) raw[i] = totals[i];
}

}  // namespace tintoro
