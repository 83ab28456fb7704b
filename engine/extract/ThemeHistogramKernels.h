// The kernels of the histogram pass: bin codes of a run of pixels and their
// counting, portable (ThemeHistogramPortable.cpp) and AVX2
// (ThemeHistogramAvx2.cpp, callable only where the processor has AVX2),
// which give the same codes and counts once the marks are fixed. Internal
// to the extractor.
#pragma once

#include <algorithm>

#include "engine/extract/PixelRun.h"
#include "engine/extract/ThemeBins.h"

namespace tintoro {
namespace kernels {

// Bin codes of a run: a bin, kSpare for an unusable pixel (a counter past
// the bins that is never read), or marks that the fix-up pass replaces:
// kBlackCode, kExactCode where the vector code leaves the pixel to
// ThemeBins::BinOfRGB, and kSaturationCode + h where only the saturation
// and brightness bins of hue bin h are left to it. Marked positions are
// listed as bits, one byte per eight pixels (bit j of byte k for pixel
// 8k + j), so that vector code stores its marks without reading them back.
// Every code fits 16 bits.
constexpr uint32 kSpare = kThemeBinCount;
constexpr uint32 kSaturationCode = 0xF000;
constexpr uint32 kBlackCode = 0xFFFE;
constexpr uint32 kExactCode = 0xFFFD;

using Counter = uint32;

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

// The code of a run's block whose 32 pixels are all the same.
inline uint32 UniformCode(bool unusable, uint32 rgb, const ThemeBins& bins) {
  return unusable ? kSpare : rgb == 0 ? kBlackCode : bins.BinOfRGB(rgb);
}

inline void MarkUniformBlock(uint32 i, uint32 code, RunCodes& out) {
  std::fill(out.code + i, out.code + i + RunCodes::kBlock, code);
  std::fill(out.marked + i / 8, out.marked + (i + RunCodes::kBlock) / 8, code == kBlackCode ? 0xFF : 0);
  out.uniform |= uint32{1} << (i / RunCodes::kBlock);
}

// Adds the 32 codes of a block to the counters, all at once for a block of
// one colour.
inline void CountBlock(const RunCodes& codes, uint32 block, Counter* counts) {
  const uint32* const code = codes.code + block;
  if (codes.uniform & (uint32{1} << (block / RunCodes::kBlock))) {
    counts[code[0]] += RunCodes::kBlock;
    return;
  }
  for (uint32 i = 0; i < RunCodes::kBlock; ++i) ++counts[code[i]];
}

// The codes of a decoded run (run.padded of them), one pixel at a time; the
// AVX2 one leaves exact bins to the fix-up where whole quotients make the
// colour conversion's rounding decide.
void BinRunPortable(const PixelRun& run, const ThemeBins& bins, RunCodes& out);
void BinRunAvx2(const PixelRun& run, const ThemeBins& bins, RunCodes& out);

// BinRunAvx2's codes straight from count of a snapshot's four-byte pixels
// and its mask bytes (nil, or one byte per pixel); returns whether any
// pixel is usable.
bool BinSnapshotRunAvx2(const uint8* pixels, const uint8* mask, uint32 count, const ThemeBins& bins, RunCodes& out);

// Whether any of count four-byte pixels has an alpha byte above 0.
bool AnyAlpha(const uint8* pixels, uint32 count);

// Adds the padded codes of a run to the counters; probe carries from run to
// run how many blocks the AVX2 one leaves before it looks for runs of one
// bin again.
void CountCodesPortable(const RunCodes& codes, uint32 padded, Counter* counts);
void CountCodesAvx2(const RunCodes& codes, uint32 padded, Counter* counts, uint32& probe);

}  // namespace kernels
}  // namespace tintoro
