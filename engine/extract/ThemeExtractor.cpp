#include "engine/extract/ThemeExtractor.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

#include "engine/extract/ThemeBins.h"

namespace tintoro {

ThemeExtractor::ThemeExtractor(CodePath path)
    : path_(SupportedCodePath(path)), raw_(kThemeBinCount, 0.0), weighted_(kThemeBinCount, 0.0), search_(path_) {
  ApplyMoodWeights(params_);
}

bool ThemeExtractor::HasUsableBitmap() const {
  // Positions are 32-bit signed for GetPixel.
  constexpr uint64 kMaxSide = std::numeric_limits<int32>::max();
  return bitmap_ != nullptr && bitmap_->GetWidth() > 0 && bitmap_->GetHeight() > 0 &&
         bitmap_->GetWidth() <= kMaxSide && bitmap_->GetHeight() <= kMaxSide;
}

void ThemeExtractor::Extract(BitmapData* bitmap, const ExtractionParams& params, uint32 count) {
  bitmap_ = bitmap;
  params_ = params;
  count_ = count;
  results_.clear();
  samplePoints_.clear();
  std::fill(raw_.begin(), raw_.end(), 0.0);
  if (!HasUsableBitmap()) return;
  // The boxes the histogram pass makes serve this call's pixel search only:
  // Reextract reads the pixels again.
  SnapshotBoxes boxes;
  BuildThemeHistogram(*bitmap_, path_, raw_.data(), &boxes);
  WeightSelectAndFinish(&boxes);
  // Their storage serves the boxes the searches of the Reextracts read.
  search_.KeepBoxStorage(std::move(boxes.runs));
}

void ThemeExtractor::Reextract(const ExtractionParams& params, uint32 count) {
  if (!HasUsableBitmap()) return;
  params_ = params;
  count_ = count;
  results_.clear();
  samplePoints_.clear();
  WeightSelectAndFinish(nullptr);
}

void ThemeExtractor::WeightSelectAndFinish(const SnapshotBoxes* boxes) {
  const uint32 nonZero =
      WeightThemeHistogram(raw_.data(), params_.chromaWeight, params_.brightnessWeight, path_, weighted_.data());
  if (nonZero < count_) {
    // Too few distinct colours for the mood: fall back to no preference.
    count_ = std::min(count_, WeightThemeHistogram(raw_.data(), 0, 0, path_, weighted_.data()));
  }
  SelectThemeColors(weighted_.data(), params_, count_, path_, chosen_);

  const ThemeBins& bins = ThemeBins::Get();
  std::vector<std::array<int32, 3>> targets;
  for (const ChosenColor& c : chosen_) {
    const ThemeBinColor& candidate = bins.Candidate(c.bin);
    Color color(0);
    color.SetHSBScaled(candidate.hueDegrees, candidate.saturationPercent, candidate.brightnessPercent);
    results_.push_back(color);
    targets.push_back(candidate.target);
  }
  search_.Find(*bitmap_, targets, samplePoints_, boxes);
}

}  // namespace tintoro
