// The extractor's steps, each a function of its inputs, so that the
// extractor, its benchmark and its tests drive the same code (the last one,
// NearestPixelSearch, keeps buffers of its own). Each takes the code path
// whose kernels it runs; one the processor cannot run counts as kPortable.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "engine/extract/BitmapData.h"
#include "engine/extract/BlockBoxes.h"
#include "engine/extract/CodePath.h"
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
void BuildThemeHistogram(const BitmapData& bitmap, CodePath path, double* raw, SnapshotBoxes* boxes = nullptr);

// Weights raw by the mood's (chromaWeight, brightnessWeight) into weighted
// and returns how many bins are left non-zero after normalisation (0 when
// the heaviest weight is 0.01 or less, and then the weights stay as they are).
uint32 WeightThemeHistogram(const double* raw, double chromaWeight, double brightnessWeight, CodePath path,
                            double* weighted);

// Greedy choice of count colours from the non-zero bins of weighted, then
// sorted by hue, saturation and brightness, each descending (ties keep the
// order of choice).
void SelectThemeColors(const double* weighted, const ExtractionParams& params, uint32 count, CodePath path,
                       std::vector<ChosenColor>& chosen);

}  // namespace tintoro
