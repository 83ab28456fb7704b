#include "engine/extract/ThemeBins.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/color/Color.h"
#include "engine/extract/ExtractionSteps.h"
#include "engine/extract/CodePath.h"
#include "engine/extract/ZebBitmapData.h"

namespace tintoro {
namespace {

// Every colour: the shortcut bin and the histogram of a bitmap holding each
// colour once (black first, so it counts in bin 0) equal the bins of the
// colours' own HSB conversion, with and without vector code.
TEST(ThemeBinsTest, EveryColourFallsInTheBinOfItsHSB) {
  const ThemeBins& bins = ThemeBins::Get();
  std::vector<double> want(kThemeBinCount, 0);
  want[0] = 1;
  uint32 mismatches = 0;
  for (uint32 rgb = 1; rgb <= 0xFFFFFF; ++rgb) {
    Color color(rgb);
    const ColorHSB& hsb = color.GetHSB();
    const uint32 bin = ThemeBinOfHSB(hsb.hue(), hsb.saturation(), hsb.brightness());
    want[bin] += 1;
    if (bins.BinOfRGB(rgb) != bin && ++mismatches < 10) {
      ADD_FAILURE() << std::hex << rgb << ": " << std::dec << bins.BinOfRGB(rgb) << " != " << bin;
    }
  }
  EXPECT_EQ(mismatches, 0u);

  std::vector<uint8> pixels(size_t{1} << 26);
  for (uint32 rgb = 0; rgb <= 0xFFFFFF; ++rgb) {
    uint8* p = &pixels[size_t{rgb} * 4];
    p[0] = 255;
    p[1] = static_cast<uint8>(rgb >> 16);
    p[2] = static_cast<uint8>(rgb >> 8);
    p[3] = static_cast<uint8>(rgb);
  }
  ZebBitmapData bitmap(pixels.data(), 4, nullptr, 0, 4096, 4096);
  for (CodePath path : AvailableCodePaths()) {
    const char* const vector = CodePathName(path);
    std::vector<double> raw(kThemeBinCount, -1);
    BuildThemeHistogram(bitmap, path, raw.data());
    EXPECT_EQ(raw, want) << "vector " << vector;
  }
}

TEST(ThemeBinsTest, BinIndexLayout) {
  EXPECT_EQ(kThemeBinCount, 40960u);
  EXPECT_EQ(ThemeBinIndex(63, 63, 9), 40959u);
  EXPECT_EQ(ThemeBinIndex(1, 2, 3), (1u * 64 + 2) * 10 + 3);
  // Hue and saturation 1 would overflow the bins; they scale by 255 / 256.
  EXPECT_EQ(ThemeBinOfHSB(0.999999, 1, 1), ThemeBinIndex(63, 63, 9));
  EXPECT_EQ(ThemeBinOfHSB(0, 0, 0), 0u);
}

}  // namespace
}  // namespace tintoro
