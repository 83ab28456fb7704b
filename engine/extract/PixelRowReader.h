// tintoro::PixelRowReader: reads runs of packed pixels (0 = no pixel to use)
// from a BitmapData, row by row, for the extractor's full-bitmap passes.
// Snapshot bitmaps are read straight from their bytes; any other bitmap
// through GetPixel. Values are exactly those GetPixel returns.
#pragma once

#include "engine/extract/BitmapData.h"
#include "engine/extract/ZebBitmapData.h"

namespace tintoro {

class PixelRowReader {
 public:
  // Pixels per Read call that the passes use: small enough for L1.
  static constexpr uint32 kRun = 512;

  explicit PixelRowReader(const BitmapData& bitmap)
      : bitmap_(bitmap), zeb_(dynamic_cast<const ZebBitmapData*>(&bitmap)) {}

  // out[i] = pixel (x + i, y) for i < count; the run lies inside the bitmap.
  void Read(uint32 x, uint32 y, uint32 count, uint32* out) const {
    if (zeb_ != nullptr) {
      if (!zeb_->HasUsableLayout() || zeb_->GetPixels() == nullptr) {
        for (uint32 i = 0; i < count; ++i) out[i] = 0;
        return;
      }
      const uint64 index = uint64{y} * zeb_->GetWidth() + x;
      for (uint32 i = 0; i < count; ++i) out[i] = zeb_->PixelAt(index + i);
      return;
    }
    for (uint32 i = 0; i < count; ++i) {
      out[i] = bitmap_.GetPixel(static_cast<int32>(x + i), static_cast<int32>(y));
    }
  }

 private:
  const BitmapData& bitmap_;
  const ZebBitmapData* zeb_;
};

}  // namespace tintoro
