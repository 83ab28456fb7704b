// Colour boxes of the 32-pixel blocks of a run of a snapshot's packed pixels
// (alpha, red, green, blue bytes), read straight from the bytes: the
// nearest-pixel search skips the blocks whose box cannot hold a pixel
// closer than its best, without decoding them.
//
// Functions are pure; path picks the AVX2 kernels (only where the processor
// has them) or the portable ones, which give the same results.
#pragma once

#include <algorithm>
#include <array>

#include "engine/extract/CodePath.h"
#include "engine/extract/ZebBitmapData.h"
#include "host/sdk/NxTypes.h"

namespace tintoro {

// Per block b: bounds of its red, green and blue (channels 0, 1, 2) that
// hold every usable pixel's colour, and unusable[b] 0xFF where the block is
// seen to have no usable pixel (0 elsewhere: it may still have none, see
// ReadBlockBoxes).
struct BlockBoxes {
  static constexpr uint32 kBlock = 32;   // pixels per block
  static constexpr uint32 kBlocks = 32;  // blocks per run
  static constexpr uint32 kRunPixels = kBlock * kBlocks;
  alignas(32) uint8 low[3][kBlocks];
  alignas(32) uint8 high[3][kBlocks];
  alignas(32) uint8 unusable[kBlocks];

  std::array<uint8, 3> Low(uint32 b) const { return {low[0][b], low[1][b], low[2][b]}; }
  std::array<uint8, 3> High(uint32 b) const { return {high[0][b], high[1][b], high[2][b]}; }
};

// The sum of the squared gaps between the box low .. high (per channel) and
// the target (0 within): no colour inside is closer to the target.
inline int32 SquaredBoxGap(const std::array<uint8, 3>& low, const std::array<uint8, 3>& high,
                           const std::array<int32, 3>& target) {
  int32 d = 0;
  for (int c = 0; c < 3; ++c) {
    const int32 gap = std::max({low[c] - target[c], target[c] - high[c], 0});
    d += gap * gap;
  }
  return d;
}

// The most sets of boxes (one per run of kRunPixels pixels of a row)
// a pass keeps for a picture, about 3.5 MB: a 4096 x 4096 picture has as
// many. Narrow pictures have one set per row, however few their pixels.
constexpr uint64 kMostKeptBoxRuns = 16384;
constexpr uint64 BoxRunsOf(uint64 width, uint64 rows) {
  return rows * ((width + BlockBoxes::kRunPixels - 1) / BlockBoxes::kRunPixels);
}

// The boxes of a run of count (1..kBlock * kBlocks) packed pixels, from the
// bytes of each block's pixels but the transparent (alpha 0) ones: exact
// where those are all opaque (alpha 255). Where some are not, from their
// alpha range as well: compositing over white raises a channel the more the
// lower the alpha, so a channel's box spans its least byte under the
// greatest alpha (less one, for rounding) to its greatest byte under the
// least alpha, which is narrow where a translucent block is smooth.
// Unusable (bounds 255) where all pixels are transparent, where the mask
// (nil, or the run's mask bytes at maskStride) hides them all, or where the
// block lies past the count. Elsewhere the bytes of masked pixels count:
// they only widen a box. Reads nothing past the count.
void ReadBlockBoxes(const uint8* pixels, uint32 count, CodePath path, BlockBoxes& boxes, const uint8* mask = nullptr,
                    uint32 maskStride = 1);

// ReadBlockBoxes of the run of count pixels at (x, y) of a snapshot of four
// bytes per pixel, with its mask.
void ReadSnapshotBoxes(const ZebBitmapData& snapshot, uint32 x, uint32 y, uint32 count, CodePath path,
                       BlockBoxes& boxes);

// ReadSnapshotBoxes of every run of row y, into row[0 .. BoxRunsOf(width, 1) - 1].
void ReadRowBoxes(const ZebBitmapData& snapshot, uint32 y, CodePath path, BlockBoxes* row);

// Bit b set where block b is usable and the sum of the squared gaps between
// its box and the target (red, green, blue; 0 within) is below best: where
// a pixel closer than best may be.
uint32 BoxesMayImprove(const BlockBoxes& boxes, const std::array<int32, 3>& target, int32 best, CodePath path);

// The box of a whole run: bounds of each channel over its usable blocks
// (low 255, high 0 where it has none).
struct RunBox {
  std::array<uint8, 3> low;
  std::array<uint8, 3> high;
};
RunBox BoxOfRun(const BlockBoxes& boxes, CodePath path);

// Per block b: the sum of the squared gaps between its box and the target,
// at most kSaturatedBound (still a lower bound of every usable pixel's
// squared distance), kNoBound where the block has no usable pixel.
constexpr uint16 kSaturatedBound = 0xFFFE;
constexpr uint16 kNoBound = 0xFFFF;
void BoxBounds(const BlockBoxes& boxes, const std::array<int32, 3>& target, CodePath path,
               uint16 bounds[BlockBoxes::kBlocks]);

}  // namespace tintoro
