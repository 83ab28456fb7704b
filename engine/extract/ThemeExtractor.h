// tintoro::ThemeExtractor: picks a few representative colours of a bitmap
// for one mood.
//
// Extract counts the bitmap's usable pixels into a hue x saturation x
// brightness histogram, weights it by the mood, chooses colours greedily
// (frequent and far apart in a perceptual distance), sorts them and finds
// each one's nearest pixel. Reextract repeats the weighting, choice and
// pixel search for another mood on the histogram of the last Extract, and
// reads the bitmap's current pixels for the search.
//
// The bitmap is not owned and must stay alive until the last call that uses
// it. Results and sample points describe the last call. The extractor owns
// its histograms and the buffers of its pixel search. Not thread-safe: one
// extractor per thread (the host's main thread).
#pragma once

#include <vector>

#include "engine/color/Color.h"
#include "engine/extract/BitmapData.h"
#include "engine/extract/CodePath.h"
#include "engine/extract/ExtractionParams.h"
#include "engine/extract/ExtractionSteps.h"
#include "engine/extract/NearestPixelSearch.h"

namespace tintoro {

class ThemeExtractor {
 public:
  // path: the kernels every step runs (kPortable where the processor lacks
  // AVX2); the fastest by default.
  explicit ThemeExtractor(CodePath path = FastestCodePath());
  ThemeExtractor(const ThemeExtractor&) = delete;
  ThemeExtractor& operator=(const ThemeExtractor&) = delete;

  // A nil or empty bitmap (or one too large to address) gives no results.
  void Extract(BitmapData* bitmap, const ExtractionParams& params, uint32 count);
  // Does nothing before an Extract with a usable bitmap.
  void Reextract(const ExtractionParams& params, uint32 count);

  // The chosen colours in final order, and one pixel position for each.
  const std::vector<Color>& GetResults() const { return results_; }
  const std::vector<SamplePoint>& GetSamplePoints() const { return samplePoints_; }

  const ExtractionParams& GetParams() const { return params_; }

 private:
  bool HasUsableBitmap() const;
  // boxes: those the histogram pass of this call made, or nil.
  void WeightSelectAndFinish(const SnapshotBoxes* boxes);

  const CodePath path_;
  std::vector<Color> results_;
  std::vector<SamplePoint> samplePoints_;
  BitmapData* bitmap_ = nullptr;
  ExtractionParams params_;
  uint32 count_ = 0;
  std::vector<double> raw_;
  std::vector<double> weighted_;
  std::vector<ChosenColor> chosen_;
  NearestPixelSearch search_;
};

}  // namespace tintoro
