// ZebBitmapData: a tintoro::BitmapData over the pixels of a host snapshot.
//
// Pixels are packed rows of bytesPerPixel bytes: alpha, red, green, blue.
// An optional mask holds one byte per pixel at a stride of maskBytesPerPixel;
// a mask byte of 0 hides the pixel. Visible pixels are composited over white
// in single precision, so alpha 128 over red 0 gives 126. A layout of fewer
// than four bytes per pixel has no usable pixel (the channels would run past
// the pixel). Pixels and mask are not owned.
#pragma once

#include "engine/extract/BitmapData.h"

class ZebBitmapData final : public tintoro::BitmapData {
 public:
  ZebBitmapData(const uint8* pixels, uint32 bytesPerPixel, const uint8* mask, uint32 maskBytesPerPixel,
                uint64 width, uint64 height);

  uint32 GetPixel(int32 x, int32 y) const override;

  // The packed pixel at row-major index (y * width + x), which must be in
  // the bitmap; the same value GetPixel returns.
  uint32 PixelAt(uint64 index) const {
    if (mask_ != nullptr && mask_[index * maskBytesPerPixel_] == 0) return 0;
    const uint8* p = GetPixels() + index * bytesPerPixel_;
    if (p[0] == 0) return 0;
    if (p[0] == 255) return 0xFF000000u | uint32{p[1]} << 16 | uint32{p[2]} << 8 | p[3];
    const uint8* over = CompositeRow(p[0]);
    return 0xFF000000u | uint32{over[p[1]]} << 16 | uint32{over[p[2]]} << 8 | over[p[3]];
  }

  bool HasUsableLayout() const { return bytesPerPixel_ >= 4; }
  uint32 GetBytesPerPixel() const { return bytesPerPixel_; }
  const uint8* GetMask() const { return mask_; }
  uint32 GetMaskBytesPerPixel() const { return maskBytesPerPixel_; }

  // One channel value c of a pixel with the given alpha, composited over
  // white: c * a + (1 - a) * 255 in single precision, truncated, capped at 255.
  static uint8 Composite(uint8 alpha, uint8 channel);

 private:
  // Composite(alpha, c) for every c, from a table built once.
  static const uint8* CompositeRow(uint8 alpha);

  uint32 bytesPerPixel_;
  const uint8* mask_;
  uint32 maskBytesPerPixel_;
};
