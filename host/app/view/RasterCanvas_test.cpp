#include "host/app/view/RasterCanvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

RasterContours Quad(NxPoint a, NxPoint b, NxPoint c, NxPoint d) { return {{a, b, c, d}}; }

RasterContours Transformed(const NxMatrix& m, double l, double t, double r, double b) {
  return Quad(m.Transform({l, t}), m.Transform({r, t}), m.Transform({r, b}), m.Transform({l, b}));
}

std::vector<uint8> Bytes(RasterCanvas& canvas) {
  const uint8* p = canvas.Pixels();
  return std::vector<uint8>(p, p + std::size_t{canvas.Width()} * canvas.Height() * canvas.BytesPerPixel());
}

int CountNonZero(RasterCanvas& canvas) {
  int n = 0;
  for (uint8 v : Bytes(canvas)) n += v != 0;
  return n;
}

uint32 ArgbAt(RasterCanvas& canvas, uint32 x, uint32 y) {
  const uint8* p = canvas.Pixels() + (std::size_t{y} * canvas.Width() + x) * 4;
  return uint32{p[0]} << 24 | uint32{p[1]} << 16 | uint32{p[2]} << 8 | p[3];
}

std::vector<uint32> Checker(uint32 w, uint32 h) {
  std::vector<uint32> pixels(std::size_t{w} * h);
  for (uint32 y = 0; y < h; ++y)
    for (uint32 x = 0; x < w; ++x) pixels[y * w + x] = 0xFF000000 | x * 16 << 16 | y * 16 << 8 | ((x + y) % 2 ? 255 : 0);
  pixels[w + 1] = 0x00FFFFFF;  // clear, with a colour that must not show
  return pixels;
}

// Centre sampling: an area of n whole pixels covers n pixels, whatever the
// rotation, and shapes sharing an edge neither gap nor overlap.
TEST(RasterCanvasTest, FillCoversPixelsWhoseCentresAreInside) {
  struct Case {
    const char* name;
    RasterContours contours;
    int covered;
  };
  const NxMatrix quarterTurn(0, 1, -1, 0, 10, 0);  // (x, y) -> (10 - y, x)
  const double s = std::sqrt(0.5);
  const NxMatrix eighthTurn(s, s, -s, s, 8, 0);
  const Case cases[] = {
      {"whole pixels", Transformed(NxMatrix(), 2, 3, 6, 5), 8},
      {"half pixels round to centres", Transformed(NxMatrix(), 1.5, 1.5, 3.5, 2.49), 2},
      {"quarter turn", Transformed(quarterTurn, 1, 2, 5, 9), 28},
      {"ring: outer minus inner", {{{1, 1}, {9, 1}, {9, 9}, {1, 9}}, {{3, 3}, {7, 3}, {7, 7}, {3, 7}}}, 64 - 16},
      {"clipped at the edges", Transformed(NxMatrix(), -5, -5, 4, 30), 4 * 16},
      {"not finite", Quad({0, 0}, {NAN, 0}, {5, 5}, {0, 5}), 0},
      {"degenerate", Quad({0, 0}, {16, 0}, {16, 0}, {0, 0}), 0},
  };
  for (const Case& c : cases) {
    RasterCanvas canvas(16, 16, RasterCanvas::Mode::kCoverage, false);
    canvas.FillPolygon(c.contours, 0xFF000000);
    EXPECT_EQ(CountNonZero(canvas), c.covered) << c.name;
  }
  // A rotated square of 36 square pixels: its area, give or take its edge.
  RasterCanvas canvas(16, 16, RasterCanvas::Mode::kCoverage, false);
  canvas.FillPolygon(Transformed(eighthTurn, 0, 0, 6, 6), 0xFF000000);
  EXPECT_NEAR(CountNonZero(canvas), 36, 4);
  RasterCanvas halves(16, 16, RasterCanvas::Mode::kCoverage, false);
  halves.FillPolygon(Quad({0.3, 0.2}, {12.7, 1.1}, {6.1, 14.9}, {0.3, 0.2}), 0xFF000000);
  const int whole = CountNonZero(halves);
  RasterCanvas split(16, 16, RasterCanvas::Mode::kCoverage, false);
  split.FillPolygon(Quad({0.3, 0.2}, {12.7, 1.1}, {9.4, 8.0}, {0.3, 0.2}), 0x80000000);
  split.FillPolygon(Quad({0.3, 0.2}, {9.4, 8.0}, {6.1, 14.9}, {0.3, 0.2}), 0x80000000);
  int sum = 0;
  for (uint8 v : Bytes(split)) {
    EXPECT_TRUE(v == 0 || v == 128) << int{v};
    sum += v != 0;
  }
  EXPECT_EQ(sum, whole);
}

TEST(RasterCanvasTest, SourceOverCompositing) {
  struct Case {
    const char* name;
    uint32 under, over, expected;
    bool flattened;
  };
  const Case cases[] = {
      {"opaque replaces", 0xFF102030, 0xFFA0B0C0, 0xFFA0B0C0, false},
      {"half over opaque mixes", 0xFF0000FF, 0x80FF0000, 0xFF80007F, false},
      {"half over half", 0x80000000, 0x80FFFFFF, 0xC0AAAAAA, false},
      {"clear leaves", 0xFF102030, 0x00FFFFFF, 0xFF102030, false},
      {"half on paper", 0x00000000, 0x80000000, 0xFF7F7F7F, true},
  };
  for (const Case& c : cases) {
    RasterCanvas canvas(2, 2, RasterCanvas::Mode::kColour, c.flattened);
    const RasterContours all = Transformed(NxMatrix(), 0, 0, 2, 2);
    if (c.under) canvas.FillPolygon(all, c.under);
    canvas.FillPolygon(all, c.over);
    EXPECT_EQ(ArgbAt(canvas, 1, 1), c.expected) << c.name << std::hex << " got " << ArgbAt(canvas, 1, 1);
  }
}

// Whole-pixel placements take the copying path; a hair off them the
// per-pixel one. Both must give the same pixels, on rows drawn on before or
// not, on paper or not, in colour or coverage.
TEST(RasterCanvasTest, ImageAtWholePixelsMatchesPerPixelSampling) {
  const std::vector<uint32> pixels = Checker(8, 6);
  const RasterImage image{8, 6, pixels.data()};
  enum Setup { kFresh, kStripUnder, kPaper };
  for (bool bilinear : {false, true}) {
    for (Setup setup : {kFresh, kStripUnder, kPaper}) {
      for (auto mode : {RasterCanvas::Mode::kColour, RasterCanvas::Mode::kCoverage}) {
        RasterCanvas fast(12, 12, mode, setup == kPaper);
        RasterCanvas slow(12, 12, mode, setup == kPaper);
        if (setup == kStripUnder) {
          // Under the image's first column and beside it, on every row.
          fast.FillPolygon(Transformed(NxMatrix(), 0, 0, 4, 12), 0x8000FF00);
          slow.FillPolygon(Transformed(NxMatrix(), 0, 0, 4, 12), 0x8000FF00);
        }
        const RasterContours clip = Transformed(NxMatrix(), 0, 0, 9, 12);
        fast.DrawImage(image, NxMatrix(1, 0, 0, 1, 3, 2), clip, bilinear);
        slow.DrawImage(image, NxMatrix(1, 0, 0, 1, 3 + 1e-12, 2), clip, bilinear);
        EXPECT_EQ(Bytes(fast), Bytes(slow)) << bilinear << setup;
        if (mode != RasterCanvas::Mode::kColour) continue;
        EXPECT_EQ(ArgbAt(fast, 3, 2), 0xFF000000u);  // image (0, 0), opaque over the strip
        EXPECT_EQ(ArgbAt(fast, 4, 3), setup == kPaper ? 0xFFFFFFFFu : 0u);  // image (1, 1), clear
        EXPECT_EQ(ArgbAt(fast, 8, 2), 0xFF5000FFu);  // image (5, 0), its right part clipped
        const uint32 around[] = {0u, 0x8000FF00u, 0xFFFFFFFFu};
        EXPECT_EQ(ArgbAt(fast, 9, 2), setup == kStripUnder ? 0u : around[setup]);
        EXPECT_EQ(ArgbAt(fast, 0, 3), around[setup]);
      }
    }
  }
}

TEST(RasterCanvasTest, ImageScaledDownAndMasked) {
  // Four flat quadrants of 8 x 8 pixels, drawn at half size.
  const uint32 quadrant[4] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0x80FFFFFF};
  std::vector<uint32> pixels(16 * 16);
  for (uint32 y = 0; y < 16; ++y)
    for (uint32 x = 0; x < 16; ++x) pixels[y * 16 + x] = quadrant[(y / 8) * 2 + x / 8];
  const RasterImage image{16, 16, pixels.data()};
  // Shifted left by one image pixel, so that canvas column 3 samples image 8.0.
  const NxMatrix half(0.5, 0, 0, 0.5, -0.5, 0);
  const RasterContours clip = Transformed(NxMatrix(), 0, 0, 8, 8);
  for (bool bilinear : {false, true}) {
    RasterCanvas colour(8, 8, RasterCanvas::Mode::kColour, false);
    colour.DrawImage(image, half, clip, bilinear);
    EXPECT_EQ(ArgbAt(colour, 1, 1), quadrant[0]);
    EXPECT_EQ(ArgbAt(colour, 6, 1), quadrant[1]);
    EXPECT_EQ(ArgbAt(colour, 1, 6), quadrant[2]);
    EXPECT_EQ(ArgbAt(colour, 6, 6), quadrant[3]);
    EXPECT_EQ(ArgbAt(colour, 7, 1), 0u);  // its centre falls off the image
    // Between the red and the green quadrant: the nearest is green, the interpolation half of each.
    EXPECT_EQ(ArgbAt(colour, 3, 1), bilinear ? 0xFF808000u : quadrant[1]) << std::hex << ArgbAt(colour, 3, 1);
  }
  const NxMatrix plainHalf(0.5, 0, 0, 0.5, 0, 0);
  RasterCanvas mask(8, 8, RasterCanvas::Mode::kCoverage, false);
  mask.DrawImage(image, plainHalf, Transformed(NxMatrix(), 0, 0, 8, 6), false);
  RasterCanvas flatMask(8, 8, RasterCanvas::Mode::kCoverage, true);
  flatMask.DrawImage(image, plainHalf, clip, false);
  for (uint32 y = 0; y < 8; ++y)
    for (uint32 x = 0; x < 8; ++x) {
      EXPECT_EQ(mask.Pixels()[y * 8 + x], y >= 6 ? 0 : (x >= 4 && y >= 4 ? 0x80 : 255)) << x << "," << y;
      EXPECT_EQ(flatMask.Pixels()[y * 8 + x], 255);
    }
}

// The quick ways (copied rows, axis-aligned column tables, row-wise spans,
// opaque runs kept aside until a row is drawn on) against the per-pixel
// way, byte for byte: transforms that are whole, off the grid, scaled,
// mirrored and turned; with paper, a see-through fill or nothing under the
// image and a see-through fill over it; an image with opaque stretches
// longer than a chunk, clear and half-clear pixels.
TEST(RasterCanvasTest, QuickPathsGiveThePerPixelBytes) {
  constexpr uint32 kW = 300, kH = 12;
  std::vector<uint32> pixels(kW * kH);
  for (uint32 y = 0; y < kH; ++y)
    for (uint32 x = 0; x < kW; ++x) {
      uint32 alpha = 255;
      if (x >= 270 && y >= 6) alpha = 0;  // clear, colour that must not show
      else if (x >= 260 && x < 270) alpha = 40 + 20 * y;
      pixels[y * kW + x] = alpha << 24 | (x * 37 % 256) << 16 | (y * 53 % 256) << 8 | (x * y) % 256;
    }
  const RasterImage image{kW, kH, pixels.data()};
  struct Geometry {
    const char* name;
    NxMatrix imageToCanvas;
  };
  const Geometry geometries[] = {
      {"whole pixels", {1, 0, 0, 1, 5, 3}},
      {"whole, hanging off the left and top", {1, 0, 0, 1, -7, -2}},
      {"half a pixel off", {1, 0, 0, 1, 5.5, 3.5}},
      {"a hair off", {1, 0, 0, 1, 5 + 1e-12, 3}},
      {"scaled down", {0.75, 0, 0, 0.5, 2.25, 1}},
      {"scaled up", {1.5, 0, 0, 2.5, -3.3, 0.7}},
      {"mirrored", {-1, 0, 0, 1, 310.5, 2}},
      {"upside down", {1, 0, 0, -2, 4, 28}},
      {"quarter turn", {0, 1, -1, 0, 20, -5}},
      {"turned a little", {0.99, 0.1, -0.1, 0.99, 8, 1}},
  };
  enum Under { kNothing, kPaper, kSeeThrough };
  const char* const kUnder[] = {"nothing", "paper", "see-through"};
  for (const Geometry& g : geometries)
    for (bool bilinear : {false, true})
      for (auto mode : {RasterCanvas::Mode::kColour, RasterCanvas::Mode::kCoverage})
        for (bool flattened : {false, true})
          for (Under under : {kNothing, kPaper, kSeeThrough})
            for (bool cover : {false, true}) {
              std::vector<uint8> bytes[2];
              for (auto paths : {RasterCanvas::Paths::kQuick, RasterCanvas::Paths::kPerPixel}) {
                RasterCanvas canvas(320, 30, mode, flattened, paths);
                // Under part of the canvas only, so that some rows have it and some do not.
                if (under == kPaper) canvas.FillPolygon(Transformed(NxMatrix(), 0, 0, 320, 20), 0xFFFFFFFF);
                if (under == kSeeThrough) canvas.FillPolygon(Transformed(NxMatrix(), 10, 2, 300, 25), 0x6020A040);
                canvas.DrawImage(image, g.imageToCanvas, Transformed(NxMatrix(), 1, 1, 318, 29), bilinear);
                if (cover) canvas.FillPolygon(Transformed(NxMatrix(), 250, 0, 290, 30), 0x80FF0000);
                bytes[paths == RasterCanvas::Paths::kPerPixel] = Bytes(canvas);
              }
              const auto differ = std::mismatch(bytes[0].begin(), bytes[0].end(), bytes[1].begin()).first;
              ASSERT_TRUE(differ == bytes[0].end()) << "byte " << differ - bytes[0].begin() << ": " << g.name << (bilinear ? " bilinear" : " nearest")
                                            << (mode == RasterCanvas::Mode::kColour ? " colour" : " coverage")
                                            << (flattened ? " flattened" : "") << " over " << kUnder[under]
                                            << (cover ? " covered" : "");
            }
}

}  // namespace
