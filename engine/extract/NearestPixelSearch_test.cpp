#include "engine/extract/NearestPixelSearch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <limits>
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

uint32 Random(std::mt19937& rng, uint32 n) { return std::uniform_int_distribution<uint32>(0, n - 1)(rng); }

// ---------------------------------------------------------------------------
// The whole search against the plain reading.

using Picture = TestSnapshot;

std::vector<std::array<int32, 3>> RandomTargets(std::mt19937& rng, const Picture& pic, uint32 n) {
  std::vector<std::array<int32, 3>> targets;
  for (uint32 i = 0; i < n; ++i) {
    std::array<int32, 3> t;
    if (Random(rng, 2) == 0) {
      // Near a pixel of the picture, often exactly on one.
      const uint8* p = &pic.pixels[size_t{Random(rng, pic.width * pic.height)} * 4];
      const int32 jitter = Random(rng, 2) == 0 ? 0 : 6;
      for (int c = 0; c < 3; ++c) {
        t[c] = std::clamp(static_cast<int32>(p[c + 1]) + static_cast<int32>(Random(rng, 2 * jitter + 1)) - jitter, 0, 255);
      }
    } else {
      for (int c = 0; c < 3; ++c) t[c] = static_cast<int32>(Random(rng, 256));
    }
    targets.push_back(t);
  }
  return targets;
}

// The search reading its own boxes, and taking those the histogram pass made
// (where it made any), against the plain reading.
void ExpectPlainAnswers(const BitmapData& bitmap, const std::vector<std::array<int32, 3>>& targets) {
  for (CodePath path : AvailableCodePaths()) {
    SCOPED_TRACE(CodePathName(path));
    std::vector<double> raw(kThemeBinCount);
    SnapshotBoxes made;
    BuildThemeHistogram(bitmap, path, raw.data(), &made);
    const SnapshotBoxes* const madeOrNone[] = {nullptr, &made};
    NearestPixelSearch search(path);
    for (const SnapshotBoxes* boxes : madeOrNone) {
      std::vector<SamplePoint> points;
      search.Find(bitmap, targets, points, boxes);
      ASSERT_EQ(points.size(), targets.size());
      for (size_t i = 0; i < targets.size(); ++i) {
        const SamplePoint want = plain::Nearest(bitmap, targets[i]);
        EXPECT_EQ(points[i].x, want.x) << "target " << i << " (" << targets[i][0] << ", " << targets[i][1] << ", "
                                       << targets[i][2] << ")" << (boxes != nullptr ? ", made boxes" : "");
        EXPECT_EQ(points[i].y, want.y) << "target " << i;
      }
    }
  }
}

void ExpectPlainAnswers(const Picture& pic, const std::vector<std::array<int32, 3>>& targets) {
  const ZebBitmapData bitmap(pic.pixels.data(), 4, pic.mask.empty() ? nullptr : pic.mask.data(), pic.maskStride,
                             pic.width, pic.height);
  ExpectPlainAnswers(bitmap, targets);
}

// Kinds of picture: smooth, where the boxes rule most blocks out; noise and
// translucent, where they do not; flat patches with repeated rows; smooth
// rows after noisy ones, where the boxes are looked at again; soft, smooth
// under a smooth alpha ramp, where the boxes of translucent blocks rule most
// out (masked: but for an ellipse, so the first rows are hidden).
enum Kind { kSmooth, kNoise, kTranslucent, kPatches, kNoiseThenSmooth, kSoft, kKinds };

Picture MakePicture(std::mt19937& rng, Kind kind, uint32 width, uint32 height, bool masked) {
  Picture pic(width, height);
  const uint32 palette[4] = {0xFFC8321Eu, 0xFF218054u, 0x801E50B4u, 0xFFE6C84Bu};
  for (uint32 y = 0; y < height; ++y) {
    for (uint32 x = 0; x < width; ++x) {
      uint32 argb = 0;
      const uint32 noise = Random(rng, 1u << 24);
      switch (kind) {
        case kSmooth:
          argb = 0xFF000000u | (x / 3 & 0xFF) << 16 | (y * 2 & 0xFF) << 8 | ((x + y) / 5 & 0xFF);
          break;
        case kNoise:
          argb = 0xFF000000u | noise;
          break;
        case kTranslucent:
          argb = (1 + Random(rng, 254)) << 24 | (x / 4 & 0xFF) << 16 | (noise & 0xFF00) | (y & 0xFF);
          if (Random(rng, 16) == 0) argb = Random(rng, 2) == 0 ? 0 : 0xFF000000u | noise;
          break;
        case kPatches:
          argb = palette[(x / 40 + y / 24 * 3) % 4];
          break;
        case kSoft:
          argb = (20 + (x + y) * 220 / (width + height)) << 24 | (x / 3 & 0xFF) << 16 | ((255 - y / 2) & 0xFF) << 8 |
                 ((x + 2 * y) / 6 & 0xFF);
          break;
        default:
          argb = y < height / 2 ? 0xFF000000u | noise : 0xFF000000u | (x & 0xFF) << 16 | (y & 0xFF) << 8 | 0x40;
          break;
      }
      pic.Set(x, y, argb);
    }
  }
  if (masked) {
    pic.maskStride = 1 + Random(rng, 3);
    pic.mask.assign(size_t{width} * height * pic.maskStride, 255);
    for (size_t i = 0; i < size_t{width} * height; ++i) {
      const double dx = (i % width + 0.5) / width * 2 - 1, dy = (i / width + 0.5) / height * 2.5 - 1.25;
      if (kind == kSoft ? dx * dx + dy * dy > 1 : Random(rng, 6) == 0) pic.mask[i * pic.maskStride] = 0;
    }
  }
  return pic;
}

TEST(NearestPixelSearchTest, MatchesPlainReadingOnManyPictures) {
  std::mt19937 rng(2024);
  // Widths around blocks (32), runs (512) and box steps (1024).
  const uint32 widths[] = {1, 5, 31, 33, 100, 511, 513, 1024, 1100, 1500, 2049};
  for (int kind = 0; kind < kKinds; ++kind) {
    for (uint32 width : widths) {
      const uint32 height = std::max(1u, std::min(60u, 40000 / width));
      for (bool masked : {false, true}) {
        SCOPED_TRACE("kind " + std::to_string(kind) + " width " + std::to_string(width) + (masked ? " masked" : ""));
        const Picture pic = MakePicture(rng, static_cast<Kind>(kind), width, height, masked);
        ExpectPlainAnswers(pic, RandomTargets(rng, pic, 6));
      }
    }
  }
}

TEST(NearestPixelSearchTest, MatchesPlainReadingOnSoftPictures) {
  // Targets near composited pixels, often exactly on one, where the
  // boxes of translucent blocks decide which blocks are decoded.
  std::mt19937 rng(31);
  const std::array<uint32, 2> sizes[] = {{700, 300}, {1100, 150}, {2049, 80}};
  for (const auto& size : sizes) {
    for (bool masked : {false, true}) {
      SCOPED_TRACE("size " + std::to_string(size[0]) + " x " + std::to_string(size[1]) + (masked ? " masked" : ""));
      const Picture pic = MakePicture(rng, kSoft, size[0], size[1], masked);
      const ZebBitmapData bitmap(pic.pixels.data(), 4, pic.mask.empty() ? nullptr : pic.mask.data(), pic.maskStride,
                                 pic.width, pic.height);
      std::vector<std::array<int32, 3>> targets;
      while (targets.size() < 8) {
        const uint32 p = bitmap.GetPixel(static_cast<int32>(Random(rng, pic.width)), static_cast<int32>(Random(rng, pic.height)));
        if ((p >> 24) == 0) continue;
        const int32 jitter = static_cast<int32>(Random(rng, 3) * 4);
        std::array<int32, 3> t;
        for (int c = 0; c < 3; ++c) {
          t[c] = std::clamp(static_cast<int32>(p >> (16 - 8 * c) & 0xFF) + static_cast<int32>(Random(rng, 2 * jitter + 1)) - jitter,
                            0, 255);
        }
        targets.push_back(t);
      }
      ExpectPlainAnswers(bitmap, targets);
    }
  }
}

// A picture of one colour but for the given pixels (x, y, argb).
Picture Filled(uint32 width, uint32 height, uint32 argb, const std::vector<std::array<uint32, 3>>& pixels) {
  Picture pic(width, height);
  for (uint32 y = 0; y < height; ++y) {
    for (uint32 x = 0; x < width; ++x) pic.Set(x, y, argb);
  }
  for (const auto& p : pixels) pic.Set(p[0], p[1], p[2]);
  return pic;
}

// The given pixels (x, y, argb), then a block (x0 .. x0 + 31, y) of white
// under alpha 240 but for black under alpha 240 at x: single precision
// composites that to 14, one below the exact integer form, so its box must
// reach below the block's least byte under its greatest alpha.
std::vector<std::array<uint32, 3>> WithRoundedBlock(std::vector<std::array<uint32, 3>> pixels, uint32 x0, uint32 y,
                                                    uint32 x) {
  for (uint32 i = x0; i < x0 + BlockBoxes::kBlock; ++i) pixels.push_back({i, y, i == x ? 0xF0000000u : 0xF0FFFFFFu});
  return pixels;
}

// The plain reading gives want for target (so the case says what it
// means), and the search gives the plain answers for it and for others.
void ExpectCraftedAnswer(const Picture& pic, const std::array<int32, 3>& target, SamplePoint want,
                         std::vector<std::array<int32, 3>> others) {
  const ZebBitmapData bitmap(pic.pixels.data(), 4, pic.mask.empty() ? nullptr : pic.mask.data(), 1, pic.width,
                             pic.height);
  const SamplePoint plain = plain::Nearest(bitmap, target);
  ASSERT_EQ(plain.x, want.x);
  ASSERT_EQ(plain.y, want.y);
  others.insert(others.begin(), target);
  ExpectPlainAnswers(pic, others);
}

TEST(NearestPixelSearchTest, CraftedAnswers) {
  // White everywhere, far from the black target; every case changes a few
  // pixels of a 1100 x 9 picture and states the answer.
  struct Case {
    const char* name;
    std::vector<std::array<uint32, 3>> pixels;  // x, y, argb
    std::array<int32, 3> target;
    SamplePoint want;
  };
  const Case cases[] = {
      {"white only: the first pixel", {}, {0, 0, 0}, {0, 0}},
      {"the very first pixel close enough", {{0, 0, 0xFF030201u}}, {0, 0, 0}, {0, 0}},
      {"the very last pixel exact", {{1099, 8, 0xFF000000u}}, {0, 0, 0}, {1099, 8}},
      {"first close enough, not the closest", {{700, 2, 0xFF020202u}, {900, 2, 0xFF000000u}}, {0, 0, 0}, {700, 2}},
      {"tie of closest: the first", {{1050, 7, 0xFF101010u}, {20, 8, 0xFF101010u}, {1090, 8, 0xFF101010u}},
       {0, 0, 0}, {1050, 7}},
      {"a translucent pixel composites away", {{40, 1, 0x01000000u}, {41, 1, 0xFF404040u}}, {0, 0, 0}, {41, 1}},
      {"a translucent pixel composites close", {{40, 1, 0xF0000000u}, {41, 1, 0xFF404040u}}, {15, 15, 15}, {40, 1}},
      {"transparent pixels do not count", {{3, 0, 0x00000000u}, {5, 3, 0xFF505050u}}, {0, 0, 0}, {5, 3}},
      {"past the first step", {{1030, 4, 0xFF000000u}}, {0, 0, 0}, {1030, 4}},
      // The rounded pixel is at 48, its block's exact box at 75.
      {"a translucent pixel rounded below its block's exact box", WithRoundedBlock({{100, 0, 0xFF120A0Au}}, 1024, 0, 1030),
       {10, 10, 10}, {1030, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectCraftedAnswer(Filled(1100, 9, 0xFFFFFFFFu, c.pixels), c.target, c.want, {{255, 255, 255}, {128, 128, 128}});
  }
}

TEST(NearestPixelSearchTest, MatchesPlainReadingOnTallPictures) {
  // Taller than the rows searched first in row order, so that the rest is
  // searched by block bounds where they pay.
  std::mt19937 rng(77);
  const std::array<uint32, 2> sizes[] = {{31, 900}, {100, 400}, {513, 120}, {1100, 80}, {2049, 72}};
  for (int kind = 0; kind < kKinds; ++kind) {
    for (const auto& size : sizes) {
      for (bool masked : {false, true}) {
        SCOPED_TRACE("kind " + std::to_string(kind) + " size " + std::to_string(size[0]) + " x " +
                     std::to_string(size[1]) + (masked ? " masked" : ""));
        const Picture pic = MakePicture(rng, static_cast<Kind>(kind), size[0], size[1], masked);
        ExpectPlainAnswers(pic, RandomTargets(rng, pic, 8));
      }
    }
  }
}

TEST(NearestPixelSearchTest, CraftedAnswersBelowTheFirstRows) {
  // A grey picture (squared distance 30000 from black, so that boxes rule
  // out every untouched block) of 100 x 200; every case changes a few
  // pixels, may mask some, and states the answer for a black target.
  struct Case {
    const char* name;
    std::vector<std::array<uint32, 3>> pixels;  // x, y, argb
    std::vector<std::array<uint32, 2>> masked;  // x, y
    SamplePoint want;
  };
  const Case cases[] = {
      {"nothing closer below the first rows", {{5, 5, 0xFF323232u}}, {}, {5, 5}},
      {"a tie between the first rows and below: the first rows", {{5, 10, 0xFF040404u}, {7, 150, 0xFF040404u}}, {},
       {5, 10}},
      // The grey (40, 40, 40) below the first rows makes the bounds pay for
      // that target, and the others are searched with it.
      {"a tie between the first rows and below, with another target found below",
       {{5, 10, 0xFF040404u}, {7, 150, 0xFF040404u}, {60, 160, 0xFF282828u}}, {}, {5, 10}},
      {"closer below the first rows: the first of a tie there",
       {{5, 10, 0xFF040404u}, {90, 150, 0xFF030303u}, {3, 180, 0xFF030303u}}, {}, {90, 150}},
      {"exactly 12 comes before a closer pixel", {{50, 100, 0xFF020202u}, {1, 120, 0xFF000000u}}, {}, {50, 100}},
      {"exactly 12 after a closer pixel above it", {{6, 95, 0xFF000000u}, {50, 110, 0xFF020202u}}, {}, {6, 95}},
      {"13 is not close enough: the closer later pixel", {{50, 100, 0xFF030200u}, {60, 190, 0xFF020200u}}, {},
       {60, 190}},
      {"ties at 13: the first in row order",
       {{50, 100, 0xFF030200u}, {10, 101, 0xFF000203u}, {60, 190, 0xFF020300u}}, {}, {50, 100}},
      {"ties in one row, in separate blocks: the leftmost",
       {{99, 70, 0xFF050000u}, {0, 71, 0xFF000500u}, {40, 70, 0xFF030400u}}, {}, {40, 70}},
      {"close enough after a closer pixel further down", {{10, 80, 0xFF030303u}, {5, 90, 0xFF020202u}, {6, 95, 0xFF000000u}},
       {}, {5, 90}},
      {"a masked pixel does not count", {{50, 100, 0xFF000000u}, {51, 100, 0xFF030303u}}, {{50, 100}}, {51, 100}},
      {"a translucent pixel composites close", {{20, 150, 0xF0000000u}, {30, 160, 0xFF202020u}}, {}, {20, 150}},
      {"the very last pixel exact", {{99, 199, 0xFF000000u}}, {}, {99, 199}},
      // The rounded pixel is at 588, its block's exact box at 675, the first
      // rows' pixel at 617.
      {"a translucent pixel rounded below its block's exact box",
       WithRoundedBlock({{5, 10, 0xFF0E0E0Fu}, {60, 160, 0xFF282828u}}, 32, 150, 40), {}, {40, 150}},
      {"the first pixel below the first rows exact", {{0, 64, 0xFF000000u}, {1, 64, 0xFF000000u}}, {}, {0, 64}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Picture pic = Filled(100, 200, 0xFF646464u, c.pixels);
    if (!c.masked.empty()) {
      pic.mask.assign(100 * 200, 255);
      for (const auto& m : c.masked) pic.mask[m[1] * 100 + m[0]] = 0;
    }
    ExpectCraftedAnswer(pic, {0, 0, 0}, c.want, {{1, 1, 1}, {100, 100, 100}, {40, 40, 40}});
  }
}

TEST(NearestPixelSearchTest, BestBeyondSixteenBitsImprovesBelowTheFirstRows) {
  // Black first rows, then greys: white is more than 65535 from every
  // pixel, so only saturated bounds can keep the closer rows below. The
  // grey target is found below the first rows and brings in the bounds.
  const uint32 w = 10, h = 1088;
  std::vector<uint8> bytes(size_t{w} * h * 4, 0);
  for (uint32 y = 0; y < h; ++y) {
    for (uint32 x = 0; x < w; ++x) {
      uint8* p = &bytes[(size_t{y} * w + x) * 4];
      p[0] = 255;
      if (y >= 64) p[1] = p[2] = p[3] = y < 80 ? 0x44 : 0x30;
    }
  }
  const ZebBitmapData bitmap(bytes.data(), 4, nullptr, 1, w, h);
  for (CodePath path : AvailableCodePaths()) {
    const char* const vector = CodePathName(path);
    std::vector<SamplePoint> points;
    NearestPixelSearch(path).Find(bitmap, {{255, 255, 255}, {0x44, 0x44, 0x44}}, points);
    EXPECT_EQ(points[0].x, 0u) << vector;
    EXPECT_EQ(points[0].y, 64u) << vector;
    EXPECT_EQ(points[1].y, 64u) << vector;
  }
}

TEST(NearestPixelSearchTest, NoUsablePixelGivesTheOrigin) {
  Picture pic(700, 3);
  for (uint32 y = 0; y < 3; ++y) {
    for (uint32 x = 0; x < 700; ++x) pic.Set(x, y, (x + y) % 2 == 0 ? 0x00FF0000u : 0xFF00FF00u);
  }
  // Everything opaque is masked.
  pic.mask.assign(700 * 3, 0);
  for (uint32 i = 0; i < 700 * 3; ++i) pic.mask[i] = ((i % 700) + i / 700) % 2 == 0 ? 255 : 0;
  const ZebBitmapData bitmap(pic.pixels.data(), 4, pic.mask.data(), 1, 700, 3);
  for (CodePath path : AvailableCodePaths()) {
    std::vector<SamplePoint> points;
    NearestPixelSearch(path).Find(bitmap, {{255, 0, 0}, {0, 255, 0}}, points);
    ASSERT_EQ(points.size(), 2u);
    for (const SamplePoint& p : points) {
      EXPECT_EQ(p.x, 0u);
      EXPECT_EQ(p.y, 0u);
    }
  }
}

// Any other bitmap is read through GetPixel, without boxes.
class Checkerboard final : public BitmapData {
 public:
  Checkerboard() : BitmapData(nullptr, 1030, 4) {}
  uint32 GetPixel(int32 x, int32 y) const override {
    if ((x + y) % 3 == 0) return 0;
    return 0x7F000000u | static_cast<uint32>(x % 256) << 16 | static_cast<uint32>(y * 40) << 8 | 0x33;
  }
};

TEST(NearestPixelSearchTest, OtherBitmapsMatchPlainReading) {
  const Checkerboard bitmap;
  ExpectPlainAnswers(bitmap, {{10, 120, 0x33}, {255, 255, 255}, {3, 0, 0}, {200, 41, 50}});
}

}  // namespace
}  // namespace tintoro
