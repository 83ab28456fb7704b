#include "engine/extract/BlockBoxes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/extract/CodePath.h"
#include "engine/extract/ZebBitmapData.h"

namespace tintoro {
namespace {

uint32 Random(std::mt19937& rng, uint32 n) { return std::uniform_int_distribution<uint32>(0, n - 1)(rng); }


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
    ReadBlockBoxes(run.data(), n * BlockBoxes::kBlock, CodePath::kPortable, portable);
    if (__builtin_cpu_supports("avx2")) {
      ReadBlockBoxes(run.data(), n * BlockBoxes::kBlock, CodePath::kAvx2, vector);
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
        ReadBlockBoxes(run.data(), count, CodePath::kPortable, portable, maskBytes, stride);
        if (__builtin_cpu_supports("avx2")) {
          ReadBlockBoxes(run.data(), count, CodePath::kAvx2, vector, maskBytes, stride);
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
    for (CodePath path : AvailableCodePaths()) {
      SCOPED_TRACE(CodePathName(path));
      ASSERT_EQ(BoxesMayImprove(boxes, t, best, path), want) << "best " << best;
      // The bounds themselves: the squared gap sums, saturated.
      uint16 bounds[BlockBoxes::kBlocks];
      BoxBounds(boxes, t, path, bounds);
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
      const RunBox run = BoxOfRun(boxes, path);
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
    }
  }
}

}  // namespace
}  // namespace tintoro
