#include "engine/extract/ZebBitmapData.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(ZebBitmapDataTest, CompositesOverWhite) {
  struct Case {
    uint8 alpha, red, green, blue;
    uint32 want;
  } cases[] = {
      {0, 10, 20, 30, 0},                 // transparent: no pixel
      {1, 0, 0, 0, 0xFFFEFEFE},           // alpha 1 over black is 254
      {128, 0, 255, 100, 0xFF7EFFB1},     // 126, not 127
      {255, 1, 2, 3, 0xFF010203},         // opaque: unchanged
      {255, 0, 0, 0, 0xFF000000},         // opaque black is a pixel
      {254, 255, 255, 255, 0xFFFFFFFF},   // never above 255
  };
  for (const Case& c : cases) {
    const uint8 bytes[] = {c.alpha, c.red, c.green, c.blue};
    ZebBitmapData bitmap(bytes, 4, nullptr, 0, 1, 1);
    EXPECT_EQ(bitmap.GetPixel(0, 0), c.want) << int{c.alpha};
  }
  EXPECT_EQ(ZebBitmapData::Composite(128, 0), 126);
  EXPECT_EQ(ZebBitmapData::Composite(128, 200), 227);
}

TEST(ZebBitmapDataTest, LayoutMaskAndBounds) {
  // 3 x 2 pixels of 5 bytes each; a mask with a stride of 2.
  std::vector<uint8> pixels(3 * 2 * 5, 0);
  for (int i = 0; i < 6; ++i) {
    pixels[i * 5 + 0] = 255;
    pixels[i * 5 + 1] = static_cast<uint8>(i);
    pixels[i * 5 + 2] = 0x40;
    pixels[i * 5 + 3] = 0x80;
  }
  std::vector<uint8> mask = {1, 9, 0, 9, 255, 9, 7, 9, 0, 9, 1, 9};
  ZebBitmapData bitmap(pixels.data(), 5, mask.data(), 2, 3, 2);
  EXPECT_EQ(bitmap.GetPixel(0, 0), 0xFF004080u);
  EXPECT_EQ(bitmap.GetPixel(1, 0), 0u);  // masked
  EXPECT_EQ(bitmap.GetPixel(2, 0), 0xFF024080u);
  EXPECT_EQ(bitmap.GetPixel(0, 1), 0xFF034080u);
  EXPECT_EQ(bitmap.GetPixel(1, 1), 0u);
  EXPECT_EQ(bitmap.GetPixel(2, 1), 0xFF054080u);
  for (auto [x, y] : {std::pair{-1, 0}, std::pair{0, -1}, std::pair{3, 0}, std::pair{0, 2}}) {
    EXPECT_EQ(bitmap.GetPixel(x, y), 0u) << x << "," << y;
  }
  ZebBitmapData noMask(pixels.data(), 5, nullptr, 0, 3, 2);
  EXPECT_EQ(noMask.GetPixel(1, 0), 0xFF014080u);
  // Fewer than four bytes per pixel cannot hold alpha, red, green and blue.
  ZebBitmapData narrow(pixels.data(), 3, nullptr, 0, 3, 2);
  EXPECT_EQ(narrow.GetPixel(0, 0), 0u);
}

}  // namespace
