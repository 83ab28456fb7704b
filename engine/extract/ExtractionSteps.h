// The extractor's steps, each a function of its inputs, so that the
// extractor, its benchmark and its tests drive the same code.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "engine/extract/BitmapData.h"
#include "engine/extract/BlockBoxes.h"
#include "engine/extract/ExtractionParams.h"

namespace tintoro {

struct SamplePoint {
  uint32 x;
  uint32 y;
};

// A chosen candidate: its bin (which fixes its colour) and its weight.
struct ChosenColor {
  uint32 bin;
  double weight;
};

// The block boxes of every run of a snapshot (runs of BlockBoxes::kBlock *
// BlockBoxes::kBlocks pixels, row by row), made by the histogram pass while
// it reads the pixels, for the pixel search of the same call: it then reads
// no boxes itself. Empty where they would not pay.
struct SnapshotBoxes {
  std::vector<BlockBoxes> runs;
};

// Counts every usable pixel of the bitmap into its bin of raw (kThemeBinCount
// doubles, overwritten). A black pixel counts in the hue and saturation bins
// of the last pixel before it that was not black (0 and 0 before any).
// With boxes, also makes the boxes of a snapshot (one read from its bytes,
// of at most kMostKeptBoxRuns runs) where those of its first rows are
// narrow enough to rule much out; else leaves boxes empty.
void BuildThemeHistogram(const BitmapData& bitmap, double* raw, SnapshotBoxes* boxes = nullptr);

// Weights raw by the mood's (chromaWeight, brightnessWeight) into weighted
// and returns how many bins are left non-zero after normalisation (0 when
// the heaviest weight is 0.01 or less, and then the weights stay as they are).
uint32 WeightThemeHistogram(const double* raw, double chromaWeight, double brightnessWeight, double* weighted);

// Greedy choice of count colours from the non-zero bins of weighted, then
// sorted by hue, saturation and brightness, each descending (ties keep the
// order of choice).
void SelectThemeColors(const double* weighted, const ExtractionParams& params, uint32 count,
                       std::vector<ChosenColor>& chosen);

// For each target colour (red, green, blue from 0 to 255), the first pixel in
// row order at squared distance 12 or less, else the first closest one;
// (0, 0) when the bitmap has no usable pixel. The bitmap is read once for
// all targets. boxes, where given and not empty, are those the histogram
// pass made of the same pixels.
void FindNearestPixels(const BitmapData& bitmap, const std::vector<std::array<int32, 3>>& targets,
                       std::vector<SamplePoint>& points, const SnapshotBoxes* boxes = nullptr);

}  // namespace tintoro
