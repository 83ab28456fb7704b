#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/extract/BlockBoxes.h"
#include "engine/extract/ExtractionSteps.h"
#include "engine/extract/PixelRun.h"
#include "engine/extract/ThemeBins.h"
#include "engine/extract/ZebBitmapData.h"

namespace tintoro {
namespace {

uint32 Random(std::mt19937& rng, uint32 n) { return std::uniform_int_distribution<uint32>(0, n - 1)(rng); }

// Runs body with the AVX2 code (where the processor has it) and with the
// portable code.
template <class Body>
void BothPaths(Body body) {
  const bool saved = ExtractorVectorCode();
  for (bool vector : {true, false}) {
    SetExtractorVectorCode(vector);
    SCOPED_TRACE(vector ? "vector" : "portable");
    body(ExtractorVectorCode());
  }
  SetExtractorVectorCode(saved);
}

// The plain reading: the first pixel in row order at squared distance 12 or
// less, else the first closest; (0, 0) without a usable pixel.
SamplePoint PlainNearest(const BitmapData& bitmap, const std::array<int32, 3>& t) {
  int32 best = std::numeric_limits<int32>::max();
  SamplePoint point{0, 0};
  for (uint32 y = 0; y < bitmap.GetHeight(); ++y) {
    for (uint32 x = 0; x < bitmap.GetWidth(); ++x) {
      const uint32 p = bitmap.GetPixel(static_cast<int32>(x), static_cast<int32>(y));
      if ((p >> 24) == 0) continue;
      const int32 dr = static_cast<int32>((p >> 16) & 0xFF) - t[0];
      const int32 dg = static_cast<int32>((p >> 8) & 0xFF) - t[1];
      const int32 db = static_cast<int32>(p & 0xFF) - t[2];
      const int32 d = dr * dr + dg * dg + db * db;
      if (d < best) {
        best = d;
        point = {x, y};
        if (d <= 12) return point;
      }
    }
  }
  return point;
}

// ---------------------------------------------------------------------------
// Block boxes against the pixels they bound.

// A run of packed pixels of one kind, exactly count pixels long (so that a
// read past the end shows under the address sanitizer).
std::vector<uint8> MakeRun(std::mt19937& rng, uint32 count, int kind) {
  std::vector<uint8> run(size_t{count} * 4);
  const uint32 base = Random(rng, 256);
  for (uint32 i = 0; i < count; ++i) {
    uint8* p = &run[size_t{i} * 4];
    switch (kind) {
      case 0:  // opaque noise
        p[0] = 255;
        for (int c = 1; c < 4; ++c) p[c] = static_cast<uint8>(Random(rng, 256));
        break;
      case 1:  // opaque, smooth
        p[0] = 255;
        for (int c = 1; c < 4; ++c) p[c] = static_cast<uint8>((base + i / (c + 2)) & 0xFF);
        break;
      case 2:  // bright under any alpha, where rounding takes white to 254
        p[0] = static_cast<uint8>(1 + Random(rng, 255));
        for (int c = 1; c < 4; ++c) p[c] = static_cast<uint8>(i / 32 % 2 == 0 ? 255 : 200 + Random(rng, 56));
        break;
      default:  // any alpha, whole blocks of 0, 255 or one odd pixel
        const uint32 block = i / BlockBoxes::kBlock;
        const uint32 mode = (block * 7 + base) % 4;
        p[0] = mode == 0 ? 0 : mode == 1 ? 255 : mode == 2 ? static_cast<uint8>(Random(rng, 256)) : (i % 5 == 0 ? 128 : 255);
        for (int c = 1; c < 4; ++c) p[c] = static_cast<uint8>(Random(rng, 256));
        break;
    }
  }
  return run;
}

// What the boxes of translucent blocks rely on, for every alpha and channel:
// compositing gives the exact integer form 255 - ceil((255 - c) * A / 255) or
// one less, and rises with the channel.
TEST(BlockBoxesTest, CompositingIsTheIntegerFormOrOneBelowAndRisesWithTheChannel) {
  for (int alpha = 1; alpha < 256; ++alpha) {
    for (int c = 0; c < 256; ++c) {
      const int v = ZebBitmapData::Composite(static_cast<uint8>(alpha), static_cast<uint8>(c));
      const int x = (255 - c) * alpha;
      const int exact = 255 - (x / 255 + (x % 255 != 0 ? 1 : 0));
      ASSERT_GE(v, c - 1) << "alpha " << alpha << " channel " << c;
      ASSERT_LE(v, exact) << "alpha " << alpha << " channel " << c;
      ASSERT_GE(v, exact - 1) << "alpha " << alpha << " channel " << c;
      if (c > 0) {
        ASSERT_GE(v, ZebBitmapData::Composite(static_cast<uint8>(alpha), static_cast<uint8>(c - 1)));
      }
    }
  }
}

// A block of 32 pixels whose usable ones span the alpha range amin .. amax
// (1..255) and, per channel, cmin .. cmax, each extreme taken by some pixel;
// a transparent pixel with bytes outside those ranges where asked.
struct BlockRanges {
  uint8 amin, amax;
  std::array<uint8, 3> cmin, cmax;
  bool transparent;
};

void WriteBlock(std::mt19937& rng, const BlockRanges& r, uint8* p) {
  for (uint32 i = 0; i < BlockBoxes::kBlock; ++i, p += 4) {
    // The first four pixels take the corners of the ranges.
    p[0] = i < 4 ? (i % 2 == 0 ? r.amin : r.amax) : static_cast<uint8>(r.amin + Random(rng, r.amax - r.amin + 1u));
    for (int c = 0; c < 3; ++c) {
      p[c + 1] = i < 4 ? (i / 2 == 0 ? r.cmin[c] : r.cmax[c])
                       : static_cast<uint8>(r.cmin[c] + Random(rng, r.cmax[c] - r.cmin[c] + 1u));
    }
    if (r.transparent && i == BlockBoxes::kBlock - 1) {
      p[0] = 0;
      for (int c = 0; c < 3; ++c) p[c + 1] = static_cast<uint8>(c == 1 ? 255 : 0);
    }
  }
}

TEST(BlockBoxesTest, TranslucentBoxesHoldTheirAlphaAndChannelRanges) {
  std::mt19937 rng(5);
  std::vector<BlockRanges> blocks;
  // Every alpha with every channel as least and as greatest byte.
  for (int a = 1; a < 256; ++a) {
    for (int c = 0; c < 256; ++c) {
      const uint8 ua = static_cast<uint8>(a), uc = static_cast<uint8>(c);
      blocks.push_back({ua, ua, {uc, 0, uc}, {uc, uc, 255}, false});
    }
  }
  // Every pair of alphas, with channel extremes often at 0 or 255, with and
  // without transparent pixels, opaque ones among them where amax is 255.
  const auto channel = [&] { return static_cast<uint8>(Random(rng, 4) == 0 ? 255 * Random(rng, 2) : Random(rng, 256)); };
  for (int amin = 1; amin < 256; ++amin) {
    for (int amax = amin; amax < 256; ++amax) {
      BlockRanges r{static_cast<uint8>(amin), static_cast<uint8>(amax), {}, {}, Random(rng, 3) == 0};
      for (int c = 0; c < 3; ++c) {
        const uint8 u = channel(), v = channel();
        r.cmin[c] = std::min(u, v);
        r.cmax[c] = std::max(u, v);
      }
      blocks.push_back(r);
    }
  }
  // Runs of 32, 31, 9, 8 and 1 blocks: vector code takes eight at a time.
  const uint32 runBlocks[] = {32, 31, 9, 8, 1};
  for (size_t first = 0, k = 0; first < blocks.size(); first += runBlocks[k % 5], ++k) {
    const uint32 n = static_cast<uint32>(std::min<size_t>(runBlocks[k % 5], blocks.size() - first));
    std::vector<uint8> run(size_t{n} * BlockBoxes::kBlock * 4);
    for (uint32 b = 0; b < n; ++b) WriteBlock(rng, blocks[first + b], &run[size_t{b} * BlockBoxes::kBlock * 4]);
    BlockBoxes portable{}, vector{};
    ReadBlockBoxes(run.data(), n * BlockBoxes::kBlock, false, portable);
    if (__builtin_cpu_supports("avx2")) {
      ReadBlockBoxes(run.data(), n * BlockBoxes::kBlock, true, vector);
      for (int c = 0; c < 3; ++c) {
        ASSERT_TRUE(std::equal(vector.low[c], vector.low[c] + n, portable.low[c])) << "run " << k;
        ASSERT_TRUE(std::equal(vector.high[c], vector.high[c] + n, portable.high[c])) << "run " << k;
      }
      ASSERT_TRUE(std::equal(vector.unusable, vector.unusable + n, portable.unusable)) << "run " << k;
    }
    for (uint32 b = 0; b < n; ++b) {
      const BlockRanges& r = blocks[first + b];
      ASSERT_EQ(portable.unusable[b], 0);
      for (int c = 0; c < 3; ++c) {
        // Compositing rises with the channel: the extremes of each alpha
        // bound all the others.
        int least = 255, most = 0;
        for (int a = r.amin; a <= r.amax; ++a) {
          least = std::min<int>(least, ZebBitmapData::Composite(static_cast<uint8>(a), r.cmin[c]));
          most = std::max<int>(most, ZebBitmapData::Composite(static_cast<uint8>(a), r.cmax[c]));
        }
        SCOPED_TRACE("alpha " + std::to_string(r.amin) + ".." + std::to_string(r.amax) + " channel " +
                     std::to_string(r.cmin[c]) + ".." + std::to_string(r.cmax[c]) +
                     (r.transparent ? " with a transparent pixel" : ""));
        ASSERT_LE(portable.low[c][b], least);
        ASSERT_GE(portable.high[c][b], most);
        // Narrow: one wider at most on either side (transparent pixels do
        // not count).
        ASSERT_GE(portable.low[c][b] + 1, least);
        ASSERT_LE(portable.high[c][b], most + 1);
      }
    }
  }
}

// A mask of count pixels at the given stride, exactly as long as it must
// be: by block, wholly hidden, hidden but for one pixel, half hidden at
// random, visible.
std::vector<uint8> MakeMask(std::mt19937& rng, uint32 count, uint32 stride) {
  std::vector<uint8> mask(size_t{count - 1} * stride + 1, 0x5A);
  const uint32 base = Random(rng, 4);
  for (uint32 first = 0; first < count; first += BlockBoxes::kBlock) {
    const uint32 mode = (first / BlockBoxes::kBlock + base) % 4;
    const uint32 seen = first + Random(rng, BlockBoxes::kBlock);
    for (uint32 i = first; i < std::min(count, first + BlockBoxes::kBlock); ++i) {
      const bool visible = mode == 3 || (mode == 2 && Random(rng, 2) == 0) || (mode == 1 && i == seen);
      mask[size_t{i} * stride] = visible ? static_cast<uint8>(1 + Random(rng, 255)) : 0;
    }
  }
  return mask;
}

// Exact where every pixel is opaque or transparent and none is masked.
TEST(BlockBoxesTest, BoxesHoldEveryUsablePixelAndAreExactWhereOpaque) {
  std::mt19937 rng(7);
  const uint32 counts[] = {1, 2, 31, 32, 33, 255, 256, 257, 500, 511, 512, 513, 1000, 1023, 1024};
  for (uint32 count : counts) {
    for (int kind = 0; kind < 4; ++kind) {
      // Rounds 4 to 7 are masked, at strides 1, 2, 3, 1.
      for (int round = 0; round < 8; ++round) {
        const uint32 stride = round < 4 ? 0 : 1 + (round - 4) % 3;
        SCOPED_TRACE("count " + std::to_string(count) + " kind " + std::to_string(kind) + " mask stride " +
                     std::to_string(stride));
        const std::vector<uint8> run = MakeRun(rng, count, kind);
        const std::vector<uint8> mask = stride == 0 ? std::vector<uint8>() : MakeMask(rng, count, stride);
        const uint8* maskBytes = mask.empty() ? nullptr : mask.data();
        const ZebBitmapData bitmap(run.data(), 4, maskBytes, stride, count, 1);
        BlockBoxes vector{}, portable{};
        ReadBlockBoxes(run.data(), count, false, portable, maskBytes, stride);
        if (__builtin_cpu_supports("avx2")) {
          ReadBlockBoxes(run.data(), count, true, vector, maskBytes, stride);
          for (int c = 0; c < 3; ++c) {
            ASSERT_TRUE(std::equal(vector.low[c], vector.low[c] + 32, portable.low[c]));
            ASSERT_TRUE(std::equal(vector.high[c], vector.high[c] + 32, portable.high[c]));
          }
          ASSERT_TRUE(std::equal(vector.unusable, vector.unusable + 32, portable.unusable));
        }
        for (uint32 b = 0; b < BlockBoxes::kBlocks; ++b) {
          bool usable = false, opaque = true, hidden = true, shown = true;
          uint8 low[3] = {255, 255, 255}, high[3] = {0, 0, 0};
          for (uint32 i = b * 32; i < std::min(count, b * 32 + 32); ++i) {
            const uint32 p = bitmap.GetPixel(static_cast<int32>(i), 0);
            opaque = opaque && (run[size_t{i} * 4] == 255 || run[size_t{i} * 4] == 0);
            const bool visible = mask.empty() || mask[size_t{i} * stride] != 0;
            hidden = hidden && !visible;
            shown = shown && visible;
            if ((p >> 24) == 0) continue;
            usable = true;
            for (int c = 0; c < 3; ++c) {
              const uint8 v = static_cast<uint8>(p >> (16 - 8 * c));
              ASSERT_GE(v, portable.low[c][b]);
              ASSERT_LE(v, portable.high[c][b]);
              low[c] = std::min(low[c], v);
              high[c] = std::max(high[c], v);
            }
          }
          // Unusable where nothing is usable but for visible transparent
          // pixels among hidden ones, which may leave the block usable.
          if (usable || shown || hidden) {
            ASSERT_EQ(portable.unusable[b], usable ? 0 : 0xFF) << "block " << b;
          }
          if (usable && opaque && shown) {
            for (int c = 0; c < 3; ++c) {
              EXPECT_EQ(portable.low[c][b], low[c]);
              EXPECT_EQ(portable.high[c][b], high[c]);
            }
          }
        }
      }
    }
  }
}

// The plain reading of BoxesMayImprove.
uint32 PlainMayImprove(const BlockBoxes& boxes, const std::array<int32, 3>& t, int32 best) {
  uint32 bits = 0;
  for (uint32 b = 0; b < BlockBoxes::kBlocks; ++b) {
    int32 d = 0;
    for (int c = 0; c < 3; ++c) {
      const int32 gap = t[c] < boxes.low[c][b] ? boxes.low[c][b] - t[c] : t[c] > boxes.high[c][b] ? t[c] - boxes.high[c][b] : 0;
      d += gap * gap;
    }
    if (boxes.unusable[b] == 0 && d < best) bits |= uint32{1} << b;
  }
  return bits;
}

TEST(BlockBoxesTest, MayImproveBoundsAndRunBoxMatchThePlainReading) {
  std::mt19937 rng(11);
  // Bests around squares (where the channel limit changes), at the 16-bit
  // edge and beyond it.
  const int32 bests[] = {1, 13, 16, 17, 100, 101, 1000, 16129, 16130, 65025, 65026, 65535, 65536, 65537, 195075,
                         std::numeric_limits<int32>::max()};
  for (int round = 0; round < 3000; ++round) {
    BlockBoxes boxes{};
    const uint32 spread = 1 + Random(rng, 256);
    for (uint32 b = 0; b < BlockBoxes::kBlocks; ++b) {
      for (int c = 0; c < 3; ++c) {
        const uint32 a = Random(rng, 256), w = Random(rng, spread);
        boxes.low[c][b] = static_cast<uint8>(a);
        boxes.high[c][b] = static_cast<uint8>(std::min(255u, a + w));
      }
      boxes.unusable[b] = Random(rng, 8) == 0 ? 0xFF : 0;
    }
    std::array<int32, 3> t;
    for (int c = 0; c < 3; ++c) {
      // Often right at a box edge.
      const uint32 b = Random(rng, 32);
      t[c] = Random(rng, 3) == 0 ? boxes.low[c][b] : Random(rng, 3) == 0 ? boxes.high[c][b] : static_cast<int32>(Random(rng, 256));
    }
    const int32 best = round % 2 == 0 ? bests[Random(rng, std::size(bests))] : static_cast<int32>(1 + Random(rng, 70000));
    const uint32 want = PlainMayImprove(boxes, t, best);
    ASSERT_EQ(BoxesMayImprove(boxes, t, best, false), want) << "best " << best;
    if (__builtin_cpu_supports("avx2")) {
      ASSERT_EQ(BoxesMayImprove(boxes, t, best, true), want) << "best " << best;
    }
    // The bounds themselves: the squared gap sums, saturated.
    BothPaths([&](bool vector) {
      uint16 bounds[BlockBoxes::kBlocks];
      BoxBounds(boxes, t, vector, bounds);
      for (uint32 b = 0; b < BlockBoxes::kBlocks; ++b) {
        int32 d = 0;
        for (int c = 0; c < 3; ++c) {
          const int32 gap = std::max({boxes.low[c][b] - t[c], t[c] - boxes.high[c][b], 0});
          d += gap * gap;
        }
        const uint16 plain = boxes.unusable[b] != 0 ? kNoBound : static_cast<uint16>(std::min(d, 0xFFFE));
        ASSERT_EQ(bounds[b], plain) << "block " << b;
      }
      // The run's box: over the usable blocks only.
      const RunBox run = BoxOfRun(boxes, vector);
      for (int c = 0; c < 3; ++c) {
        uint8 low = 255, high = 0;
        for (uint32 b = 0; b < BlockBoxes::kBlocks; ++b) {
          if (boxes.unusable[b] != 0) continue;
          low = std::min(low, boxes.low[c][b]);
          high = std::max(high, boxes.high[c][b]);
        }
        ASSERT_EQ(run.low[c], low) << "channel " << c;
        ASSERT_EQ(run.high[c], high) << "channel " << c;
      }
    });
  }
}

// ---------------------------------------------------------------------------
// The whole search against the plain reading.

struct Picture {
  uint32 width, height;
  std::vector<uint8> pixels;
  std::vector<uint8> mask;  // empty: none
  uint32 maskStride = 1;

  Picture(uint32 w, uint32 h) : width(w), height(h), pixels(size_t{w} * h * 4) {}
  uint8* At(uint32 x, uint32 y) { return &pixels[(size_t{y} * width + x) * 4]; }
  void Set(uint32 x, uint32 y, uint32 argb) {
    uint8* p = At(x, y);
    for (int k = 0; k < 4; ++k) p[k] = static_cast<uint8>(argb >> (24 - 8 * k));
  }
};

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
  BothPaths([&](bool) {
    std::vector<double> raw(kThemeBinCount);
    SnapshotBoxes made;
    BuildThemeHistogram(bitmap, raw.data(), &made);
    const SnapshotBoxes* const madeOrNone[] = {nullptr, &made};
    for (const SnapshotBoxes* boxes : madeOrNone) {
      std::vector<SamplePoint> points;
      FindNearestPixels(bitmap, targets, points, boxes);
      ASSERT_EQ(points.size(), targets.size());
      for (size_t i = 0; i < targets.size(); ++i) {
        const SamplePoint want = PlainNearest(bitmap, targets[i]);
        EXPECT_EQ(points[i].x, want.x) << "target " << i << " (" << targets[i][0] << ", " << targets[i][1] << ", "
                                       << targets[i][2] << ")" << (boxes != nullptr ? ", made boxes" : "");
        EXPECT_EQ(points[i].y, want.y) << "target " << i;
      }
    }
  });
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
  const SamplePoint plain = PlainNearest(bitmap, target);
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
  const bool saved = ExtractorVectorCode();
  for (bool vector : {true, false}) {
    SetExtractorVectorCode(vector);
    std::vector<SamplePoint> points;
    FindNearestPixels(bitmap, {{255, 255, 255}, {0x44, 0x44, 0x44}}, points);
    EXPECT_EQ(points[0].x, 0u) << vector;
    EXPECT_EQ(points[0].y, 64u) << vector;
    EXPECT_EQ(points[1].y, 64u) << vector;
  }
  SetExtractorVectorCode(saved);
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
  BothPaths([&](bool) {
    std::vector<SamplePoint> points;
    FindNearestPixels(bitmap, {{255, 0, 0}, {0, 255, 0}}, points);
    ASSERT_EQ(points.size(), 2u);
    for (const SamplePoint& p : points) {
      EXPECT_EQ(p.x, 0u);
      EXPECT_EQ(p.y, 0u);
    }
  });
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
