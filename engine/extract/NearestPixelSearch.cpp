#include "engine/extract/NearestPixelSearch.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/extract/NearestPixelSearchKernels.h"
#include "engine/extract/PixelRun.h"
#include "engine/extract/ZebBitmapData.h"

namespace tintoro {
namespace {

using namespace kernels;

constexpr int32 kNone = std::numeric_limits<int32>::max();
constexpr int32 kCloseEnough = 12;
// Pixels per pass step: one set of block boxes.
constexpr uint32 kRun = BlockBoxes::kRunPixels;
// The most blocks whose buffers are kept from call to call, those of 8M
// pixels: about 2.5 MB.
constexpr size_t kKeptBlocks = (size_t{8} << 20) / BlockBoxes::kBlock;

// Whether a pixel inside the box can be closer to t than best.
bool BoxMayImprove(const PixelRun& run, const std::array<int32, 3>& t, int32 best) {
  return SquaredBoxGap(run.low, run.high, t) < best;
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

// Whether every search not done has a best so far.
bool EveryOpenHasBest(const std::vector<Search>& searches) {
  return std::none_of(searches.begin(), searches.end(), [](const Search& s) { return !s.done && s.best == kNone; });
}

// Block boxes, read straight from a snapshot's bytes, where they pay: where
// two steps in a row at some x had boxes that ruled out less than half of
// the blocks (noise, translucent pictures: decoding the rest costs more
// than the boxes save), only every 16th row reads them there. Every x starts
// so, as the first pixels seen leave every box hopeful.
class BlockBoxTrials {
 public:
  BlockBoxTrials(const PixelRunReader& reader, uint32 width)
      : snapshot_(reader.Snapshot()), misses_(width / kRun + 1, 2) {}

  // Whether the boxes of the step at (x, y) are worth reading; always until
  // every open search has a best (seen): they still rule out what is
  // transparent or masked (a mask may hide the top of the picture).
  bool Box(uint32 x, uint32 y, bool seen) const {
    return snapshot_ != nullptr && (!seen || misses_[x / kRun] < 2 || y % 16 == 0);
  }

  // Whether the boxes last ruled out enough at some x.
  bool PayAnywhere() const {
    return std::any_of(misses_.begin(), misses_.end(), [](uint8 misses) { return misses < 2; });
  }

  void Note(uint32 x, uint32 all, uint32 hopeful) {
    uint8& misses = misses_[x / kRun];
    const bool paid = 2 * __builtin_popcount(all & ~hopeful) >= __builtin_popcount(all);
    misses = paid ? 0 : static_cast<uint8>(std::min(misses + 1, 2));
  }

 private:
  const ZebBitmapData* snapshot_;
  std::vector<uint8> misses_;
};

// The search in row order over rows first .. last - 1, for the searches
// not done; each search ends at its first pixel close enough.
class RowScan {
 public:
  RowScan(const BitmapData& bitmap, const PixelRunReader& reader, CodePath path, const BlockBoxes* made)
      : reader_(reader),
        width_(static_cast<uint32>(bitmap.GetWidth())),
        runsPerRow_(static_cast<uint32>(BoxRunsOf(width_, 1))),
        path_(path),
        vector_(path == CodePath::kAvx2),
        made_(made),
        trials_(reader, width_),
        repeats_(reader, width_) {}

  bool BoxesPay() const { return trials_.PayAnywhere(); }

  void Rows(uint32 first, uint32 last, std::vector<Search>& searches) {
    std::size_t open = 0;
    for (const Search& s : searches) open += s.done ? 0 : 1;
    for (uint32 y = first; y < last && open > 0; ++y) {
      for (uint32 x = 0; x < width_ && open > 0; x += kRun) open = Step(x, y, searches, open);
    }
  }

 private:
  // The run of the row at (x, y); returns how many searches are left open.
  std::size_t Step(uint32 x, uint32 y, std::vector<Search>& searches, std::size_t open) {
    const uint32 count = std::min(kRun, width_ - x);
    const uint32 all = RowRepeats::AllBlocks(count);
    uint32 hopeful = all;
    for (Search& s : searches) s.hopeful = all;
    // Until every open search has a best, boxes say nothing of what they pay.
    const bool seen = EveryOpenHasBest(searches);
    // Pictures are mostly smooth: a block's colour box often rules it
    // out before it is decoded.
    if (trials_.Box(x, y, seen)) {
      const BlockBoxes* boxes = &boxes_;
      if (made_ != nullptr) {
        boxes = &made_[size_t{y} * runsPerRow_ + x / kRun];
      } else {
        ReadSnapshotBoxes(*reader_.Snapshot(), x, y, count, path_, boxes_);
      }
      hopeful = 0;
      for (Search& s : searches) {
        s.hopeful = s.done ? 0 : BoxesMayImprove(*boxes, s.target, s.best, path_);
        hopeful |= s.hopeful;
      }
      if (seen) trials_.Note(x, all, hopeful);
    }
    // A block equal to the one above holds no pixel closer than the ones
    // already seen there (flat areas, repeated rows).
    if (hopeful != 0) hopeful &= ~repeats_.SameAsAbove(x, y, count);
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
      reader_.Read(x + begin, y, std::min(length * BlockBoxes::kBlock, count - begin), run_);
      if (!run_.usable) continue;
      // Rows of pictures are mostly smooth: a run's colour box often rules
      // the whole run out.
      for (Search& s : searches) {
        const uint32 blocks = (s.hopeful & span) >> first;
        if (s.done || blocks == 0 || !BoxMayImprove(run_, s.target, s.best)) continue;
        Scan(run_, x + begin, y, vector_, blocks, s);
        if (s.done) --open;
      }
    }
    return open;
  }

  const PixelRunReader& reader_;
  const uint32 width_, runsPerRow_;
  const CodePath path_;
  const bool vector_;
  const BlockBoxes* const made_;  // boxes of every run, or nil
  BlockBoxTrials trials_;
  RowRepeats repeats_;
  PixelRun run_;
  BlockBoxes boxes_;
};

// Rows searched in row order before the boxes of the rest are read: most
// searches of noisy pictures end there.
constexpr uint32 kFirstRows = 64;


// The search by bounds over the rows first, first + step, ... of a
// snapshot: the boxes of all their blocks are read once for all searches,
// or taken from those the histogram pass made (into the buffers of the
// NearestPixelSearch, which keeps them from call to call; those of snapshots
// beyond 8M pixels are freed afterwards, so that a large picture leaves no
// large buffers behind). The answer is the first pixel in row order at squared distance at most max(least, 12), where least is the least
// distance of all: blocks are decoded in tiers of growing bound until the
// tiers cover every bound below the best seen, which gives least (or shows
// that it is 12 or less); then the blocks whose bound is within the
// answer's distance are walked in row order. A search whose bounds rule out
// too little (weak boxes of translucent blocks, noise) is left to the scan
// in row order.
class BoundSearch {
 public:
  // made: the boxes of every run of the bitmap, or nil to read them.
  BoundSearch(const ZebBitmapData& snapshot, const BlockBoxes* made, const PixelRunReader& reader, uint32 width,
              uint32 first, uint32 height, uint32 step, CodePath path, BoundSearchBuffers& buffers)
      : reader_(reader),
        width_(width),
        first_(first),
        step_(step),
        runsPerRow_(static_cast<uint32>(BoxRunsOf(width, 1))),
        path_(path),
        vector_(path == CodePath::kAvx2),
        runs_(size_t{(height - first + step - 1) / step} * runsPerRow_),
        own_(step == 1 ? buffers.allBoxes : buffers.sampleBoxes),
        runBoxes_(buffers.runBoxes),
        bounds_(buffers.bounds),
        live_(buffers.live) {
    boxes_ = made != nullptr && step == 1 ? made + size_t{first} * runsPerRow_ : GatherBoxes(snapshot, made, height);
    BoxEveryRun();
  }

  ~BoundSearch() {
    if (Blocks() <= kKeptBlocks) return;
    std::vector<BlockBoxes>().swap(own_);
    std::vector<RunBox>().swap(runBoxes_);
    std::vector<uint16>().swap(bounds_);
    std::vector<uint32>().swap(live_);
  }

  size_t Blocks() const { return runs_ * BlockBoxes::kBlocks; }

  // The least squared distance over the rows and the best so far of s, or
  // some distance of 12 or less where there is one; false where more than
  // most blocks would be decoded. Blocks whose bound is beyond above (a
  // distance some pixel of the rows has) are not looked at.
  bool Least(const Search& s, size_t most, int32 above, int32& least) {
    Bound(s.target, Cap(std::min(s.best, std::max(above, kCloseEnough) + 1)));
    int32 best = s.best;
    size_t decoded = 0;
    for (uint32 lo = 0, hi = 64; lo < Cap(best) && best > kCloseEnough; lo = hi, hi = 4 * hi) {
      const uint32 top = std::min(hi, Cap(best));
      bool over = false;
      // Blocks the best found so far has ruled out are not decoded, and a
      // distance of 12 or less ends the search.
      ForBlocksWithin(lo, top, [&](uint32 block) {
        if (bounds_[block] >= Cap(best)) return false;
        if (++decoded > most) {
          over = true;
          return true;
        }
        best = std::min(best, BlockLeast(block, s.target));
        return best <= kCloseEnough;
      });
      if (over) return false;
      hi = top;
    }
    least = best;
    return true;
  }

  // The answer of s given least from Least (over the same target, with the
  // bounds still at hand); marks s done.
  void Answer(Search& s, int32 least) {
    s.done = true;
    // The first pixel at the best above first is the earliest of all.
    if (least == s.best) return;
    const int32 within = std::max(least, kCloseEnough);
    // Bounds saturate: a cap of kNoBound takes every usable block.
    ForBlocksWithin(0, std::min(static_cast<uint32>(within) + 1, Cap(s.best)), [&](uint32 block) {
      Decode(block);
      for (uint32 i = 0; i < run_.count; ++i) {
        if (run_.unusable[i] == 0 && SquaredDistance(run_, i, s.target) <= within) {
          s.best = SquaredDistance(run_, i, s.target);
          s.point = {x_ + i, y_};
          return true;
        }
      }
      return false;
    });
  }

 private:
  static uint32 Cap(int32 best) { return static_cast<uint32>(std::min(best, int32{kNoBound})); }

  // The boxes of the rows searched, copied from made or read, into own_.
  const BlockBoxes* GatherBoxes(const ZebBitmapData& snapshot, const BlockBoxes* made, uint32 height) {
    own_.resize(runs_);
    for (uint32 y = first_, k = 0; y < height; y += step_, k += runsPerRow_) {
      if (made != nullptr) {
        std::copy_n(made + size_t{y} * runsPerRow_, runsPerRow_, &own_[k]);
      } else {
        ReadRowBoxes(snapshot, y, path_, &own_[k]);
      }
    }
    return own_.data();
  }

  // The box of each run, over its blocks.
  void BoxEveryRun() {
    runBoxes_.resize(runs_);
    for (size_t k = 0; k < runs_; ++k) runBoxes_[k] = BoxOfRun(boxes_[k], path_);
  }

  // The bounds of every block against t, and the runs that have a block
  // bound below cap (the others hold no pixel that matters).
  void Bound(const std::array<int32, 3>& t, uint32 cap) {
    bounds_.resize(Blocks());
    live_.clear();
    for (uint32 k = 0; k < runs_; ++k) {
      const int32 d = SquaredBoxGap(runBoxes_[k].low, runBoxes_[k].high, t);
      // Every block's bound is at least the run's.
      if (static_cast<uint32>(std::min(d, int32{kSaturatedBound})) >= cap) continue;
      uint16* bounds = &bounds_[size_t{k} * BlockBoxes::kBlocks];
      BoxBounds(boxes_[k], t, path_, bounds);
      if (Within(bounds, 0, cap) != 0) live_.push_back(k);
    }
  }

  uint32 Within(const uint16* bounds, uint32 lo, uint32 hi) const {
    return vector_ ? BoundsWithinAvx2(bounds, lo, hi) : BoundsWithinPortable(bounds, lo, hi);
  }

  // Calls visit(block) in row order for the blocks of the live runs with
  // lo <= bound < hi until it returns true.
  template <class Visit>
  void ForBlocksWithin(uint32 lo, uint32 hi, Visit visit) {
    if (hi <= lo) return;
    for (uint32 k : live_) {
      const uint32 first = k * BlockBoxes::kBlocks;
      for (uint32 bits = Within(&bounds_[first], lo, hi); bits != 0; bits &= bits - 1) {
        if (visit(first + static_cast<uint32>(__builtin_ctz(bits)))) return;
      }
    }
  }

  void Decode(uint32 block) {
    const uint32 perRow = runsPerRow_ * BlockBoxes::kBlocks;
    y_ = first_ + block / perRow * step_;
    x_ = block % perRow * BlockBoxes::kBlock;
    reader_.Read(x_, y_, std::min(BlockBoxes::kBlock, width_ - x_), run_);
  }

  // The least squared distance of a usable pixel of the block (kNone
  // without one).
  int32 BlockLeast(uint32 block, const std::array<int32, 3>& t) {
    Decode(block);
    if (!run_.usable) return kNone;
    const int32 least = vector_ ? RunMinimumAvx2(run_, 0, run_.padded, t) : RunMinimumPortable(run_, 0, run_.padded, t);
    if (least != kSaturated) return least == kEmpty ? kNone : least;
    int32 exact = kNone;
    for (uint32 i = 0; i < run_.count; ++i) {
      if (run_.unusable[i] == 0) exact = std::min(exact, SquaredDistance(run_, i, t));
    }
    return exact;
  }

  const PixelRunReader& reader_;
  const uint32 width_, first_, step_, runsPerRow_;
  const CodePath path_;
  const bool vector_;
  const size_t runs_;
  std::vector<BlockBoxes>& own_;  // the boxes where not made
  std::vector<RunBox>& runBoxes_;
  std::vector<uint16>& bounds_;
  std::vector<uint32>& live_;
  const BlockBoxes* boxes_;  // of runs_ runs, row by row
  PixelRun run_;
  uint32 x_ = 0, y_ = 0;
};

// Rows between the rows of the sample that tells whether the search by
// bounds pays, and the share of the sample's blocks it may decode.
constexpr uint32 kSampleStep = 16;
constexpr size_t kSampleShare = 16;
// The share of all blocks the search by bounds decodes before it gives up.
constexpr size_t kShare = 16;

// Equal targets have equal answers: one search for each distinct target;
// searchOf[i] is the one of targets[i].
std::vector<Search> DistinctSearches(const std::vector<std::array<int32, 3>>& targets,
                                     std::vector<std::size_t>& searchOf) {
  std::vector<Search> searches;
  searchOf.resize(targets.size());
  for (std::size_t i = 0; i < targets.size(); ++i) {
    std::size_t s = 0;
    while (s < searches.size() && searches[s].target != targets[i]) ++s;
    if (s == searches.size()) searches.push_back(Search{targets[i]});
    searchOf[i] = s;
  }
  return searches;
}

// The rows searched in row order first: until every open search has a best
// (a mask may hide the top of the picture), then kFirstRows more; every row
// of a bitmap that is no snapshot. Returns the first row left.
uint32 SearchFirstRows(RowScan& scan, bool snapshot, uint32 height, std::vector<Search>& searches) {
  uint32 seen = 0;
  while (seen < height && !EveryOpenHasBest(searches)) {
    scan.Rows(seen, seen + 1, searches);
    ++seen;
  }
  const uint32 first = snapshot ? static_cast<uint32>(std::min<uint64>(height, uint64{seen} + kFirstRows)) : height;
  scan.Rows(seen, first, searches);
  return first;
}

// Whether the search by bounds may pay for the rows first .. height - 1:
// where the boxes of the first rows ruled out enough at some x (not in
// noise, translucent pictures) and the picture has no more runs below them
// than boxes are kept for.
bool BoundsMayPay(const RowScan& scan, uint32 width, uint32 first, uint32 height,
                  const std::vector<Search>& searches) {
  return first < height && BoxRunsOf(width, height - first) <= kMostKeptBoxRuns && scan.BoxesPay() &&
         std::any_of(searches.begin(), searches.end(), [](const Search& s) { return !s.done; });
}

// The search by bounds over rows first .. height - 1 for the open searches,
// where a sample of those rows shows that the bounds rule out nearly every
// block and that the best falls below the first rows: where it does not,
// the scan's boxes rule out nearly every block (flat areas), so such
// searches only join others that read the boxes of the rest. The sample's
// least distance bounds the least of all. Searches it does not answer are
// left to the scan.
void SearchByBounds(const ZebBitmapData& snapshot, const BlockBoxes* made, const PixelRunReader& reader,
                    uint32 width, uint32 first, uint32 height, CodePath path, BoundSearchBuffers& buffers,
                    std::vector<Search>& searches) {
  std::vector<std::pair<Search*, int32>> bounded;
  bool falls = false;
  {
    BoundSearch sample(snapshot, made, reader, width, first, height, kSampleStep, path, buffers);
    int32 least;
    for (Search& s : searches) {
      if (!s.done && sample.Least(s, sample.Blocks() / kSampleShare, kNone - 1, least)) {
        bounded.push_back({&s, least});
        falls = falls || least < s.best;
      }
    }
  }
  if (!falls) return;
  BoundSearch bounds(snapshot, made, reader, width, first, height, 1, path, buffers);
  int32 least;
  for (const auto& [s, above] : bounded) {
    if (bounds.Least(*s, bounds.Blocks() / kShare, above, least)) bounds.Answer(*s, least);
  }
}

}  // namespace

NearestPixelSearch::NearestPixelSearch(CodePath path) : path_(SupportedCodePath(path)) {}

void NearestPixelSearch::KeepBoxStorage(std::vector<BlockBoxes>&& storage) {
  if (storage.capacity() * BlockBoxes::kBlocks > kKeptBlocks || storage.capacity() <= buffers_.allBoxes.capacity()) {
    return;
  }
  buffers_.allBoxes = std::move(storage);
}

void NearestPixelSearch::Find(const BitmapData& bitmap, const std::vector<std::array<int32, 3>>& targets,
                              std::vector<SamplePoint>& points, const SnapshotBoxes* boxes) {
  std::vector<std::size_t> searchOf;
  std::vector<Search> searches = DistinctSearches(targets, searchOf);
  const PixelRunReader reader(bitmap, path_);
  const uint32 width = static_cast<uint32>(bitmap.GetWidth());
  const uint32 height = static_cast<uint32>(bitmap.GetHeight());
  const ZebBitmapData* const snapshot = reader.Snapshot();
  const BlockBoxes* const made = snapshot != nullptr && boxes != nullptr && boxes->runs.size() == BoxRunsOf(width, height)
                                     ? boxes->runs.data()
                                     : nullptr;
  RowScan scan(bitmap, reader, path_, made);
  const uint32 first = SearchFirstRows(scan, snapshot != nullptr, height, searches);
  if (BoundsMayPay(scan, width, first, height, searches)) {
    SearchByBounds(*snapshot, made, reader, width, first, height, path_, buffers_, searches);
  }
  scan.Rows(first, height, searches);
  points.clear();
  for (std::size_t i = 0; i < targets.size(); ++i) points.push_back(searches[searchOf[i]].point);
}

}  // namespace tintoro
