// The extraction driver on crafted snapshots, storing into the module's state.
#include "colortheme/ThemeExtractionDriver.h"

#include <gtest/gtest.h>

#include "colortheme/ColorThemeTesting.h"
#include "engine/extract/ZebBitmapData.h"

namespace {

// A snapshot of packed 0xAARRGGBB pixels (or 8-bit mask bytes), rows top first.
class TestImage final : public ZebImageAccessor {
 public:
  // Each pixel is written highest byte first, so 0xFF336699 becomes FF 33 66 99 whatever the
  // machine's byte order.
  TestImage(int32 width, int32 height, const std::vector<uint32>& argb) : fBounds{0, 0, width, height} {
    for (uint32 p : argb)
      for (int shift = 24; shift >= 0; shift -= 8) fBytes.push_back(static_cast<uint8>(p >> shift));
  }
  // Starts as an image without pixels, then takes the bytes and the 8-bit depth. The caller must
  // pass width * height bytes, such as 64 for 8 by 8.
  static TestImage Mask(int32 width, int32 height, std::vector<uint8> bytes) {
    TestImage mask(width, height, {});
    mask.fBytes = std::move(bytes);
    mask.fBitsPerPixel = 8;
    return mask;
  }
  ZebImageBounds GetBounds() const override { return fBounds; }
  uint32 GetBitsPerPixel() const override { return fBitsPerPixel; }
  const uint8* GetPixels() const override { return fBytes.data(); }

 private:
  ZebImageBounds fBounds;
  uint32 fBitsPerPixel = 32;
  std::vector<uint8> fBytes;
};

constexpr uint32 kRed = 0xFFFF0000;
constexpr uint32 kBlue = 0xFF0000FF;

// Left half red, right half blue.
TestImage TwoColours() {
  // Sixty-four opaque pixels, so a mood can find at most two distinct colours.
  std::vector<uint32> pixels;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) pixels.push_back(x < 4 ? kRed : kBlue);
  return TestImage(8, 8, pixels);
}

// Runs one driver per test; state and host come from the base fixture.
class ThemeExtractionDriverTest : public ColorThemeDocumentTest {
 protected:
  ErrorCode Extract(const ZebImageAccessor* image, const ZebImageAccessor* mask = nullptr,
                    const NxRect& area = NxRect()) {
    // Set to true first, so a later EXPECT_FALSE(made) proves that the driver cleared it.
    made = kTrue;
    return driver.ExtractThemes(image, mask, made, area);
  }

  // Lists the kinds in stored order, so a comparison checks both which themes exist and their
  // sequence.
  std::vector<ThemeKind> Kinds() const {
    std::vector<ThemeKind> kinds;
    for (uint32 i = 0; i < state->GetThemeCount(); ++i) kinds.push_back(state->GetThemeKindAt(i));
    return kinds;
  }

  ThemeExtractionDriver driver;
  bool16 made = kFalse;
};

// The first three cases are stopped by the input checks. The last two pass them and fail only
// after extraction, when Colorful has no pixel, so both kinds of failure are shown to leave the
// state alone.
TEST_F(ThemeExtractionDriverTest, FailuresLeaveTheStateAsItWas) {
  const TestImage image = TwoColours();
  const TestImage empty(0, 0, {});
  const TestImage clear(2, 2, {0, 0, 0, 0});
  // Same height but half the width of the image, with its 4 * 8 = 32 bytes.
  const TestImage otherMask = TestImage::Mask(4, 8, std::vector<uint8>(32, 255));
  const TestImage hidingMask = TestImage::Mask(8, 8, std::vector<uint8>(64, 0));
  struct Case {
    const char* name;
    const ZebImageAccessor* image;
    const ZebImageAccessor* mask;
  };
  const Case cases[] = {
      {"no image", nullptr, nullptr},
      {"a mask of other bounds", &image, &otherMask},
      {"a 0 x 0 image", &empty, nullptr},
      {"nothing opaque", &clear, nullptr},
      {"everything masked", &image, &hidingMask},
  };
  // A theme that a stray ResetThemes would remove.
  state->SetThemeColors(kThemeKindDeep, Theme({{0.5, 0.5, 0.5}}));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Made anew for each case, so its counts start at zero and one case cannot hide another's
    // change.
    StateWatcher watcher(host);
    host.ClearRecords();
    EXPECT_EQ(Extract(c.image, c.mask), kFailure);
    EXPECT_FALSE(made);
    EXPECT_EQ(Kinds(), std::vector<ThemeKind>{kThemeKindDeep});
    // The counts are summed, so a single notification of any sort fails the check.
    EXPECT_EQ(watcher.Resets() + watcher.DataChanges() + watcher.ModeChanges(), 0u);
    EXPECT_TRUE(host.UsageEvents().empty());
  }
}

TEST_F(ThemeExtractionDriverTest, AClickStoresTheMoodsAndSwitchesToApply) {
  state->SetThemeColors(kThemeKindAnalogous, Theme({{0.5, 0.5, 0.5}}));
  // Index 4 is beyond a two-colour theme, and Triad below is not a mood, so both values have to be
  // corrected by the extraction.
  state->SetSelectedColorIndex(4);
  state->SetActiveThemeKind(kThemeKindTriad);
  // Drops what the setup itself reported, leaving just the events of the extraction.
  host.ClearRecords();
  const TestImage image = TwoColours();
  ASSERT_EQ(Extract(&image), kSuccess);
  EXPECT_TRUE(made);
  // Colorful first; the other moods found the same two colours, so only the
  // active kind's theme was kept.
  ASSERT_FALSE(Kinds().empty());
  EXPECT_EQ(state->GetActiveThemeKind(), kThemeKindColorful);
  const TqVector<ColorArray> colorful = state->GetThemeColors(kThemeKindColorful);
  ASSERT_EQ(colorful.size(), 2u);
  for (const ColorArray& c : colorful) {
    ASSERT_EQ(c.size(), 3u);
    // Accepts red and blue in either order, since the order follows the sample points.
    EXPECT_TRUE((c[0] == 1 && c[2] == 0) || (c[0] == 0 && c[2] == 1));
  }
  // Two colours and an old index of 4 give 2 - 1 = 1.
  EXPECT_EQ(state->GetSelectedColorIndex(), 1u);
  // The answer for a kind that is not stored: the old harmony went with ResetThemes.
  EXPECT_EQ(state->IndexOfThemeKind(kThemeKindAnalogous), 0xFFFFFFFFu);
  EXPECT_EQ(state->GetToolMode(), kColorThemeModeApply);
  EXPECT_TRUE(state->IsThemePickedNotUsed());
  // The order matters: the active kind is corrected before the click is reported.
  const std::vector<UsageRecord> expected = {{"ColorThemeTool", "ColorThemeTool", "Active Mood Change"},
                                             {"ColorThemeTool", "ColorThemeTool", "Image Click"}};
  EXPECT_EQ(host.UsageEvents(), expected);
}

TEST_F(ThemeExtractionDriverTest, AMarqueeWithTheDirectAddKeyKeepsTheMode) {
  driver.marqueeStarted = kTrue;
  driver.directAdd = kTrue;
  const TestImage image = TwoColours();
  // Mask bytes of 255 hide nothing, so the same colours are found as without a mask.
  const TestImage mask = TestImage::Mask(8, 8, std::vector<uint8>(64, 255));
  ASSERT_EQ(Extract(&image, &mask), kSuccess);
  // The direct-add key skips SetToolMode, so the tool stays in pick mode although themes were
  // made.
  EXPECT_EQ(state->GetToolMode(), kColorThemeModePick);
  // One event, because no change of the active mood is reported here.
  ASSERT_EQ(host.UsageEvents().size(), 1u);
  EXPECT_EQ(host.UsageEvents()[0].event, "Image Marquee");
}

TEST_F(ThemeExtractionDriverTest, SamplePointsOnOneValueGiveOneColour) {
  // However many points are sampled, all nine pixels are equal, so CollectSamplePixels keeps one.
  const TestImage image(3, 3, std::vector<uint32>(9, 0xFF336699));
  ASSERT_EQ(Extract(&image), kSuccess);
  for (ThemeKind kind : Kinds()) EXPECT_EQ(state->GetThemeColors(kind).size(), 1u) << kind;
  // The red byte 0x33 is 51, and 51 / 255 is 0.2.
  EXPECT_EQ(state->GetThemeColors(kThemeKindColorful)[0][0], 0x33 / 255.0);
}

TEST_F(ThemeExtractionDriverTest, AnEmptyMoodLeavesTheSelectedIndexInsideTheOthers) {
  ThemeExtractionDriver::MoodPixels moods;
  const uint32 pixels[] = {kRed, kBlue, 0xFF00FF00};
  for (uint32 slot = 0; slot < 4; ++slot) {
    moods.counts[slot] = 3;
    // Rotating the list and subtracting the slot gives every slot a different theme; slot 1 starts
    // with kBlue - 1, for example.
    for (uint32 i = 0; i < 3; ++i) moods.pixels[slot][i] = pixels[(i + slot) % 3] - slot;
  }
  moods.counts[4] = 0;
  state->SetSelectedColorIndex(4);
  ThemeExtractionDriver::StoreMoodThemes(*state, moods);
  // The first theme of three colours lowers index 4 to 2, and the empty last one must not move it
  // again.
  EXPECT_EQ(state->GetSelectedColorIndex(), 2u);
  EXPECT_TRUE(state->GetThemeColors(kThemeKindMuted).empty());
}

TEST_F(ThemeExtractionDriverTest, APrecisionClickBuildsTheHarmoniesOfItsPixel) {
  driver.shiftAtBegin = kTrue;
  // The point's fraction 0.75 picks column 3 of 4 and row trunc(0.25 * 4) = 1.
  driver.startPoint = NxPoint(10.75, 20.25);
  std::vector<uint32> pixels(16, kBlue);
  // Row 1, column 3 is element 7. It is the only red pixel, so reading any neighbour would give
  // blue.
  pixels[1 * 4 + 3] = kRed;
  const TestImage image(4, 4, pixels);
  // The area is 1 wide and the image 4, which makes the scale 4.
  ASSERT_EQ(Extract(&image, nullptr, NxRect(10, 20, 11, 21)), kSuccess);
  EXPECT_TRUE(made);
  EXPECT_EQ(Kinds(), (std::vector<ThemeKind>{kThemeKindAnalogous, kThemeKindMonochromatic, kThemeKindTriad,
                                             kThemeKindComplementary, kThemeKindCompound, kThemeKindShades}));
  EXPECT_EQ(state->GetSelectedColorIndex(), 2u);
  EXPECT_EQ(state->GetActiveThemeKind(), kThemeKindAnalogous);
  EXPECT_EQ(state->GetToolMode(), kColorThemeModeApply);
  // The picked colour stands third.
  const TqVector<ColorArray> analogous = state->GetThemeColors(kThemeKindAnalogous);
  ASSERT_GE(analogous.size(), 3u);
  EXPECT_NEAR(analogous[2][0], 1.0, 1e-9);
  EXPECT_NEAR(analogous[2][2], 0.0, 1e-9);
  EXPECT_EQ(host.UsageEvents().back().event, "Precision Click");

  // A harmony kind already active stays active.
  state->SetActiveThemeKind(kThemeKindTriad);
  // ResetThemes runs again here, yet the active kind is kept because Triad passes IsHarmony.
  ASSERT_EQ(Extract(&image, nullptr, NxRect(10, 20, 11, 21)), kSuccess);
  EXPECT_EQ(state->GetActiveThemeKind(), kThemeKindTriad);
}

TEST_F(ThemeExtractionDriverTest, APrecisionClickOnATransparentPixelStoresNothing) {
  driver.shiftAtBegin = kTrue;
  driver.startPoint = NxPoint(0.1, 0.1);
  state->SetThemeColors(kThemeKindDeep, Theme({{0.5, 0.5, 0.5}}));
  host.ClearRecords();
  // The fraction 0.1 times the scale 2 is 0.2, truncated to 0 on both axes. That is the one pixel
  // with alpha 0, and its red bits must not count.
  const TestImage image(2, 2, {0x00FF0000, kRed, kRed, kRed});
  // Success with made false is how the driver says that nothing was under the pointer.
  ASSERT_EQ(Extract(&image, nullptr, NxRect(0, 0, 1, 1)), kSuccess);
  EXPECT_FALSE(made);
  EXPECT_EQ(Kinds(), std::vector<ThemeKind>{kThemeKindDeep});
  EXPECT_EQ(state->GetToolMode(), kColorThemeModePick);
  EXPECT_TRUE(host.UsageEvents().empty());
  EXPECT_FALSE(state->IsThemePickedNotUsed());
}

TEST_F(ThemeExtractionDriverTest, CollectedPixelsAreDistinctAndInSampleOrder) {
  const TestImage image = TwoColours();
  // Four bytes per pixel and no mask, the same layout ExtractThemes passes for such an image.
  ZebBitmapData bitmap(image.GetPixels(), 4, nullptr, 0, 8, 8);
  tintoro::ThemeExtractor extractor;
  tintoro::ExtractionParams params;
  extractor.Extract(&bitmap, params, 5);
  uint32 out[5] = {};
  const uint32 count = ThemeExtractionDriver::CollectSamplePixels(extractor, bitmap, out);
  ASSERT_EQ(count, 2u);
  EXPECT_NE(out[0], out[1]);
  const tintoro::SamplePoint first = extractor.GetSamplePoints().front();
  // The first sample can have no earlier duplicate, so it must be the first pixel collected.
  EXPECT_EQ(out[0], bitmap.GetPixel(static_cast<int32>(first.x), static_cast<int32>(first.y)));
}

}  // namespace
