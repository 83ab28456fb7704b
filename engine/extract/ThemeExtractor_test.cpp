#include "engine/extract/ThemeExtractor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "engine/extract/CodePath.h"
#include "engine/extract/ThemeBins.h"
#include "engine/extract/ZebBitmapData.h"
#include "engine/extract/testing/DriverRunHash.h"
#include "engine/extract/testing/PlainExtraction.h"
#include "engine/extract/testing/ReferenceDriverRunHashes.h"
#include "engine/extract/testing/TestSnapshot.h"

namespace tintoro {
namespace {

using plain::PlainExtractor;

// ---------------------------------------------------------------------------
// Bitmaps.

// Snapshot bytes (alpha, red, green, blue) and an optional mask of one byte
// per pixel.
using Snapshot = TestSnapshot;

// Any other pixel source, read through GetPixel only.
class PackedBitmap : public BitmapData {
 public:
  PackedBitmap(uint32 w, uint32 h, std::vector<uint32> pixels)
      : BitmapData(nullptr, w, h), pixels_(std::move(pixels)) {}
  uint32 GetPixel(int32 x, int32 y) const override { return pixels_[size_t(y) * GetWidth() + x]; }

 private:
  std::vector<uint32> pixels_;
};

// The driver's sequence: Extract with Colorful, then Reextract per mood.
const uint32 kMoodOrder[] = {kExtractionMoodColorful, kExtractionMoodDark, kExtractionMoodDeep,
                             kExtractionMoodMuted, kExtractionMoodBright};

ExtractionParams ParamsFor(uint32 mood) {
  ExtractionParams params;
  params.mood = mood;
  ApplyMoodWeights(params);
  return params;
}

void ExpectSame(const ThemeExtractor& fast, const std::vector<Color>& results, const std::vector<SamplePoint>& points,
                const std::string& what) {
  ASSERT_EQ(fast.GetResults().size(), results.size()) << what;
  ASSERT_EQ(fast.GetSamplePoints().size(), fast.GetResults().size()) << what;
  for (std::size_t i = 0; i < results.size(); ++i) {
    Color got = fast.GetResults()[i];
    Color want = results[i];
    EXPECT_EQ(got.GetHSB().GetComponents(), want.GetHSB().GetComponents()) << what << " #" << i;
    EXPECT_EQ(got.GetRGB().GetComponents(), want.GetRGB().GetComponents()) << what << " #" << i;
    EXPECT_EQ(fast.GetSamplePoints()[i].x, points[i].x) << what << " #" << i;
    EXPECT_EQ(fast.GetSamplePoints()[i].y, points[i].y) << what << " #" << i;
  }
}

void ExpectSame(const ThemeExtractor& fast, const PlainExtractor& ref, const std::string& what) {
  ExpectSame(fast, ref.GetResults(), ref.GetSamplePoints(), what);
}

// The driver's sequence on both, with the vector code and without.
void ExpectAllMoodsSame(BitmapData& bitmap, uint32 count, const std::string& what) {
  PlainExtractor ref;
  std::vector<std::vector<Color>> results;
  std::vector<std::vector<SamplePoint>> points;
  ref.Extract(&bitmap, ParamsFor(kMoodOrder[0]), count);
  results.push_back(ref.GetResults());
  points.push_back(ref.GetSamplePoints());
  for (int m = 1; m < 5; ++m) {
    ref.Reextract(ParamsFor(kMoodOrder[m]), count);
    results.push_back(ref.GetResults());
    points.push_back(ref.GetSamplePoints());
  }
  for (CodePath path : AvailableCodePaths()) {
    const std::string label = what + " (" + CodePathName(path) + ")";
    std::vector<double> raw(kThemeBinCount, -1);
    BuildThemeHistogram(bitmap, path, raw.data());
    EXPECT_EQ(raw, ref.GetRaw()) << label << " histogram";
    ThemeExtractor fast(path);
    for (int m = 0; m < 5; ++m) {
      if (m == 0) {
        fast.Extract(&bitmap, ParamsFor(kMoodOrder[0]), count);
      } else {
        fast.Reextract(ParamsFor(kMoodOrder[m]), count);
      }
      ExpectSame(fast, results[m], points[m], label + " mood " + std::to_string(kMoodOrder[m]));
    }
  }
}

uint32 Random(std::mt19937& rng, uint32 below) { return std::uniform_int_distribution<uint32>(0, below - 1)(rng); }

// ---------------------------------------------------------------------------

TEST(ThemeExtractorTest, MatchesPlainReadingOnRandomBitmaps) {
  std::mt19937 rng(20261227);
  for (int round = 0; round < 60; ++round) {
    const uint32 w = 1 + Random(rng, 40), h = 1 + Random(rng, 30);
    Snapshot snap(w, h);
    const int kind = round % 6;
    std::vector<uint32> palette;
    for (uint32 i = 0; i < 1 + Random(rng, 8); ++i) palette.push_back(0xFF000000u | Random(rng, 0x1000000));
    palette.push_back(0xFF000000u);  // black takes the previous pixel's hue
    for (uint32 y = 0; y < h; ++y) {
      for (uint32 x = 0; x < w; ++x) {
        uint32 p = 0;
        switch (kind) {
          case 0: p = 0xFF000000u | Random(rng, 0x1000000); break;                          // noise
          case 1: p = palette[Random(rng, palette.size())]; break;                        // palette
          case 2: p = Random(rng, 0x100) << 24 | Random(rng, 0x1000000); break;           // any alpha
          case 3: p = 0xFF000000u | (x * 255 / w) << 16 | (y * 255 / h) << 8 | 0x40; break;  // gradient
          case 4: {  // greys, blacks and a few near-bin-edge colours
            const uint32 g = Random(rng, 4) == 0 ? 0 : Random(rng, 256);
            p = Random(rng, 5) == 0 ? 0xFF000000u | Random(rng, 0x1000000) : 0xFF000000u | g * 0x010101;
            break;
          }
          default: p = palette[(x / 3 + y) % palette.size()] & (Random(rng, 7) == 0 ? 0x80FFFFFFu : ~0u); break;
        }
        snap.Set(x, y, p);
      }
    }
    if (round % 4 == 1) {
      snap.mask.resize(size_t{w} * h);
      for (uint8& m : snap.mask) m = Random(rng, 3) == 0 ? 0 : 200;
    }
    ZebBitmapData bitmap = snap.Bitmap();
    ExpectAllMoodsSame(bitmap, 5, "round " + std::to_string(round));
    if (HasFailure()) return;
  }
}

TEST(ThemeExtractorTest, MatchesPlainReadingForOtherSourcesAndCounts) {
  std::mt19937 rng(7);
  for (uint32 count : {0u, 1u, 3u, 8u, 12u}) {
    std::vector<uint32> pixels(23 * 17);
    for (uint32& p : pixels) {
      // Alpha bytes other than 0 and 255 pass through other pixel sources.
      p = (Random(rng, 3) == 0 ? 0x7Fu : 0xFFu) << 24 | Random(rng, 0x1000000);
      if (Random(rng, 9) == 0) p = 0;
    }
    PackedBitmap bitmap(23, 17, pixels);
    ExpectAllMoodsSame(bitmap, count, "count " + std::to_string(count));
  }
}

TEST(ThemeExtractorTest, MatchesPlainReadingOnWideRows) {
  // Rows longer than one read run, close matches late in the bitmap.
  Snapshot snap(1500, 3);
  for (uint32 x = 0; x < 1500; ++x) {
    for (uint32 y = 0; y < 3; ++y) snap.Set(x, y, 0xFF000000u | (x % 700) * 0x17 << 8 | (y * 90));
  }
  snap.Set(1499, 2, 0xFFFF0000u);
  ZebBitmapData bitmap = snap.Bitmap();
  ExpectAllMoodsSame(bitmap, 5, "wide");
}

TEST(ThemeExtractorTest, MatchesPlainReadingOnFlatPatches) {
  // Patches of one colour, aligned and not, with black after colours (it
  // takes their hue), transparent patches and colours whose bins sit exactly
  // on a boundary of the floating-point reading.
  const uint32 colours[] = {0xFF3060C0u, 0xFF000000u, 0x00123456u, 0xFFFFFBFBu, 0xFF000000u,
                            0xFFE0A020u, 0xFF808080u, 0xFF00FF00u, 0x80FF0000u, 0xFF000000u};
  Snapshot snap(640, 7);
  for (uint32 y = 0; y < 7; ++y) {
    for (uint32 x = 0; x < 640; ++x) {
      const uint32 patch = y < 4 ? x / 32 + y : (x + 16 * y) / 48;
      snap.Set(x, y, colours[patch % 10]);
    }
  }
  ZebBitmapData plain = snap.Bitmap();
  ExpectAllMoodsSame(plain, 5, "patches");
  snap.mask.assign(640 * 7, 255);
  for (uint32 i = 0; i < 640 * 7; i += 7) snap.mask[i] = 0;
  for (uint32 x = 64; x < 128; ++x) snap.mask[x] = 0;  // two whole masked blocks
  ZebBitmapData masked = snap.Bitmap();
  ExpectAllMoodsSame(masked, 5, "masked patches");
}

TEST(ThemeExtractorTest, MatchesPlainReadingOnRepeatedRows) {
  // Rows copied from the row above with a few pixels, alpha bytes or mask
  // bytes changed (answers lie in the changed blocks, or in pixels that a
  // mask hid in the row above but shows here), after stretches
  // of rows that share nothing; widths with a partial last block and with
  // more than one read run; masks of one and of two bytes per pixel.
  std::mt19937 rng(31);
  const uint32 widths[] = {31, 33, 64, 100, 530, 1100};
  for (int round = 0; round < 18; ++round) {
    const uint32 w = widths[round % 6], h = 40;
    const uint32 stride = round % 3 == 2 ? 2 : 1;
    std::vector<uint32> palette;
    for (uint32 i = 0; i < 6; ++i) palette.push_back(0xFF000000u | Random(rng, 0x1000000));
    Snapshot snap(w, h);
    std::vector<uint8> mask(size_t{w} * h * stride, 255);
    const uint32 freshRows = round % 2 == 0 ? 20 : 1;
    for (uint32 y = 0; y < h; ++y) {
      for (uint32 x = 0; x < w; ++x) {
        if (y < freshRows || y == 30) {
          snap.Set(x, y, palette[Random(rng, palette.size())]);
        } else {
          std::copy_n(&snap.pixels[(size_t{y - 1} * w + x) * 4], 4, &snap.pixels[(size_t{y} * w + x) * 4]);
          // Pixels hidden above show again here half of the time.
          const uint8 above = mask[(size_t{y - 1} * w + x) * stride];
          mask[(size_t{y} * w + x) * stride] = above == 0 && Random(rng, 2) == 0 ? 255 : above;
        }
      }
      if (y >= freshRows && Random(rng, 3) == 0) {
        for (uint32 k = 0; k < 1 + Random(rng, 3); ++k) {
          const uint32 x = Random(rng, w);
          switch (Random(rng, 3)) {
            case 0: snap.Set(x, y, 0xFF000000u | Random(rng, 0x1000000)); break;
            case 1: snap.pixels[(size_t{y} * w + x) * 4] = static_cast<uint8>(Random(rng, 256)); break;
            default:
              for (uint32 i = x; i < std::min(w, x + 40); ++i) mask[(size_t{y} * w + i) * stride] = 0;
              break;
          }
        }
      }
    }
    if (round % 3 == 0) {
      ZebBitmapData bitmap = snap.Bitmap();
      ExpectAllMoodsSame(bitmap, 5, "repeated rows " + std::to_string(round));
    } else {
      ZebBitmapData bitmap(snap.pixels.data(), 4, mask.data(), stride, w, h);
      ExpectAllMoodsSame(bitmap, 5, "repeated rows, masked " + std::to_string(round));
    }
    if (HasFailure()) return;
  }
}

TEST(ThemeExtractorTest, MatchesPlainReadingOnTallSmoothPictures) {
  // Smooth pictures taller than the rows searched in row order, whose boxes
  // the histogram pass makes for Extract's search: gradients with a partial
  // last run, translucent and masked patches, and lone pixels close to bin
  // colours far down.
  for (int round = 0; round < 4; ++round) {
    const uint32 w = round % 2 == 0 ? 1100 : 700, h = 150;
    Snapshot snap(w, h);
    for (uint32 y = 0; y < h; ++y) {
      for (uint32 x = 0; x < w; ++x) {
        const uint32 alpha = round >= 2 && x / 100 == y / 40 ? 0x90 : 0xFF;
        snap.Set(x, y, alpha << 24 | (x / 5 % 256) << 16 | (y + round * 40) << 8 | (x + y) / 8 % 256);
      }
    }
    snap.Set(w - 1, h - 1, 0xFFFF0000u);
    snap.Set(3, 120, 0xFF00FF00u);
    snap.Set(500, 100 + round, 0xFF2040C0u);
    if (round % 2 == 1) {
      snap.mask.assign(size_t{w} * h, 255);
      for (uint32 y = 70; y < 90; ++y) std::fill_n(&snap.mask[size_t{y} * w], w / 2, 0);
    }
    ZebBitmapData bitmap = snap.Bitmap();
    ExpectAllMoodsSame(bitmap, 5, "tall smooth " + std::to_string(round));
    if (HasFailure()) return;
  }
}

TEST(ThemeExtractorTest, MatchesPlainReadingOnRepeatedRowsThatStartBlack) {
  // Groups of equal rows that start with black (and hidden) pixels: those
  // take their hue from the end of the row before, which differs from group
  // to group, so a row equal to the one above can still count differently.
  // A second read run that starts black, or is black throughout; a group of
  // transparent rows.
  const uint32 ends[] = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFF00u, 0xFF00FFFFu, 0xFFFF00FFu};
  for (uint32 w : {40u, 600u, 530u}) {
    const uint32 h = 24;
    Snapshot snap(w, h);
    std::vector<uint8> mask(size_t{w} * h, 255);
    for (uint32 y = 0; y < h; ++y) {
      const uint32 group = y / 3;
      for (uint32 x = 0; x < w; ++x) {
        uint32 p = 0xFF000000u | (x * 37 % 256) << 16 | 0x4080;
        if (x < 3 + group % 4 || (x >= 512 && (w == 530 || x < 516))) p = 0xFF000000u;
        if (x == 1) p = 0x00000000u;
        if (x == w - 1) p = ends[group % 6];
        if (group == 5) p = 0x00000000u;  // rows with nothing to count in between
        snap.Set(x, y, p);
        if (x == 2) mask[size_t{y} * w + x] = 0;
      }
    }
    ZebBitmapData plain = snap.Bitmap();
    ExpectAllMoodsSame(plain, 5, "black row starts, width " + std::to_string(w));
    ZebBitmapData masked(snap.pixels.data(), 4, mask.data(), 1, w, h);
    ExpectAllMoodsSame(masked, 5, "black row starts, masked, width " + std::to_string(w));
  }
}

TEST(ThemeExtractorTest, NoUsablePixelGivesNothing) {
  Snapshot transparent(6, 4);  // all alpha 0
  Snapshot masked(6, 4);
  for (uint32 i = 0; i < 24; ++i) masked.Set(i % 6, i / 6, 0xFFFF0000u);
  masked.mask.assign(24, 0);
  for (Snapshot* snap : {&transparent, &masked}) {
    ZebBitmapData bitmap = snap->Bitmap();
    ThemeExtractor extractor;
    extractor.Extract(&bitmap, ParamsFor(0), 5);
    EXPECT_TRUE(extractor.GetResults().empty());
    EXPECT_TRUE(extractor.GetSamplePoints().empty());
  }
}

TEST(ThemeExtractorTest, NilAndEmptyBitmapsGiveNothing) {
  ThemeExtractor extractor;
  extractor.Reextract(ParamsFor(0), 5);  // before any Extract
  EXPECT_TRUE(extractor.GetResults().empty());

  extractor.Extract(nullptr, ParamsFor(0), 5);
  EXPECT_TRUE(extractor.GetResults().empty());
  extractor.Reextract(ParamsFor(1), 5);
  EXPECT_TRUE(extractor.GetResults().empty());

  Snapshot empty(0, 0);
  ZebBitmapData bitmap = empty.Bitmap();
  extractor.Extract(&bitmap, ParamsFor(0), 5);
  extractor.Reextract(ParamsFor(2), 5);
  EXPECT_TRUE(extractor.GetResults().empty());
  EXPECT_TRUE(extractor.GetSamplePoints().empty());
}

TEST(ThemeExtractorTest, OneSaturatedColourGivesOneResult) {
  Snapshot snap(4, 3);  // 12 pixels: more than ten
  for (uint32 i = 0; i < 12; ++i) snap.Set(i % 4, i / 4, 0xFF2040FFu);
  snap.Set(2, 1, 0);  // one transparent pixel leaves eleven
  ZebBitmapData bitmap = snap.Bitmap();
  ThemeExtractor extractor;
  extractor.Extract(&bitmap, ParamsFor(0), 5);
  ASSERT_EQ(extractor.GetResults().size(), 1u);
  EXPECT_EQ(extractor.GetSamplePoints()[0].x, 0u);
  EXPECT_EQ(extractor.GetSamplePoints()[0].y, 0u);
  for (uint32 mood : {1u, 2u, 3u, 4u}) {
    extractor.Reextract(ParamsFor(mood), 5);
    EXPECT_EQ(extractor.GetResults().size(), 1u) << mood;
  }
}

TEST(ThemeExtractorTest, TenOrFewerGreyPixelsGiveNothingButElevenDo) {
  for (uint32 grey : {0x000000u, 0x808080u, 0xFFFFFFu}) {
    for (uint32 pixels : {10u, 11u}) {
      Snapshot snap(pixels, 1);
      for (uint32 x = 0; x < pixels; ++x) snap.Set(x, 0, 0xFF000000u | grey);
      ZebBitmapData bitmap = snap.Bitmap();
      ThemeExtractor extractor;
      extractor.Extract(&bitmap, ParamsFor(0), 5);
      EXPECT_EQ(extractor.GetResults().size(), pixels == 10 ? 0u : 1u) << std::hex << grey << " x" << pixels;
    }
  }
}

TEST(ThemeExtractorTest, TooFewBinsForTheMoodFallsBackToNoPreference) {
  // A few pixels each of bright saturated colours (each bin weighs at most
  // 10 x 0.001 for Dark and is dropped) and many of one dark red: Dark keeps
  // too few bins and the unweighted pass brings the others back.
  Snapshot snap(20, 7);
  const uint32 bright[] = {0xFFFF2000u, 0xFF00E0FFu, 0xFF30FF30u, 0xFFFFFF40u, 0xFFF020F0u};
  for (uint32 i = 0; i < 140; ++i) snap.Set(i % 20, i / 20, i < 40 ? bright[i % 5] : 0xFF601010u);
  ZebBitmapData bitmap = snap.Bitmap();

  std::vector<double> raw(kThemeBinCount), weighted(kThemeBinCount);
  const CodePath path = FastestCodePath();
  BuildThemeHistogram(bitmap, path, raw.data());
  const ExtractionParams dark = ParamsFor(kExtractionMoodDark);
  const uint32 moodBins =
      WeightThemeHistogram(raw.data(), dark.chromaWeight, dark.brightnessWeight, path, weighted.data());
  const uint32 plainBins = WeightThemeHistogram(raw.data(), 0, 0, path, weighted.data());
  ASSERT_LT(moodBins, 5u);
  ASSERT_GT(plainBins, moodBins);

  ThemeExtractor extractor;
  extractor.Extract(&bitmap, ParamsFor(0), 5);
  extractor.Reextract(dark, 5);
  EXPECT_EQ(extractor.GetResults().size(), std::min(5u, plainBins));
  ExpectAllMoodsSame(bitmap, 5, "fallback");
}

TEST(ThemeExtractorTest, TiesGoToTheFirstCandidate) {
  // Greys weigh 0.001 a pixel whatever their brightness: equal counts give
  // equal weights, and the first bin in index order (the darkest) wins.
  Snapshot snap(20, 3);
  const uint32 greys[] = {0xFFC0C0C0u, 0xFF404040u, 0xFF909090u};
  for (uint32 i = 0; i < 60; ++i) snap.Set(i % 20, i / 20, greys[i / 20]);
  ZebBitmapData bitmap = snap.Bitmap();
  ThemeExtractor extractor;
  extractor.Extract(&bitmap, ParamsFor(0), 1);
  ASSERT_EQ(extractor.GetResults().size(), 1u);
  EXPECT_EQ(extractor.GetSamplePoints()[0].y, 1u);  // the row of 0x404040
  for (uint32 count : {1u, 2u, 3u}) ExpectAllMoodsSame(bitmap, count, "ties " + std::to_string(count));
}

TEST(ThemeExtractorTest, ReextractReadsTheCurrentPixels) {
  Snapshot snap(8, 8);
  for (uint32 i = 0; i < 64; ++i) snap.Set(i % 8, i / 8, i < 32 ? 0xFFE02020u : 0xFF2020E0u);
  ZebBitmapData bitmap = snap.Bitmap();
  ThemeExtractor fast;
  PlainExtractor ref;
  fast.Extract(&bitmap, ParamsFor(0), 5);
  ref.Extract(&bitmap, ParamsFor(0), 5);
  ExpectSame(fast, ref, "before");
  const std::vector<SamplePoint> before = fast.GetSamplePoints();

  // The histogram stays; the pixel search sees the new pixels.
  for (uint32 i = 0; i < 64; ++i) snap.Set(i % 8, i / 8, i < 32 ? 0xFF2020E0u : 0xFFE02020u);
  fast.Reextract(ParamsFor(0), 5);
  ref.Reextract(ParamsFor(0), 5);
  ExpectSame(fast, ref, "after");
  ASSERT_EQ(fast.GetSamplePoints().size(), before.size());
  bool moved = false;
  for (std::size_t i = 0; i < before.size(); ++i) moved |= before[i].y != fast.GetSamplePoints()[i].y;
  EXPECT_TRUE(moved);
}

TEST(ThemeExtractorTest, NearestPixelIsTheFirstCloseEnoughNotTheClosest) {
  // Candidate for a pure-ish red bin; pixels at squared distance 12, then 0.
  ThemeExtractor probe;
  Snapshot one(11, 1);
  for (uint32 x = 0; x < 11; ++x) one.Set(x, 0, 0xFFFF0000u);
  ZebBitmapData oneBitmap = one.Bitmap();
  probe.Extract(&oneBitmap, ParamsFor(0), 5);
  ASSERT_EQ(probe.GetResults().size(), 1u);
  Color target = probe.GetResults()[0];
  const int r = static_cast<int>(255 * target.GetRGB().red());
  const int g = static_cast<int>(255 * target.GetRGB().green());
  const int b = static_cast<int>(255 * target.GetRGB().blue());

  Snapshot snap(30, 2);
  for (uint32 i = 0; i < 60; ++i) snap.Set(i % 30, i / 30, 0xFFFF0000u);
  auto packed = [](int red, int green, int blue) {
    return 0xFF000000u | uint32(std::clamp(red, 0, 255)) << 16 | uint32(std::clamp(green, 0, 255)) << 8 |
           uint32(std::clamp(blue, 0, 255));
  };
  const bool up = r < 253;
  snap.Set(3, 0, packed(r + (up ? 4 : -4), g, b));            // 16: closer than the rest, not close enough
  snap.Set(7, 1, packed(r + (up ? 2 : -2), g + 2, b + 2));    // 12: stops here
  snap.Set(9, 1, packed(r, g, b));                             // 0, but later
  ZebBitmapData bitmap = snap.Bitmap();
  std::vector<SamplePoint> points;
  NearestPixelSearch search(FastestCodePath());
  search.Find(bitmap, {{r, g, b}}, points);
  ASSERT_EQ(points.size(), 1u);
  if (g + 2 <= 255 && b + 2 <= 255) {
    EXPECT_EQ(points[0].x, 7u);
    EXPECT_EQ(points[0].y, 1u);
  }
  // Without a close-enough pixel: the first of the closest.
  snap.Set(7, 1, 0xFFFF0000u);
  snap.Set(9, 1, 0xFFFF0000u);
  snap.Set(5, 1, packed(r + (up ? 4 : -4), g, b));
  search.Find(bitmap, {{r, g, b}, {r, g, b}}, points);
  ASSERT_EQ(points.size(), 2u);
  for (const SamplePoint& p : points) {
    EXPECT_EQ(p.x, 3u);
    EXPECT_EQ(p.y, 0u);
  }
}

TEST(ThemeExtractorTest, SameInputSameOutput) {
  std::mt19937 rng(99);
  Snapshot snap(64, 48);
  for (uint32 i = 0; i < 64 * 48; ++i) snap.Set(i % 64, i / 64, 0xFF000000u | Random(rng, 0x1000000));
  ZebBitmapData bitmap = snap.Bitmap();
  ThemeExtractor first, second;
  for (int m = 0; m < 5; ++m) {
    if (m == 0) {
      first.Extract(&bitmap, ParamsFor(0), 5);
      second.Extract(&bitmap, ParamsFor(0), 5);
      second.Extract(&bitmap, ParamsFor(0), 5);  // again: nothing carried over
    } else {
      first.Reextract(ParamsFor(kMoodOrder[m]), 5);
      second.Reextract(ParamsFor(kMoodOrder[m]), 5);
    }
    ASSERT_EQ(first.GetResults().size(), 5u);
    ASSERT_EQ(second.GetResults().size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
      Color a = first.GetResults()[i], b = second.GetResults()[i];
      EXPECT_EQ(a.GetRGB().GetComponents(), b.GetRGB().GetComponents());
      EXPECT_EQ(first.GetSamplePoints()[i].x, second.GetSamplePoints()[i].x);
      EXPECT_EQ(first.GetSamplePoints()[i].y, second.GetSamplePoints()[i].y);
    }
  }
}

// Random snapshots of every kind (RandomTestSnapshot) give, on every code
// path, the results and sample points an earlier build gave.
TEST(ThemeExtractorTest, MatchesTheReferenceHashesOfAnEarlierBuild) {
  for (CodePath path : AvailableCodePaths()) {
    ThemeExtractor extractor(path);
    for (uint32 i = 0; i < std::size(kReferenceDriverRunHashes); ++i) {
      const TestSnapshot snap = RandomTestSnapshot(kReferenceSeed, i);
      ZebBitmapData bitmap = snap.Bitmap();
      EXPECT_EQ(DriverRunHash::Of(extractor, bitmap), kReferenceDriverRunHashes[i])
          << CodePathName(path) << " snapshot " << i << ": " << snap.width << " x " << snap.height;
    }
  }
}

TEST(ThemeExtractorTest, MoodWeightsTable) {
  struct Case {
    uint32 mood;
    double chroma, brightness;
  } cases[] = {{0, 0.5, 0}, {1, 0.88, 0.75}, {2, -0.8, -0.8}, {3, -0.8, 0.6}, {4, 0.6, -0.7}, {5, 0.5, 0}, {99, 0.5, 0}};
  for (const Case& c : cases) {
    ExtractionParams params;
    params.chromaWeight = 7;
    params.mood = c.mood;
    ApplyMoodWeights(params);
    EXPECT_EQ(params.chromaWeight, c.chroma) << c.mood;
    EXPECT_EQ(params.brightnessWeight, c.brightness) << c.mood;
  }
  ThemeExtractor extractor;
  EXPECT_EQ(extractor.GetParams().minDistance, 4.0);
  EXPECT_EQ(extractor.GetParams().repulsionWeight, 2.5);
  EXPECT_EQ(extractor.GetParams().distanceChromaFactor, 0.23);
  EXPECT_EQ(extractor.GetParams().distanceLightnessFactor, 0.04);
}

}  // namespace
}  // namespace tintoro
