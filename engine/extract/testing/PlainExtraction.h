// The extraction read plainly, one step after the other as the algorithm
// states it: every pixel through GetPixel and one colour value for the
// histogram, every bin's factors taken where they are used for the
// weighting, every candidate's cost summed afresh in each round of the
// choice, a full scan in row order for each nearest pixel. No table of
// ThemeBins and no kernel is used: the colours of bins come from colour
// values of their own.
//
// What the equivalence tests compare the fast steps with, and the
// benchmark's baseline. Test and benchmark code only; functions are pure
// but for the per-process tables of bin colours (thread-safe). A
// PlainExtractor does not own its bitmap.
#pragma once

#include <array>
#include <vector>

#include "engine/color/Color.h"
#include "engine/extract/BitmapData.h"
#include "engine/extract/ExtractionParams.h"
#include "engine/extract/ExtractionSteps.h"

namespace tintoro {
namespace plain {

// The raw histogram: a black pixel counts in the hue and saturation bins of
// the last pixel before it that was not black.
std::vector<double> Histogram(const BitmapData& bitmap);

// smooth(t) and the preference P(x, w) of the mood weighting.
double Smooth(double t);
double Preference(double x, double w);

// chroma(4h, 4s, V) of every bin, from colour values.
const std::vector<double>& WeightingChroma();

// weighted = raw weighted by (a, b) and normalised; returns the count of
// non-zero bins (0, weights left unnormalised, when the heaviest is 0.01 or
// less or NaN).
uint32 Weighting(const std::vector<double>& raw, double a, double b, std::vector<double>& weighted);

// What the choice and the finishing read of a candidate bin's colour.
struct BinColor {
  Color color;                  // set by SetHSBScaled from the bin
  double L, A, B;               // 100 L, 255 a, 255 b of its stored Lab
  std::array<double, 3> keys;   // hue * 360, saturation * 100, brightness * 100
  std::array<int32, 3> target;  // trunc(255 * component) of its RGB
};
const BinColor& ColorOfBin(uint32 bin);

// The distance of two bins' colours and the pair cost it gives, for bins
// whose weights are both 1e-10 or more.
struct Pair {
  double distance;
  double cost;
};
Pair PairOf(uint32 i, uint32 k, const ExtractionParams& params);

// count rounds of the greedy choice from the non-zero bins of weighted
// (fewer without a candidate), then sorted by hue, saturation and
// brightness, each descending (ties keep the order of choice).
std::vector<ChosenColor> Selection(const std::vector<double>& weighted, const ExtractionParams& params, uint32 count);

// The first pixel in row order at squared distance 12 or less from target,
// else the first closest; (0, 0) without a usable pixel.
SamplePoint Nearest(const BitmapData& bitmap, const std::array<int32, 3>& target);

// Extract and Reextract from the four steps above.
class PlainExtractor {
 public:
  PlainExtractor();

  void Extract(BitmapData* bitmap, const ExtractionParams& params, uint32 count);
  void Reextract(const ExtractionParams& params, uint32 count);

  const std::vector<Color>& GetResults() const { return results_; }
  const std::vector<SamplePoint>& GetSamplePoints() const { return points_; }
  const std::vector<double>& GetRaw() const { return raw_; }

 private:
  void Finish(const ExtractionParams& params, uint32 count);

  BitmapData* bitmap_ = nullptr;
  std::vector<double> raw_;
  std::vector<Color> results_;
  std::vector<SamplePoint> points_;
};

}  // namespace plain
}  // namespace tintoro
