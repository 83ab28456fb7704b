// Normalising hue angles in degrees (single precision).
//
// Each gives exactly what adding or subtracting whole turns one at a time
// would give, but in constant time, so a huge angle cannot stall the engine;
// a non-finite angle gives NaN.
#pragma once

namespace HarmonyEngine {

constexpr float kFullTurnDegrees = 360.0f;
constexpr float kHalfTurnDegrees = 180.0f;

// Into (-360, 360].
float NormalizeHueSigned(float hue);
// Into [0, 360).
float NormalizeHue(float hue);
// Into (-180, 180]: hue offsets.
float NormalizeHueOffset(float hue);

}  // namespace HarmonyEngine
