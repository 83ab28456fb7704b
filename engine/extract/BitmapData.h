// tintoro::BitmapData: the pixel source the theme extractor reads.
//
// GetPixel returns a packed 0xAARRGGBB value, or 0 when there is no pixel to
// use at (x, y) (transparent, masked, or outside the bitmap). The bitmap
// does not own its pixels; they must outlive every call that reads them.
// Instances are never deleted through this base.
#pragma once

#include "host/sdk/NxTypes.h"

namespace tintoro {

class BitmapData {
 public:
  BitmapData(const uint8* pixels, uint64 width, uint64 height)
      : pixels_(pixels), width_(width), height_(height) {}
  BitmapData(const BitmapData&) = delete;
  BitmapData& operator=(const BitmapData&) = delete;

  virtual uint32 GetPixel(int32 x, int32 y) const = 0;

  const uint8* GetPixels() const { return pixels_; }
  uint64 GetWidth() const { return width_; }
  uint64 GetHeight() const { return height_; }

 protected:
  ~BitmapData() = default;

 private:
  const uint8* pixels_;
  uint64 width_;
  uint64 height_;
};

}  // namespace tintoro
