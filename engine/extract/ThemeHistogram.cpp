#include <algorithm>
#include <vector>

#include "engine/extract/BlockBoxes.h"
#include "engine/extract/ExtractionSteps.h"
#include "engine/extract/PixelRun.h"
#include "engine/extract/ThemeBins.h"
#include "engine/extract/ThemeHistogramKernels.h"

namespace tintoro {
namespace {

using namespace kernels;

// A black pixel keeps the hue and saturation of the last one before it that
// was not black: its bin is that one's with brightness 0. A black pixel's
// own bin has brightness 0, so the bin of the last usable pixel before it
// gives the same, black or not (bin 0 before any).
uint32 BlackBinAfter(uint32 lastUsable) { return lastUsable - lastUsable % kBrightnessBinCount; }

// The code of the last usable pixel of code[0 .. end - 1], else before.
uint32 LastUsableCode(const uint32* code, uint32 end, uint32 before) {
  for (uint32 j = end; j-- > 0;) {
    if (code[j] != kSpare) return code[j];
  }
  return before;
}

// Replaces the marks of the run's codes: exact bins, from the colour of
// pixel i that rgbAt(i) gives, and black pixels' bins from the last usable
// pixel before them (lastUsable before the run).
template <class RgbAt>
void FixMarkedCodes(RgbAt rgbAt, const ThemeBins& bins, uint32 lastUsable, RunCodes& codes) {
  uint32* const code = codes.code;
  for (uint32 word = 0; word < PixelRun::kSize / 64; ++word) {
    for (uint64 bits = codes.MarkWord(word); bits != 0; bits &= bits - 1) {
      const uint32 i = word * 64 + static_cast<uint32>(__builtin_ctzll(bits));
      if (code[i] == kExactCode) {
        code[i] = bins.BinOfRGB(rgbAt(i));
      } else if (code[i] < kBlackCode) {
        code[i] = (code[i] - kSaturationCode) * (kSaturationBinCount * kBrightnessBinCount) +
                  bins.SaturationBrightnessOfRGB(rgbAt(i));
      } else {
        code[i] = BlackBinAfter(LastUsableCode(code, i, lastUsable));
      }
    }
  }
}

// The rows with usable pixels whose boxes tell whether those of the rest are
// worth making, looked for among the first kBoxTrialSpan rows; and the span
// of a channel within which a block's box rules out much.
constexpr uint32 kBoxTrialRows = 64;
constexpr uint32 kBoxTrialSpan = 256;
constexpr int32 kNarrowSpan = 64;

// What the boxes of the first rows show: boxes pay where at least half of
// the usable blocks have every channel within kNarrowSpan (not so in noise,
// in colours or in alpha). Rows with nothing usable (a mask may hide the top
// of the picture) do not count, but only so many are boxed on trial (a
// transparent picture needs no boxes).
class BoxTrial {
 public:
  void AddRow(const BlockBoxes* runs, size_t count) {
    const size_t before = usable_;
    for (size_t k = 0; k < count; ++k) {
      const BlockBoxes& boxes = runs[k];
      for (uint32 b = 0; b < BlockBoxes::kBlocks; ++b) {
        if (boxes.unusable[b] != 0) continue;
        ++usable_;
        bool within = true;
        for (int c = 0; c < 3; ++c) within = within && boxes.high[c][b] - boxes.low[c][b] <= kNarrowSpan;
        narrow_ += within ? 1 : 0;
      }
    }
    rows_ += usable_ > before ? 1 : 0;
  }
  bool Done() const { return rows_ == kBoxTrialRows; }
  bool Narrow() const { return usable_ > 0 && 2 * narrow_ >= usable_; }

 private:
  uint32 rows_ = 0;
  size_t usable_ = 0, narrow_ = 0;
};

// The boxes of a snapshot, made row by row right after the histogram pass
// has binned the row (from the fastest caches), for the pixel search of the
// same call: where the first rows' boxes are narrow (BoxTrial), of every
// row; elsewhere none.
class BoxMaker {
 public:
  BoxMaker(const PixelRunReader& reader, uint32 width, uint32 height, CodePath path, SnapshotBoxes* boxes)
      : boxes_(boxes), path_(path), height_(height), runsPerRow_(BoxRunsOf(width, 1)) {
    if (boxes_ != nullptr) boxes_->runs.clear();
    snapshot_ = boxes_ != nullptr && BoxRunsOf(width, height) <= kMostKeptBoxRuns ? reader.Snapshot() : nullptr;
  }

  void AfterRow(uint32 y) {
    if (snapshot_ == nullptr) return;
    boxes_->runs.resize((y + 1) * runsPerRow_);
    ReadRowBoxes(*snapshot_, y, path_, &boxes_->runs[y * runsPerRow_]);
    if (decided_) return;
    trial_.AddRow(&boxes_->runs[y * runsPerRow_], runsPerRow_);
    decided_ = trial_.Done() || y + 1 == std::min(height_, kBoxTrialSpan);
    if (!decided_) return;
    if (trial_.Narrow()) {
      boxes_->runs.reserve(height_ * runsPerRow_);
    } else {
      std::vector<BlockBoxes>().swap(boxes_->runs);
      snapshot_ = nullptr;
    }
  }

 private:
  SnapshotBoxes* const boxes_;
  const CodePath path_;
  const uint32 height_;
  const size_t runsPerRow_;
  const ZebBitmapData* snapshot_;  // nil while no boxes are made
  bool decided_ = false;           // whether the trial is over
  BoxTrial trial_;
};

// The histogram pass over every run of every row, in row order.
class HistogramPass {
 public:
  HistogramPass(const BitmapData& bitmap, CodePath path)
      : bins_(ThemeBins::Get()),
        vector_(path == CodePath::kAvx2),
        reader_(bitmap, path),
        width_(static_cast<uint32>(bitmap.GetWidth())),
        snapshot_(vector_ ? reader_.Snapshot() : nullptr),
        counts_(kThemeBinCount + 1, 0),
        kept_(width_ / PixelRun::kSize + 1),
        repeats_(reader_, width_) {}

  const PixelRunReader& Reader() const { return reader_; }

  void Row(uint32 y) {
    for (uint32 x = 0; x < width_; x += PixelRun::kSize) {
      const uint32 count = std::min(PixelRun::kSize, width_ - x);
      const RunCodes* const codes = CodesOf(x, y, count);
      if (codes == nullptr) continue;
      if (vector_) {
        CountCodesAvx2(*codes, Padded(count), counts_.data(), probe_);
      } else {
        CountCodesPortable(*codes, Padded(count), counts_.data());
      }
      lastUsable_ = LastUsableCode(codes->code, count, lastUsable_);
    }
  }

  void Finish(double* raw) const {
    for (uint32 i = 0; i < kThemeBinCount; ++i) raw[i] = counts_[i];
  }

 private:
  // The codes of the last row's run at one x, kept where the next row will
  // be compared with it: a run equal to the one above has the same codes,
  // except for the black pixels before its first usable pixel that is not
  // black (the lead), which take their bins from the run before.
  struct KeptRun {
    RunCodes codes;
    uint32 row = ~0u;  // the row the codes are of; ~0u for none
    bool usable = false;
    uint32 lead = 0;
  };

  static uint32 Padded(uint32 count) { return (count + PixelRun::kLanes - 1) / PixelRun::kLanes * PixelRun::kLanes; }

  // The codes of the run of count pixels at (x, y), or nil where it has no
  // usable pixel.
  const RunCodes* CodesOf(uint32 x, uint32 y, uint32 count) {
    KeptRun& k = kept_[x / PixelRun::kSize];
    const bool repeated = y > 0 && repeats_.SameAsAbove(x, y, count) == RowRepeats::AllBlocks(count);
    if (repeated && k.row == y - 1) {
      k.row = y;
      return k.usable ? &CodesAbove(k) : nullptr;
    }
    const bool keep = repeats_.LooksAt(x, y + 1);
    k.row = keep ? y : ~0u;
    k.usable = BinFresh(x, y, count);
    if (!k.usable) return nullptr;
    if (keep) {
      std::copy_n(fresh_.code, Padded(count), k.codes.code);
      k.codes.uniform = fresh_.uniform;
      k.lead = lead_;
    }
    return &fresh_;
  }

  // The codes of the run above for a run equal to it.
  RunCodes& CodesAbove(KeptRun& k) const {
    const uint32 black = BlackBinAfter(lastUsable_);
    for (uint32 i = 0; i < k.lead; ++i) {
      if (k.codes.code[i] != kSpare) k.codes.code[i] = black;
    }
    return k.codes;
  }

  // How many of the fresh codes, before the fix-up, are unusable or black
  // from the first.
  uint32 Lead(uint32 count) const {
    uint32 lead = 0;
    while (lead < count && (fresh_.code[lead] == kSpare || fresh_.code[lead] == kBlackCode)) ++lead;
    return lead;
  }

  // Bins the run of count pixels at (x, y) into fresh_, its lead into lead_
  // and then the marks fixed; returns whether it has a usable pixel.
  bool BinFresh(uint32 x, uint32 y, uint32 count) {
    const uint64 index = uint64{y} * width_ + x;
    if (snapshot_ != nullptr) {
      const uint8* const pixels = snapshot_->GetPixels() + 4 * index;
      // After a run with nothing usable (a transparent area), a quick look
      // at the alpha bytes comes first.
      lastRunUsable_ = (lastRunUsable_ || AnyAlpha(pixels, count)) &&
                       BinSnapshotRunAvx2(pixels, MaskOf(index, count), count, bins_, fresh_);
      if (!lastRunUsable_) return false;
      lead_ = Lead(count);
      FixMarkedCodes([&](uint32 i) { return snapshot_->PixelAt(index + i) & 0xFFFFFFu; }, bins_, lastUsable_, fresh_);
      return true;
    }
    reader_.Read(x, y, count, run_);
    if (!run_.usable) return false;
    if (vector_) {
      BinRunAvx2(run_, bins_, fresh_);
    } else {
      BinRunPortable(run_, bins_, fresh_);
    }
    lead_ = Lead(count);
    FixMarkedCodes([&](uint32 i) { return uint32{run_.red[i]} << 16 | uint32{run_.green[i]} << 8 | run_.blue[i]; },
                   bins_, lastUsable_, fresh_);
    return true;
  }

  // The snapshot's mask bytes of count pixels from index, one per pixel
  // (gathered where the mask has more), or nil without a mask.
  const uint8* MaskOf(uint64 index, uint32 count) {
    const uint8* mask = snapshot_->GetMask();
    if (mask == nullptr) return nullptr;
    const uint32 stride = snapshot_->GetMaskBytesPerPixel();
    mask += index * stride;
    if (stride == 1) return mask;
    for (uint32 i = 0; i < count; ++i) maskBytes_[i] = mask[i * stride];
    return maskBytes_;
  }

  const ThemeBins& bins_;
  const bool vector_;
  const PixelRunReader reader_;
  const uint32 width_;
  // Snapshots are binned straight from their bytes by the vector code.
  const ZebBitmapData* const snapshot_;
  // One 32-bit counter per code (measured faster than 16-bit counters
  // emptied before they can overflow, and than two sets for even and odd
  // pixels: runs of one bin are added at once).
  std::vector<Counter> counts_;
  std::vector<KeptRun> kept_;
  // Fresh codes are made in one buffer, which stays in the fastest cache.
  RunCodes fresh_;
  RowRepeats repeats_;
  PixelRun run_;
  uint8 maskBytes_[PixelRun::kSize];
  uint32 lastUsable_ = 0;  // the code of the last usable pixel so far
  uint32 probe_ = 0;
  bool lastRunUsable_ = true;
  uint32 lead_ = 0;  // of the fresh codes
};

}  // namespace

void BuildThemeHistogram(const BitmapData& bitmap, CodePath path, double* raw, SnapshotBoxes* boxes) {
  HistogramPass pass(bitmap, SupportedCodePath(path));
  const uint32 height = static_cast<uint32>(bitmap.GetHeight());
  BoxMaker boxMaker(pass.Reader(), static_cast<uint32>(bitmap.GetWidth()), height, SupportedCodePath(path), boxes);
  for (uint32 y = 0; y < height; ++y) {
    pass.Row(y);
    boxMaker.AfterRow(y);
  }
  pass.Finish(raw);
}

}  // namespace tintoro
