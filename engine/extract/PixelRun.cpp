/*
 * Decodes a run of one bitmap row into colour columns and finds the 32-pixel blocks that repeat
 * the row above. Snapshot bytes are split, masked and composited, while other bitmaps go pixel by
 * pixel through GetPixel; both paths end in the same padding. Two states carry over between calls:
 * whether the last snapshot run was translucent, and how often each column position failed to
 * repeat.
 */
#include "engine/extract/PixelRun.h"

#include <algorithm>
#include <cstring>

#include "engine/extract/PixelRunKernels.h"

namespace tintoro {

using namespace kernels;

PixelRunReader::PixelRunReader(const BitmapData& bitmap, CodePath path)
    : bitmap_(bitmap), zeb_(dynamic_cast<const ZebBitmapData*>(&bitmap)), vector_(path == CodePath::kAvx2) {
  // Later code steps four bytes per pixel without checking, so other layouts go through GetPixel.
  if (zeb_ != nullptr && (zeb_->GetBytesPerPixel() != 4 || zeb_->GetPixels() == nullptr)) zeb_ = nullptr;
}

void PixelRunReader::Read(uint32 x, uint32 y, uint32 count, PixelRun& run) const {
  run.count = count;
  // For example, 70 pixels pad to 96.
  run.padded = (count + PixelRun::kLanes - 1) / PixelRun::kLanes * PixelRun::kLanes;
  if (zeb_ != nullptr) {
    ReadSnapshot(uint64{y} * zeb_->GetWidth() + x, run);
  } else {
    ReadPacked(x, y, run);
  }
  // Comes after decoding because the vector kernels write these lanes too.
  for (uint32 i = count; i < run.padded; ++i) {
    run.red[i] = run.green[i] = run.blue[i] = run.alpha[i] = 0;
    run.unusable[i] = 0xFF;
  }
}

uint32 PixelRunReader::BlocksSameAsAbove(uint32 x, uint32 y, uint32 count) const {
  if (y == 0 || zeb_ == nullptr) return 0;
  const uint64 width = zeb_->GetWidth();
  const uint64 index = uint64{y} * width + x;
  const uint8* const pixels = zeb_->GetPixels() + index * 4;
  const uint8* const mask = zeb_->GetMask();
  const uint32 stride = zeb_->GetMaskBytesPerPixel();
  uint32 same = 0;
  for (uint32 i = 0; i < count; i += 32) {
    const uint32 n = std::min(32u, count - i);
    const uint8* const here = pixels + 4 * i;
    const uint8* const above = here - 4 * width;
    // Same128 reads a full 128 bytes, so a shorter last block must use memcmp.
    const bool pixelsSame = vector_ && n == 32 ? Same128(here, above) : std::memcmp(here, above, 4 * n) == 0;
    if (!pixelsSame) continue;
    if (mask != nullptr) {
      const uint8* const m = mask + (index + i) * stride;
      const uint8* const mAbove = m - width * stride;
      uint32 j = 0;
      while (j < n && m[j * stride] == mAbove[j * stride]) ++j;
      if (j < n) continue;
    }
    same |= uint32{1} << (i / 32);
  }
  return same;
}

RowRepeats::RowRepeats(const PixelRunReader& reader, uint32 width)
    : reader_(reader), misses_(width / PixelRun::kSize + 1, 0) {}

uint32 RowRepeats::AllBlocks(uint32 count) {
  const uint32 blocks = (count + 31) / 32;
  // Shifting a 32-bit value by 32 is undefined, hence the special case; 70 pixels make 3 blocks
  // and give 7.
  return blocks == 32 ? ~0u : (uint32{1} << blocks) - 1;
}

bool RowRepeats::LooksAt(uint32 x, uint32 y) const { return misses_[x / PixelRun::kSize] < 2 || y % 16 == 0; }

uint32 RowRepeats::SameAsAbove(uint32 x, uint32 y, uint32 count) {
  if (!LooksAt(x, y)) return 0;
  uint8& misses = misses_[x / PixelRun::kSize];
  const uint32 same = reader_.BlocksSameAsAbove(x, y, count);
  // Row 0 counts as a miss, so if row 1 misses too, the next look is at row 16. One hit restarts
  // looking at every row.
  misses = same == 0 ? static_cast<uint8>(std::min(misses + 1, 2)) : 0;
  return same;
}

void PixelRunReader::ReadSnapshot(uint64 index, PixelRun& run) const {
  const uint8* const pixels = zeb_->GetPixels() + index * 4;
  bool translucent = false;
  bool composited = false;
  // A wrong guess costs only time, since compositing leaves opaque pixels unchanged.
  if (vector_ && lastTranslucent_) {
    SplitCompositeAvx2(pixels, run, translucent);
    composited = true;
  } else if (vector_) {
    SplitAvx2(pixels, run, translucent);
  } else {
    SplitPortable(pixels, run, translucent);
  }
  lastTranslucent_ = translucent;
  if (const uint8* mask = zeb_->GetMask()) {
    const uint32 stride = zeb_->GetMaskBytesPerPixel();
    // Must follow the split, which sets the unusable marks from alpha alone.
    run.usable = ApplyMask(mask + index * stride, stride, run);
  }
  // Compositing after the mask keeps masked pixels out of the bounds.
  if (translucent && run.usable && !composited) {
    if (vector_) {
      CompositeAvx2(run);
    } else {
      CompositePortable(run);
    }
  }
}

void PixelRunReader::ReadPacked(uint32 x, uint32 y, PixelRun& run) const {
  run.usable = false;
  // The widest bounds hold for any pixel, so none are tracked here.
  for (int c = 0; c < 3; ++c) {
    run.low[c] = 0;
    run.high[c] = 255;
  }
  for (uint32 i = 0; i < run.count; ++i) {
    const uint32 p = bitmap_.GetPixel(static_cast<int32>(x + i), static_cast<int32>(y));
    run.alpha[i] = static_cast<uint8>(p >> 24);
    run.red[i] = static_cast<uint8>(p >> 16);
    run.green[i] = static_cast<uint8>(p >> 8);
    run.blue[i] = static_cast<uint8>(p);
    run.unusable[i] = (p >> 24) == 0 ? 0xFF : 0;
    run.usable |= (p >> 24) != 0;
  }
}

}  // namespace tintoro
