// tintoro::ThemeBins: the extractor's hue x saturation x brightness bins and
// the constants of every bin (the colour a bin stands for, its Lab values,
// the chroma the mood weighting reads), built once per process on first use
// (thread-safe) and read-only afterwards.
#pragma once

#include <array>

#include "host/sdk/NxTypes.h"

namespace tintoro {

constexpr uint32 kHueBinCount = 64;
constexpr uint32 kSaturationBinCount = 64;
constexpr uint32 kBrightnessBinCount = 10;
constexpr uint32 kThemeBinCount = kHueBinCount * kSaturationBinCount * kBrightnessBinCount;

constexpr uint32 ThemeBinIndex(uint32 h, uint32 s, uint32 v) {
  return (h * kSaturationBinCount + s) * kBrightnessBinCount + v;
}

// The bin of a colour's HSB components, each in [0, 1].
uint32 ThemeBinOfHSB(double hue, double saturation, double brightness);

// The colour a candidate bin stands for, and what selection and finishing
// read of it.
struct ThemeBinColor {
  double hueDegrees;         // the SetHSBScaled arguments
  double saturationPercent;
  double brightnessPercent;
  double scaledLightness;    // 2.55 * 100 * L_stored
  double a;                  // 255 * a_stored
  double b;                  // 255 * b_stored
  double chroma;             // sqrt(a^2 + b^2), measured from (-128, -128)
  double hueKey;             // hue * 360, saturation * 100, brightness * 100
  double saturationKey;
  double brightnessKey;
  std::array<int32, 3> target;  // trunc(255 * component) of its RGB
};

class ThemeBins {
 public:
  static const ThemeBins& Get();

  // The bin of a packed colour that is not black: equal to ThemeBinOfHSB of
  // its HSB, found from the channels without a colour value.
  uint32 BinOfRGB(uint32 rgb) const;
  // Its saturation and brightness bins, s * 10 + v.
  uint32 SaturationBrightnessOfRGB(uint32 rgb) const;
  // The brightness bin of a colour whose largest channel is max.
  uint32 BrightnessBin(uint32 max) const { return saturationBrightness_[max * 256 + max] % kBrightnessBinCount; }

  // chroma(4h, 4s, V) of the mood weighting, per bin.
  const double* WeightingChroma() const { return weightingChroma_.data(); }
  const ThemeBinColor& Candidate(uint32 bin) const { return candidates_[bin]; }
  // The candidates' distance inputs as columns (scaledLightness, a, b,
  // chroma), for loops over many bins.
  const double* ScaledLightness() const { return lightness_.data(); }
  const double* LabA() const { return labA_.data(); }
  const double* LabB() const { return labB_.data(); }
  const double* Chroma() const { return chroma_.data(); }

 private:
  ThemeBins();
  uint32 HueBin(int32 red, int32 green, int32 blue, int32 max, int32 min) const;

  std::array<double, kThemeBinCount> weightingChroma_;
  std::array<ThemeBinColor, kThemeBinCount> candidates_;
  std::array<double, kThemeBinCount> lightness_, labA_, labB_, chroma_;
  // s * 10 + v for (max, min) at max * 256 + min.
  std::array<uint16, 256 * 256> saturationBrightness_;
  std::array<double, 256> inverseHueDenominator_;  // 1 / (24 * d)
  // Bit h of [d]: where the hue quotient is the whole number h for the
  // channel spread d, the conversion's own hue falls into bin h - 1.
  std::array<uint64, 256> hueBelowWhole_;
};

}  // namespace tintoro
