// HarmonyEngine::HarmonyColorSpace: the engine's colour space, converting
// between cylindrical colours and RGB in single precision.
//
// Schemes share one colour space and listen to it; it is counted, and the
// last scheme to let go frees it. Apart from the dying message of its
// broadcaster part it sends nothing.
#pragma once

#include "engine/color/SBroadcaster.h"
#include "engine/harmony/CountedObject.h"
#include "engine/harmony/CountedPtr.h"
#include "engine/harmony/CylindricalColor.h"
#include "host/sdk/NxTypes.h"

namespace HarmonyEngine {

// Colour models of ColorValue.
constexpr int32 kColorModelRGB = 0;

// A colour in a colour model; for kColorModelRGB red, green and blue in
// [0, 1] are the first three components.
struct ColorValue {
  float components[4] = {0.0f, 0.0f, 0.0f, 0.0f};
  int32 model = kColorModelRGB;
};

// Hue in degrees, saturation and value.
struct HSVColor {
  float hue;
  float saturation;
  float value;
};

// Hue in [0, 360] (a hue outside is first brought into [0, 360)).
void HSVToRGB(float hue, float saturation, float value, float& red, float& green, float& blue);
HSVColor RGBToHSV(float red, float green, float blue);

class HarmonyColorSpace : public VantuUtils::CountedObject, public SBroadcaster {
 public:
  HarmonyColorSpace() = default;

  // A new, unshared colour space of the same kind.
  virtual VantuUtils::CountedPtr<HarmonyColorSpace> Clone() const;
  // For kColorModelRGB, the colour's RGB; for any other model only the model
  // is set and the components stay 0.
  virtual ColorValue ToRGB(const CylindricalColor& color, int32 model) const;
  // Reads the first three components as red, green and blue.
  virtual CylindricalPoint FromRGB(const ColorValue& value) const;
};

}  // namespace HarmonyEngine
