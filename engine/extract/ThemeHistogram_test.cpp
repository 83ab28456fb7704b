#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "engine/extract/BlockBoxes.h"
#include "engine/extract/CodePath.h"
#include "engine/extract/ExtractionSteps.h"
#include "engine/extract/ThemeBins.h"
#include "engine/extract/ZebBitmapData.h"
#include "engine/extract/testing/PlainExtraction.h"
#include "engine/extract/testing/TestSnapshot.h"

namespace tintoro {
namespace {

// A snapshot with a mask of maskStride bytes per pixel, each 1 (none when
// maskStride is 0).
TestSnapshot Snapshot(uint32 width, uint32 height, uint32 maskStride) {
  TestSnapshot s(width, height);
  if (maskStride != 0) s.AddMask(maskStride, 1);
  return s;
}

// Whether boxes, where made, are those the pixel search would read itself.
void ExpectBoxesOfEveryRun(const TestSnapshot& s, const SnapshotBoxes& boxes, CodePath path, const std::string& what) {
  if (boxes.runs.empty()) return;
  constexpr uint32 kRun = BlockBoxes::kRunPixels;
  const uint64 runsPerRow = BoxRunsOf(s.width, 1);
  ASSERT_EQ(boxes.runs.size(), BoxRunsOf(s.width, s.height)) << what;
  for (uint32 y = 0; y < s.height; ++y) {
    for (uint32 x = 0; x < s.width; x += kRun) {
      BlockBoxes want;
      ReadSnapshotBoxes(s.Bitmap(), x, y, std::min(kRun, s.width - x), path, want);
      const BlockBoxes& got = boxes.runs[size_t{y} * runsPerRow + x / kRun];
      ASSERT_EQ(std::memcmp(&got, &want, sizeof want), 0) << what << ": run at " << x << ", " << y;
    }
  }
}

// The histogram with and without vector code, with and without boxes for the
// search, equals the plain reading.
void ExpectPlainHistogram(const TestSnapshot& s, const std::string& what) {
  const ZebBitmapData bitmap = s.Bitmap();
  const std::vector<double> want = plain::Histogram(bitmap);
  for (CodePath path : AvailableCodePaths()) {
    const char* const vector = CodePathName(path);
    for (bool boxed : {false, true}) {
      std::vector<double> raw(kThemeBinCount, -1);
      SnapshotBoxes boxes;
      BuildThemeHistogram(bitmap, path, raw.data(), boxed ? &boxes : nullptr);
      uint32 wrong = 0;
      for (uint32 i = 0; i < kThemeBinCount; ++i) {
        if (raw[i] != want[i] && ++wrong <= 3) {
          ADD_FAILURE() << what << ", vector " << vector << ": bin " << i << " has " << raw[i] << ", not " << want[i];
        }
      }
      ExpectBoxesOfEveryRun(s, boxes, path, what);
    }
  }
}

// Every alpha with every channel value, in each channel in turn, the other
// two channels fixed: composited values that differ from GetPixel's by one
// move pixels to other bins.
TEST(ThemeHistogramTest, EveryAlphaAndChannelPairCountsAsGetPixelSees) {
  for (int channel = 0; channel < 3; ++channel) {
    for (uint32 others : {0x00u, 0x80u, 0xFFu}) {
      TestSnapshot s = Snapshot(256, 256, 0);
      for (uint32 alpha = 0; alpha < 256; ++alpha) {
        for (uint32 c = 0; c < 256; ++c) {
          uint32 rgb = others << 16 | (others ^ 0x3C) << 8 | (255 - others);
          rgb = (rgb & ~(0xFFu << (16 - 8 * channel))) | c << (16 - 8 * channel);
          s.Set(c, alpha, alpha << 24 | rgb);
        }
      }
      ExpectPlainHistogram(s, "channel " + std::to_string(channel) + " others " + std::to_string(others));
    }
  }
}

// Random pixels of every kind (opaque, translucent, transparent, black),
// alone and in flat patches, with and without masks of one or more bytes per
// pixel, on rows that end inside a vector block.
TEST(ThemeHistogramTest, RandomSnapshotsCountAsThePlainReading) {
  struct Case {
    uint32 width, height, maskStride;
    int translucentPercent, transparentPercent, blackPercent;
    uint32 patch;       // side of flat patches; 1 for none
    uint32 clearEvery;  // rows y with y % clearEvery == 1 wholly transparent; 0 for none
  } cases[] = {
      {1, 40, 0, 0, 0, 0, 1, 0},       {31, 17, 0, 0, 0, 10, 1, 0},    {33, 9, 1, 30, 10, 5, 1, 0},
      {700, 12, 0, 0, 0, 0, 1, 0},     {700, 12, 1, 50, 20, 5, 1, 0},  {517, 20, 3, 50, 20, 5, 1, 0},
      {1030, 8, 1, 100, 0, 0, 1, 0},   {300, 40, 1, 40, 20, 10, 8, 0}, {600, 50, 0, 20, 20, 20, 32, 0},
      {600, 50, 2, 20, 20, 20, 40, 0}, {64, 64, 0, 0, 100, 0, 1, 0},   {96, 30, 1, 0, 0, 100, 16, 0},
      {1100, 12, 0, 10, 0, 10, 1, 2},  {700, 20, 1, 0, 0, 30, 8, 3},   {37, 30, 0, 50, 0, 0, 1, 2},
      {37, 200, 0, 0, 97, 0, 1, 2},
  };
  std::mt19937 rng(77);
  for (const Case& c : cases) {
    TestSnapshot s = Snapshot(c.width, c.height, c.maskStride);
    auto percent = [&](int p) { return static_cast<int>(rng() % 100) < p; };
    const uint32 across = (c.width + c.patch - 1) / c.patch;
    std::vector<int64> patchColour(size_t{across} * ((c.height + c.patch - 1) / c.patch), -1);
    for (uint32 y = 0; y < c.height; ++y) {
      for (uint32 x = 0; x < c.width; ++x) {
        int64& colour = patchColour[y / c.patch * across + x / c.patch];
        if (c.patch == 1 || colour < 0) {
          const uint32 alpha = percent(c.transparentPercent) ? 0 : percent(c.translucentPercent) ? 1 + rng() % 254 : 255;
          const uint32 rgb = percent(c.blackPercent) ? 0 : rng() & 0xFFFFFF;
          colour = alpha << 24 | rgb;
        }
        const bool clear = c.clearEvery != 0 && y % c.clearEvery == 1;
        s.Set(x, y, clear ? static_cast<uint32>(colour) & 0xFFFFFF : static_cast<uint32>(colour));
      }
    }
    for (size_t i = 0; i < s.mask.size(); ++i) s.mask[i] = percent(15) ? 0 : static_cast<uint8>(1 + rng() % 255);
    ExpectPlainHistogram(s, "width " + std::to_string(c.width) + " mask " + std::to_string(c.maskStride) +
                                " patch " + std::to_string(c.patch));
  }
}

// Boxes are made where the first rows' boxes are narrow (smooth colours and
// alpha, flat patches), of every row; not for noise in colours or alpha,
// pictures with nothing usable, nor beyond their size limit.
TEST(ThemeHistogramTest, MakesBoxesWhereTheFirstRowsAreSmooth) {
  struct Case {
    const char* what;
    uint32 width, height;
    uint32 (*pixel)(uint32 x, uint32 y, std::mt19937& rng);
    bool made;
  } cases[] = {
      {"gradient", 1100, 90, [](uint32 x, uint32 y, std::mt19937&) { return 0xFF000000u | x / 8 << 16 | y << 8 | 0x40; }, true},
      {"short gradient", 300, 5, [](uint32 x, uint32 y, std::mt19937&) { return 0xFF000000u | x / 2 << 16 | y; }, true},
      {"noise", 1100, 90, [](uint32, uint32, std::mt19937& rng) { return 0xFF000000u | static_cast<uint32>(rng() & 0xFFFFFF); }, false},
      // Smooth below its first rows: decided on those.
      {"noise, then smooth", 500, 100,
       [](uint32 x, uint32 y, std::mt19937& rng) { return y < 64 ? 0xFF000000u | static_cast<uint32>(rng() & 0xFFFFFF) : 0xFF000000u | x / 2; },
       false},
      {"translucent", 500, 70, [](uint32 x, uint32, std::mt19937&) { return 0x80000000u | x / 2; }, true},
      // Decided on the first rows with something usable.
      {"transparent, then smooth", 500, 100,
       [](uint32 x, uint32 y, std::mt19937&) { return y < 70 ? 0u : 0xFF000000u | x / 2; }, true},
      {"transparent, then noise", 500, 150,
       [](uint32, uint32 y, std::mt19937& rng) { return y < 70 ? 0u : 0xFF000000u | static_cast<uint32>(rng() & 0xFFFFFF); },
       false},
      {"alpha noise", 500, 70,
       [](uint32 x, uint32, std::mt19937& rng) { return static_cast<uint32>(1 + rng() % 254) << 24 | x / 2; }, false},
      {"transparent", 500, 70, [](uint32 x, uint32, std::mt19937&) { return x; }, false},
  };
  for (const Case& c : cases) {
    std::mt19937 rng(3);
    TestSnapshot s(c.width, c.height);
    for (uint32 y = 0; y < c.height; ++y) {
      for (uint32 x = 0; x < c.width; ++x) s.Set(x, y, c.pixel(x, y, rng));
    }
    const ZebBitmapData bitmap = s.Bitmap();
    for (CodePath path : AvailableCodePaths()) {
      std::vector<double> raw(kThemeBinCount);
      SnapshotBoxes boxes;
      BuildThemeHistogram(bitmap, path, raw.data(), &boxes);
      EXPECT_EQ(!boxes.runs.empty(), c.made) << c.what << ", " << CodePathName(path);
      ExpectBoxesOfEveryRun(s, boxes, path, c.what);
    }
  }
  // Too many runs: pictures of one colour, large, or narrow and tall (one
  // run per row); at the limit boxes are made.
  struct Size {
    uint32 width, height;
    bool made;
  } sizes[] = {{4097, 4096, false}, {1, 16385, false}, {33, 20000, false}, {1, 16384, true}, {2048, 8192, true}};
  for (const Size& size : sizes) {
    EXPECT_EQ(BoxRunsOf(size.width, size.height) <= kMostKeptBoxRuns, size.made);
    TestSnapshot one(size.width, size.height);
    for (size_t i = 0; i < one.pixels.size(); i += 4) one.pixels[i] = 0xFF;
    std::vector<double> raw(kThemeBinCount);
    SnapshotBoxes boxes;
    BuildThemeHistogram(one.Bitmap(), FastestCodePath(), raw.data(), &boxes);
    EXPECT_EQ(!boxes.runs.empty(), size.made) << size.width << " x " << size.height;
    EXPECT_EQ(raw[0], static_cast<double>(size.width) * size.height);
  }
}

}  // namespace
}  // namespace tintoro
