// HarmonyEngine::CylindricalColor: an HSB colour as a cylindrical point:
// hue in degrees in [0, 360), saturation (the radius) and brightness (the
// height) each in [0, 1]. Every constructor and setter keeps those ranges.
#pragma once

#include "engine/harmony/CylindricalPoint.h"

namespace HarmonyEngine {

class CylindricalColor : public CylindricalPoint {
 public:
  CylindricalColor() = default;
  // The point's constructor, then the hue into [0, 360) and both values
  // clamped to [0, 1].
  CylindricalColor(float hue, float saturation, float brightness);

  void Set(float hue, float saturation, float brightness) override;
  void SetHue(float hue) override;
  // A negative saturation turns the hue by 180 and stores its absolute
  // value; above 1 stores 1.
  void SetRadius(float saturation) override;
  void SetHeight(float brightness) override;

  float GetSaturation() const { return GetRadius(); }
  float GetBrightness() const { return GetHeight(); }

 private:
  void KeepInRange();
};

}  // namespace HarmonyEngine
