/*
 * Reads single pixels of a host snapshot with bounds checks, and blends translucent ones over
 * white through a lookup table that the inline PixelAt shares.
 */
#include "engine/extract/ZebBitmapData.h"

#include <array>

ZebBitmapData::ZebBitmapData(const uint8* pixels, uint32 bytesPerPixel, const uint8* mask,
                             uint32 maskBytesPerPixel, uint64 width, uint64 height)
    : tintoro::BitmapData(pixels, width, height),
      bytesPerPixel_(bytesPerPixel),
      mask_(mask),
      maskBytesPerPixel_(maskBytesPerPixel) {}

uint32 ZebBitmapData::GetPixel(int32 x, int32 y) const {
  // PixelAt checks neither layout nor range, so each test has to pass before it is called.
  if (!HasUsableLayout() || GetPixels() == nullptr || x < 0 || y < 0) return 0;
  const uint64 ux = static_cast<uint64>(x);
  const uint64 uy = static_cast<uint64>(y);
  if (ux >= GetWidth() || uy >= GetHeight()) return 0;
  return PixelAt(uy * GetWidth() + ux);
}

uint8 ZebBitmapData::Composite(uint8 alpha, uint8 channel) {
  const float a = static_cast<float>(alpha / 255.0);
  const float over = static_cast<float>(channel) * a + (1.0f - a) * 255.0f;
  // Truncation exposes the float rounding: alpha 128 over channel 0 is exactly 127, but the float
  // sum falls just below.
  const int truncated = static_cast<int>(over);
  return static_cast<uint8>(truncated > 255 ? 255 : truncated);
}

const uint8* ZebBitmapData::CompositeRow(uint8 alpha) {
  using Table = std::array<std::array<uint8, 256>, 256>;
  // Filled on the first call, thread-safely, and only read afterwards.
  static const Table table = [] {
    Table t{};
    for (int a = 0; a < 256; ++a) {
      for (int c = 0; c < 256; ++c) t[a][c] = Composite(static_cast<uint8>(a), static_cast<uint8>(c));
    }
    return t;
  }();
  return table[alpha].data();
}
