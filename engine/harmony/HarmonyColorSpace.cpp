/*
 * Converts between HSB and RGB, with HarmonyColorSpace as a thin layer over two free functions.
 * HSVToRGB splits the hue circle into six sectors of 60 degrees and blends within one; RGBToHSV
 * finds the sector from the largest component. ToRGB passes on a colour already in range, and
 * FromRGB returns a plain point.
 */
#include "engine/harmony/HarmonyColorSpace.h"

#include <algorithm>

#include "engine/harmony/HueAngle.h"

namespace HarmonyEngine {
namespace {

// Stands in for a zero chroma so that grey yields hue 0 instead of NaN.
constexpr float kGreyDivisor = 0.00001f;
constexpr float kDegreesPerSixth = 60.0f;

}  // namespace

void HSVToRGB(float hue, float saturation, float value, float& red, float& green, float& blue) {
  if (saturation == 0.0f) {
    red = green = blue = value;
    return;
  }
  // The whole part of x picks the sector and the fraction f is the position inside it. Hue 210
  // gives 3.5, so sector 3 with f = 0.5; at saturation 0.5 and value 1, p is 0.5 and q is 0.75,
  // giving (0.5, 0.75, 1).
  float x = NormalizeHue(hue) / kDegreesPerSixth;
  // Just below a full turn the division can round up to 6.
  if (x >= 6.0f) x -= 6.0f;
  // The negated test also catches NaN, which fails every comparison; converting NaN to int would
  // be undefined.
  if (!(x >= 0.0f)) x = 0.0f;  // a non-finite hue
  const int i = static_cast<int>(x);
  const float f = x - static_cast<float>(i);
  const float p = value * (1.0f - saturation);
  const float q = value * (1.0f - f * saturation);
  const float t = value * (1.0f - (1.0f - f) * saturation);
  switch (i) {
    case 0: red = value; green = t; blue = p; break;
    case 1: red = q; green = value; blue = p; break;
    case 2: red = p; green = value; blue = t; break;
    case 3: red = p; green = q; blue = value; break;
    case 4: red = t; green = p; blue = value; break;
    default: red = value; green = p; blue = q; break;
  }
}

HSVColor RGBToHSV(float red, float green, float blue) {
  const float max = std::max({red, green, blue});
  const float min = std::min({red, green, blue});
  float saturation = 0.0f;
  float divisor = kGreyDivisor;
  // Black skips this block, which would otherwise divide by zero; its saturation stays 0.
  if (max != 0.0f) {
    divisor = max - min;
    saturation = divisor / max;
    if (saturation == 0.0f) divisor = kGreyDivisor;
  }
  float sixths;
  // Each branch measures the offset from its primary, at 0, 2 or 4 sixths. For (0.25, 1, 0) green
  // is largest: (0 - 0.25) / 1 + 2 = 1.75 sixths, or 105 degrees.
  if (red == max) {
    sixths = (green - blue) / divisor;
  } else if (green == max) {
    sixths = (blue - red) / divisor + 2.0f;
  } else {
    sixths = (red - green) / divisor + 4.0f;
  }
  float hue = sixths * kDegreesPerSixth;
  // Only the red branch can go below zero: (1, 0, 0.5) gives -0.5 sixths, or -30, which becomes
  // 330.
  if (hue < 0.0f) hue += kFullTurnDegrees;
  return {hue, saturation, max};
}

VantuUtils::CountedPtr<HarmonyColorSpace> HarmonyColorSpace::Clone() const {
  return VantuUtils::MakeCounted<HarmonyColorSpace>();
}

ColorValue HarmonyColorSpace::ToRGB(const CylindricalColor& color, int32 model) const {
  ColorValue result;
  result.model = model;
  if (model != kColorModelRGB) return result;
  HSVToRGB(color.GetHue(), color.GetSaturation(), color.GetBrightness(), result.components[0], result.components[1],
           result.components[2]);
  return result;
}

CylindricalPoint HarmonyColorSpace::FromRGB(const ColorValue& value) const {
  const HSVColor hsv = RGBToHSV(value.components[0], value.components[1], value.components[2]);
  CylindricalPoint point;
  point.Set(hsv.hue, hsv.saturation, hsv.value);
  return point;
}

}  // namespace HarmonyEngine
