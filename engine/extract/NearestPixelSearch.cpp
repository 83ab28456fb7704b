#include <immintrin.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/extract/BlockBoxes.h"
#include "engine/extract/ExtractionSteps.h"
#include "engine/extract/PixelRun.h"
#include "engine/extract/ZebBitmapData.h"

namespace tintoro {
namespace {

constexpr int32 kNone = std::numeric_limits<int32>::max();
constexpr int32 kCloseEnough = 12;
// Run minima are computed in 16 bits: distances saturate at kSaturated, and
// kEmpty says that the run has no usable pixel.
constexpr int32 kSaturated = 0xFFFE;
constexpr int32 kEmpty = 0xFFFF;
// Pixels per pass step: one set of block boxes.
constexpr uint32 kRun = BlockBoxes::kBlock * BlockBoxes::kBlocks;

int32 SquaredDistance(const PixelRun& run, uint32 i, const std::array<int32, 3>& t) {
  const int32 dr = run.red[i] - t[0];
  const int32 dg = run.green[i] - t[1];
  const int32 db = run.blue[i] - t[2];
  return dr * dr + dg * dg + db * db;
}

// min(least squared distance of a usable pixel, kSaturated), or kEmpty.
int32 RunMinimumPortable(const PixelRun& run, uint32 begin, uint32 end, const std::array<int32, 3>& t) {
  int32 least = kEmpty;
  for (uint32 i = begin; i < end; ++i) {
    const int32 d = run.unusable[i] != 0 ? kEmpty : std::min(SquaredDistance(run, i, t), kSaturated);
    least = std::min(least, d);
  }
  return least;
}

__attribute__((target("avx2"))) inline __m256i Widen(const uint8* p) {
  return _mm256_cvtepu8_epi16(_mm_load_si128(reinterpret_cast<const __m128i*>(p)));
}

__attribute__((target("avx2"))) inline __m256i Load32(const uint8* p) {
  return _mm256_load_si256(reinterpret_cast<const __m256i*>(p));
}

// |a - b| per byte.
__attribute__((target("avx2"))) inline __m256i ByteDistance(__m256i a, __m256i b) {
  return _mm256_or_si256(_mm256_subs_epu8(a, b), _mm256_subs_epu8(b, a));
}

__attribute__((target("avx2"))) int32 RunMinimumAvx2(const PixelRun& run, uint32 begin, uint32 end,
                                                     const std::array<int32, 3>& t) {
  const __m256i tr = _mm256_set1_epi16(static_cast<int16>(t[0]));
  const __m256i tg = _mm256_set1_epi16(static_cast<int16>(t[1]));
  const __m256i tb = _mm256_set1_epi16(static_cast<int16>(t[2]));
  const __m256i saturated = _mm256_set1_epi16(static_cast<int16>(kSaturated));
  __m256i least = _mm256_set1_epi16(-1);
  for (uint32 i = begin; i < end; i += 16) {
    // Each difference is within +-255, so its square fits 16 unsigned bits.
    const __m256i dr = _mm256_sub_epi16(Widen(run.red + i), tr);
    const __m256i dg = _mm256_sub_epi16(Widen(run.green + i), tg);
    const __m256i db = _mm256_sub_epi16(Widen(run.blue + i), tb);
    __m256i d = _mm256_adds_epu16(_mm256_mullo_epi16(dr, dr), _mm256_mullo_epi16(dg, dg));
    d = _mm256_min_epu16(_mm256_adds_epu16(d, _mm256_mullo_epi16(db, db)), saturated);
    const __m256i unusable = _mm256_cvtepi8_epi16(_mm_load_si128(reinterpret_cast<const __m128i*>(run.unusable + i)));
    least = _mm256_min_epu16(least, _mm256_or_si256(d, unusable));
  }
  const __m128i half = _mm_min_epu16(_mm256_castsi256_si128(least), _mm256_extracti128_si256(least, 1));
  return _mm_cvtsi128_si32(_mm_minpos_epu16(half)) & 0xFFFF;
}

// One bit per 32-pixel block of the run: set where some usable pixel has
// every channel within limit of the target. A cheap test in bytes before
// the exact distances.
__attribute__((target("avx2"))) uint32 BlocksWithinAvx2(const PixelRun& run, const std::array<int32, 3>& t,
                                                       int32 limit) {
  const __m256i tr = _mm256_set1_epi8(static_cast<char>(t[0]));
  const __m256i tg = _mm256_set1_epi8(static_cast<char>(t[1]));
  const __m256i tb = _mm256_set1_epi8(static_cast<char>(t[2]));
  const __m256i lim = _mm256_set1_epi8(static_cast<char>(limit));
  uint32 blocks = 0;
  for (uint32 i = 0; i < run.padded; i += 32) {
    __m256i m = _mm256_max_epu8(ByteDistance(Load32(run.red + i), tr), ByteDistance(Load32(run.green + i), tg));
    m = _mm256_max_epu8(m, ByteDistance(Load32(run.blue + i), tb));
    m = _mm256_or_si256(m, Load32(run.unusable + i));
    const bool any = _mm256_movemask_epi8(_mm256_cmpeq_epi8(_mm256_max_epu8(m, lim), lim)) != 0;
    blocks |= uint32{any} << (i / 32);
  }
  return blocks;
}

// Whether a pixel inside the box can be closer to t than best.
bool BoxMayImprove(const PixelRun& run, const std::array<int32, 3>& t, int32 best) {
  int32 d = 0;
  for (int c = 0; c < 3; ++c) {
    const int32 gap = t[c] < run.low[c] ? run.low[c] - t[c] : t[c] > run.high[c] ? t[c] - run.high[c] : 0;
    d += gap * gap;
  }
  return d < best;
}

// The largest channel difference a pixel closer than best can have.
int32 ChannelLimit(int32 best) {
  if (best > 255 * 255) return 255;
  int32 limit = static_cast<int32>(std::sqrt(static_cast<double>(best)));
  while (limit * limit >= best) --limit;
  return limit;
}

struct Search {
  std::array<int32, 3> target;
  int32 best = kNone;
  int32 limit = 255;  // ChannelLimit(best) while not done
  SamplePoint point{0, 0};
  bool done = false;
  uint32 hopeful = 0;  // blocks of the current step that may hold a closer pixel
};

// Walks the run in order as the plain search does, from a run whose
// saturated minimum says it may hold a better pixel.
void WalkRun(const PixelRun& run, uint32 begin, uint32 end, uint32 x, uint32 y, Search& s) {
  for (uint32 i = begin; i < std::min(end, run.count); ++i) {
    if (run.unusable[i] != 0) continue;
    const int32 d = SquaredDistance(run, i, s.target);
    if (d < s.best) {
      s.best = d;
      s.point = {x + i, y};
      if (d <= kCloseEnough) {
        s.done = true;
        return;
      }
      s.limit = ChannelLimit(d);
    }
  }
}

// Looks for pixels of the run better than the best so far, in row order;
// vector code only walks the 32-pixel blocks that can hold one, among the
// fresh ones (bit per block).
void Scan(const PixelRun& run, uint32 x, uint32 y, bool vector, uint32 fresh, Search& s) {
  uint32 blocks = vector ? BlocksWithinAvx2(run, s.target, s.limit) & fresh : 1;
  const uint32 blockSize = vector ? 32 : run.padded;
  while (blocks != 0 && !s.done) {
    const uint32 begin = static_cast<uint32>(__builtin_ctz(blocks)) * blockSize;
    blocks &= blocks - 1;
    const uint32 end = begin + blockSize;
    const int32 least = vector ? RunMinimumAvx2(run, begin, end, s.target)
                               : RunMinimumPortable(run, begin, end, s.target);
    // A saturated minimum may still hide a pixel better than a best that is
    // itself beyond the saturation.
    if (least != kEmpty && (least < s.best || (least == kSaturated && s.best > kSaturated))) {
      WalkRun(run, begin, end, x, y, s);
    }
  }
}

// Block boxes, read straight from a snapshot's bytes, where they pay: where
// two steps in a row at some x had boxes that ruled out less than half of
// the blocks (noise, translucent pictures: decoding the rest costs more
// than the boxes save), only every 16th row reads them there. Every x starts
// so, as the first pixels seen leave every box hopeful.
class BlockBoxTrials {
 public:
  BlockBoxTrials(const BitmapData& bitmap, uint32 width) : misses_(width / kRun + 1, 2) {
    const auto* zeb = dynamic_cast<const ZebBitmapData*>(&bitmap);
    if (zeb != nullptr && zeb->GetBytesPerPixel() == 4) pixels_ = zeb->GetPixels();
  }

  // The packed pixels of the step at (x, y) where its boxes are worth
  // reading, else null.
  const uint8* PixelsToBox(uint32 x, uint32 y, uint32 width) const {
    if (pixels_ == nullptr || (misses_[x / kRun] >= 2 && y % 16 != 0)) return nullptr;
    return pixels_ + (uint64{y} * width + x) * 4;
  }

  void Note(uint32 x, uint32 all, uint32 hopeful) {
    uint8& misses = misses_[x / kRun];
    const bool paid = 2 * __builtin_popcount(all & ~hopeful) >= __builtin_popcount(all);
    misses = paid ? 0 : static_cast<uint8>(std::min(misses + 1, 2));
  }

 private:
  const uint8* pixels_ = nullptr;
  std::vector<uint8> misses_;
};

}  // namespace

void FindNearestPixels(const BitmapData& bitmap, const std::vector<std::array<int32, 3>>& targets,
                       std::vector<SamplePoint>& points) {
  // Equal targets have equal answers: search each distinct one once.
  std::vector<Search> searches;
  std::vector<std::size_t> searchOf(targets.size());
  for (std::size_t i = 0; i < targets.size(); ++i) {
    std::size_t s = 0;
    while (s < searches.size() && searches[s].target != targets[i]) ++s;
    if (s == searches.size()) searches.push_back(Search{targets[i]});
    searchOf[i] = s;
  }

  const bool vector = ExtractorVectorCode();
  const PixelRunReader reader(bitmap);
  const uint32 width = static_cast<uint32>(bitmap.GetWidth());
  const uint32 height = static_cast<uint32>(bitmap.GetHeight());
  PixelRun run;
  BlockBoxes boxes;
  BlockBoxTrials trials(bitmap, width);
  std::size_t open = searches.size();
  RowRepeats repeats(reader, width);
  for (uint32 y = 0; y < height && open > 0; ++y) {
    for (uint32 x = 0; x < width && open > 0; x += kRun) {
      const uint32 count = std::min(kRun, width - x);
      const uint32 all = RowRepeats::AllBlocks(count);
      uint32 hopeful = all;
      for (Search& s : searches) s.hopeful = all;
      // Pictures are mostly smooth: a block's colour box often rules it
      // out before it is decoded.
      if (const uint8* pixels = trials.PixelsToBox(x, y, width)) {
        ReadBlockBoxes(pixels, count, vector, boxes);
        hopeful = 0;
        for (Search& s : searches) {
          s.hopeful = s.done ? 0 : BoxesMayImprove(boxes, s.target, s.best, vector);
          hopeful |= s.hopeful;
        }
        trials.Note(x, all, hopeful);
      }
      // A block equal to the one above holds no pixel closer than the ones
      // already seen there (flat areas, repeated rows).
      if (hopeful != 0) hopeful &= ~repeats.SameAsAbove(x, y, count);
      // Only spans of hopeful blocks are decoded, at most a run at a time;
      // short gaps are decoded with them, as a read has its own cost.
      for (uint32 left = hopeful; left != 0 && open > 0;) {
        const uint32 first = static_cast<uint32>(__builtin_ctz(left));
        const uint32 most = std::min(first + PixelRun::kSize / BlockBoxes::kBlock, BlockBoxes::kBlocks);
        uint32 end = first + 1;
        while (end < most) {
          const uint32 next = left >> end & 0xF;
          if (next == 0) break;
          end = std::min(end + static_cast<uint32>(__builtin_ctz(next)) + 1, most);
        }
        const uint32 length = end - first;
        const uint32 span = ((uint32{1} << length) - 1) << first;
        left &= ~span;
        const uint32 begin = first * BlockBoxes::kBlock;
        reader.Read(x + begin, y, std::min(length * BlockBoxes::kBlock, count - begin), run);
        if (!run.usable) continue;
        // Rows of pictures are mostly smooth: a run's colour box often rules
        // the whole run out.
        for (Search& s : searches) {
          const uint32 blocks = (s.hopeful & span) >> first;
          if (s.done || blocks == 0 || !BoxMayImprove(run, s.target, s.best)) continue;
          Scan(run, x + begin, y, vector, blocks, s);
          if (s.done) --open;
        }
      }
    }
  }
  points.clear();
  for (std::size_t i = 0; i < targets.size(); ++i) points.push_back(searches[searchOf[i]].point);
}

}  // namespace tintoro
