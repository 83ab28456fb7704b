/*
 * Checks MakeMoodThemes on two pictures: the drawn sample, and a single-colour one where the
 * sample points must shrink to one colour. The first test looks the colours up again through the
 * same bitmap, so it holds for whatever points the extractor picks and needs no fixed colour
 * values.
 */
#include "tools/extract/MoodThemes.h"

#include <gtest/gtest.h>

#include "engine/extract/ZebBitmapData.h"
#include "tools/extract/SampleImage.h"

namespace {

TEST(MoodThemesTest, SampleGivesFiveDistinctThemesInDriverOrder) {
  const ArgbImage sample = MakeSampleImage();
  ASSERT_EQ(sample.pixels.size(), size_t{sample.width} * sample.height * 4);
  EXPECT_EQ(MakeSampleImage().pixels, sample.pixels);  // the same every time
  ZebBitmapData bitmap(sample.pixels.data(), 4, nullptr, 0, sample.width, sample.height);
  const std::vector<MoodTheme> themes = MakeMoodThemes(bitmap);
  // Fatal on a mismatch, because the loop below indexes five themes.
  ASSERT_EQ(themes.size(), 5u);
  const char* names[] = {"Colorful", "Dark", "Deep", "Muted", "Bright"};
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(themes[i].name, names[i]);
    EXPECT_EQ(themes[i].points.size(), 5u) << names[i];
    ASSERT_FALSE(themes[i].colors.empty()) << names[i];
    for (size_t c = 0; c < themes[i].colors.size(); ++c) {
      // Each colour is the pixel at one of the sample points.
      bool found = false;
      for (const tintoro::SamplePoint& p : themes[i].points) {
        found |= bitmap.GetPixel(static_cast<int32>(p.x), static_cast<int32>(p.y)) == themes[i].colors[c];
      }
      EXPECT_TRUE(found) << names[i] << " #" << c;
      // Comparing with the earlier colours only still covers each pair once.
      for (size_t d = 0; d < c; ++d) EXPECT_NE(themes[i].colors[c], themes[i].colors[d]);
    }
  }
  EXPECT_NE(themes[1].colors, themes[4].colors);  // Dark and Bright differ
}

TEST(MoodThemesTest, DuplicatePixelsGiveOneColour) {
  // One colour everywhere: every sample point lands on the same pixel value.
  std::vector<uint8> pixels(12 * 12 * 4);
  // The bytes go in as alpha, red, green, blue, and the packed pixel has alpha on top, so 255,
  // 0x20, 0x80, 0xF0 must come back as 0xFF2080F0.
  for (size_t i = 0; i < pixels.size(); i += 4) {
    pixels[i] = 255;
    pixels[i + 1] = 0x20;
    pixels[i + 2] = 0x80;
    pixels[i + 3] = 0xF0;
  }
  ZebBitmapData bitmap(pixels.data(), 4, nullptr, 0, 12, 12);
  for (const MoodTheme& theme : MakeMoodThemes(bitmap)) {
    ASSERT_EQ(theme.colors.size(), 1u) << theme.name;
    EXPECT_EQ(theme.colors[0], 0xFF2080F0u);
  }
}

}  // namespace
