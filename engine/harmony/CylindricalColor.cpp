/*
 * Overrides the point's setters so that what gets stored is already within the HSB ranges.
 * Construction and Set first let the base class resolve a negative radius and then clamp through
 * KeepInRange, while the single setters bring their own value into range.
 */
#include "engine/harmony/CylindricalColor.h"

#include <algorithm>

#include "engine/harmony/HueAngle.h"

namespace HarmonyEngine {
namespace {

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

}  // namespace

CylindricalColor::CylindricalColor(float hue, float saturation, float brightness)
    : CylindricalPoint(hue, saturation, brightness) {
  // A negative saturation has already turned the hue by now: (100, -0.4, 2) arrives as (280, 0.4,
  // 2).
  KeepInRange();
}

void CylindricalColor::Set(float hue, float saturation, float brightness) {
  CylindricalPoint::Set(hue, saturation, brightness);
  KeepInRange();
}

void CylindricalColor::SetHue(float hue) { StoreHue(NormalizeHue(hue)); }

void CylindricalColor::SetRadius(float saturation) {
  // Tested before any clamping, which would turn -0.4 into 0 and lose the half turn.
  if (saturation < 0.0f) {
    SetHue(GetHue() + kHalfTurnDegrees);
    SetRadius(-saturation);
    return;
  }
  StoreRadius(std::min(saturation, 1.0f));
}

void CylindricalColor::SetHeight(float brightness) { StoreHeight(Clamp01(brightness)); }

void CylindricalColor::KeepInRange() {
  StoreHue(NormalizeHue(GetHue()));
  StoreRadius(Clamp01(GetRadius()));
  StoreHeight(Clamp01(GetHeight()));
}

}  // namespace HarmonyEngine
