#include "engine/extract/ThemeBins.h"

#include <gtest/gtest.h>

#include "engine/color/Color.h"

namespace tintoro {
namespace {

// Every colour but black: the shortcut bin equals the bin of the colour's
// own HSB conversion.
TEST(ThemeBinsTest, BinOfEveryColourMatchesItsHSB) {
  const ThemeBins& bins = ThemeBins::Get();
  uint32 mismatches = 0;
  for (uint32 rgb = 1; rgb <= 0xFFFFFF; ++rgb) {
    Color color(rgb);
    const ColorHSB& hsb = color.GetHSB();
    const uint32 want = ThemeBinOfHSB(hsb.hue(), hsb.saturation(), hsb.brightness());
    if (bins.BinOfRGB(rgb) != want && ++mismatches < 10) {
      ADD_FAILURE() << std::hex << rgb << ": " << std::dec << bins.BinOfRGB(rgb) << " != " << want;
    }
  }
  EXPECT_EQ(mismatches, 0u);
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
