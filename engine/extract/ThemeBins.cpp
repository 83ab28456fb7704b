#include "engine/extract/ThemeBins.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/color/Color.h"

namespace tintoro {

uint32 ThemeBinOfHSB(double hue, double saturation, double brightness) {
  const uint32 h = static_cast<uint32>(hue * 255 / 256 * 64);
  const uint32 s = static_cast<uint32>(saturation * 255 / 256 * 64);
  const uint32 v = static_cast<uint32>(brightness * 255 / 256 * 10);
  return ThemeBinIndex(h, s, v);
}

namespace {

uint32 BinOfColor(Color& color) {
  const ColorHSB& hsb = color.GetHSB();
  return ThemeBinOfHSB(hsb.hue(), hsb.saturation(), hsb.brightness());
}

double WeightingChromaOf(uint32 h, uint32 s, uint32 v) {
  const double H = std::min(4 * h, 255u);
  const double S = std::min(4 * s, 255u);
  const double V = std::trunc((v + 0.5) * 256 / 10);
  Color color(0);
  color.SetHSB(H / 256, S / 256, V / 256);
  const ColorLab& lab = color.GetLab();
  const double x = 2 * lab.a() - 1;
  const double y = 2 * lab.b() - 1;
  return 255 * std::sqrt((x * x + y * y) / 2);
}

ThemeBinColor CandidateOf(uint32 h, uint32 s, uint32 v) {
  ThemeBinColor c;
  c.hueDegrees = std::trunc(4 * h * 1.411);
  c.saturationPercent = std::min(std::trunc((4 * s + 0.5) * 0.392), 100.0);
  c.brightnessPercent = std::trunc((v + 0.5) * 25.6 * 0.392);
  Color color(0);
  color.SetHSBScaled(c.hueDegrees, c.saturationPercent, c.brightnessPercent);
  const ColorLab& lab = color.GetLab();
  c.scaledLightness = 2.55 * (100 * lab.lightness());
  c.a = 255 * lab.a();
  c.b = 255 * lab.b();
  c.chroma = std::sqrt(c.a * c.a + c.b * c.b);
  const ColorHSB& hsb = color.GetHSB();
  c.hueKey = hsb.hue() * 360;
  c.saturationKey = hsb.saturation() * 100;
  c.brightnessKey = hsb.brightness() * 100;
  const ColorRGB& rgb = color.GetRGB();
  c.target = {static_cast<int32>(255 * rgb.red()), static_cast<int32>(255 * rgb.green()),
              static_cast<int32>(255 * rgb.blue())};
  return c;
}

// The numerator n of the hue n / (6 d) in sixths of a colour that is not
// grey, for d = max - min.
int32 HueSixths(int32 red, int32 green, int32 blue, int32 max, int32 d) {
  if (red == max) {
    const int32 n = green - blue;
    return n < 0 ? n + 6 * d : n;
  }
  if (green == max) return blue - red + 2 * d;
  return red - green + 4 * d;
}

}  // namespace

const ThemeBins& ThemeBins::Get() {
  static const std::unique_ptr<const ThemeBins> bins(new ThemeBins);
  return *bins;
}

ThemeBins::ThemeBins() {
  for (uint32 h = 0; h < kHueBinCount; ++h) {
    for (uint32 s = 0; s < kSaturationBinCount; ++s) {
      for (uint32 v = 0; v < kBrightnessBinCount; ++v) {
        const uint32 bin = ThemeBinIndex(h, s, v);
        weightingChroma_[bin] = WeightingChromaOf(h, s, v);
        candidates_[bin] = CandidateOf(h, s, v);
        lightness_[bin] = candidates_[bin].scaledLightness;
        labA_[bin] = candidates_[bin].a;
        labB_[bin] = candidates_[bin].b;
        chroma_[bin] = candidates_[bin].chroma;
      }
    }
  }
  // Saturation and brightness depend on the largest and smallest channel
  // only: take them from a colour with those two channels.
  for (uint32 max = 0; max < 256; ++max) {
    for (uint32 min = 0; min <= max; ++min) {
      Color color(max << 16 | min << 8 | min);
      saturationBrightness_[max * 256 + min] = static_cast<uint16>(BinOfColor(color) % 640);
    }
  }
  inverseHueDenominator_[0] = 0;
  for (uint32 d = 1; d < 256; ++d) inverseHueDenominator_[d] = 1.0 / (24.0 * d);
  // The conversion's rounding of a whole hue quotient is the same for every
  // colour of that quotient and spread (every colour is checked against it
  // by a test), so one colour of each tells: those whose largest channel is
  // 255 have every spread and every quotient.
  hueBelowWhole_.fill(0);
  for (int32 a = 0; a < 256; ++a) {
    for (int32 b = 0; b < 256; ++b) {
      for (const std::array<int32, 3>& c : {std::array<int32, 3>{255, a, b}, {a, 255, b}, {a, b, 255}}) {
        const int32 d = 255 - std::min(c[0], std::min(c[1], c[2]));
        if (d == 0) continue;
        const int32 n = HueSixths(c[0], c[1], c[2], 255, d);
        if (n == 0 || 255 * n % (24 * d) != 0) continue;
        const int32 h = 255 * n / (24 * d);
        const double hue = HueTurnOfRGB(c[0] / 255.0, c[1] / 255.0, c[2] / 255.0);
        if (static_cast<int32>(hue * 255 / 256 * 64) < h) hueBelowWhole_[d] |= uint64{1} << h;
      }
    }
  }
}

// The hue bin is floor(255 * n / (24 * d)) for the hue n / (6 * d) in
// sixths that the channels give exactly. The floating-point hue is off from
// it by far less than 1 / (24 * d), so the two bins differ only when the
// exact value is a whole number; there the conversion's own rounding
// decides, as hueBelowWhole_ holds it.
uint32 ThemeBins::HueBin(int32 red, int32 green, int32 blue, int32 max, int32 min) const {
  if (max == min) return 0;
  const int32 d = max - min;
  const int32 n = HueSixths(red, green, blue, max, d);
  if (n == 0) return 0;
  const int32 numerator = 255 * n;
  const int32 denominator = 24 * d;
  int32 h = static_cast<int32>(numerator * inverseHueDenominator_[d]);
  if (h * denominator > numerator) --h;
  if ((h + 1) * denominator <= numerator) ++h;
  if (h * denominator != numerator) return static_cast<uint32>(h);
  return static_cast<uint32>(h - static_cast<int32>(hueBelowWhole_[d] >> h & 1));
}

uint32 ThemeBins::BinOfRGB(uint32 rgb) const {
  const int32 red = (rgb >> 16) & 0xFF;
  const int32 green = (rgb >> 8) & 0xFF;
  const int32 blue = rgb & 0xFF;
  const int32 max = std::max(red, std::max(green, blue));
  const int32 min = std::min(red, std::min(green, blue));
  return HueBin(red, green, blue, max, min) * (kSaturationBinCount * kBrightnessBinCount) +
         saturationBrightness_[max * 256 + min];
}

uint32 ThemeBins::SaturationBrightnessOfRGB(uint32 rgb) const {
  const uint32 red = (rgb >> 16) & 0xFF;
  const uint32 green = (rgb >> 8) & 0xFF;
  const uint32 blue = rgb & 0xFF;
  return saturationBrightness_[std::max(red, std::max(green, blue)) * 256 + std::min(red, std::min(green, blue))];
}

}  // namespace tintoro
