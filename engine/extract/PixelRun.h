// tintoro::PixelRun and PixelRunReader: a run of pixels of one row, decoded
// into columns of red, green and blue for the extractor's full-bitmap passes.
//
// The values are exactly those GetPixel returns; unusable[i] is 0xFF where
// GetPixel's alpha byte is 0 (transparent, masked) and 0 elsewhere. Columns
// are padded with unusable pixels to a multiple of kLanes, so vector loops
// need no tail. Snapshot bitmaps are decoded straight from their bytes; any
// other bitmap through GetPixel. A reader serves one thread; it does not own
// the bitmap.
#pragma once

#include <array>
#include <vector>

#include "engine/extract/BitmapData.h"
#include "engine/extract/CodePath.h"
#include "engine/extract/ZebBitmapData.h"

namespace tintoro {

struct PixelRun {
  static constexpr uint32 kSize = 512;
  static constexpr uint32 kLanes = 32;

  uint32 count = 0;    // pixels in the run
  uint32 padded = 0;   // count rounded up to kLanes
  bool usable = false; // whether any pixel of the run is usable
  // Bounds of red, green and blue that hold every usable pixel of the run
  // (not always the tightest: unusable pixels may widen them).
  std::array<uint8, 3> low = {0, 0, 0};
  std::array<uint8, 3> high = {255, 255, 255};
  alignas(32) uint8 red[kSize];
  alignas(32) uint8 green[kSize];
  alignas(32) uint8 blue[kSize];
  alignas(32) uint8 unusable[kSize];
  alignas(32) uint8 alpha[kSize];
};

class PixelRunReader {
 public:
  // path: the kernels that decode (one the processor can run).
  PixelRunReader(const BitmapData& bitmap, CodePath path);

  // Decodes pixels (x .. x + count - 1, y), which lie inside the bitmap;
  // count is at most PixelRun::kSize.
  void Read(uint32 x, uint32 y, uint32 count, PixelRun& run) const;

  // Bit b set where the bytes of block b (pixels x + 32 b .. x + 32 b + 31,
  // within count) and of its mask equal those of the row above (y > 0), so
  // that its pixels equal the ones above. Only snapshot bitmaps read their
  // bytes; any other bitmap gives 0.
  uint32 BlocksSameAsAbove(uint32 x, uint32 y, uint32 count) const;

  // The bitmap when it is a snapshot whose bytes are read directly (four
  // bytes per pixel), else nil.
  const ZebBitmapData* Snapshot() const { return zeb_; }

 private:
  void ReadPacked(uint32 x, uint32 y, PixelRun& run) const;
  void ReadSnapshot(uint64 index, PixelRun& run) const;

  const BitmapData& bitmap_;
  const ZebBitmapData* zeb_;  // nil unless read from its bytes
  const bool vector_;          // AVX2 kernels
  // Whether the last run read had translucent pixels: the next one is then
  // composited as it is split. A reader serves one thread.
  mutable bool lastTranslucent_ = false;
};

// Which 32-pixel blocks of a pass's runs equal the row above, looked for
// where it pays: where two rows in a row had no such block at some x, only
// every 16th row looks there again (noise). Runs are read in row order, at
// the same x positions from row to row.
class RowRepeats {
 public:
  RowRepeats(const PixelRunReader& reader, uint32 width);

  // Bit b set where block b of the run at (x, y) is known to equal the one
  // above (see BlocksSameAsAbove); 0 where not looked at.
  uint32 SameAsAbove(uint32 x, uint32 y, uint32 count);

  // Whether SameAsAbove will look at the run at (x, y), as things stand.
  bool LooksAt(uint32 x, uint32 y) const;

  // Every block bit of a run of count pixels.
  static uint32 AllBlocks(uint32 count);

 private:
  const PixelRunReader& reader_;
  std::vector<uint8> misses_;
};

}  // namespace tintoro
