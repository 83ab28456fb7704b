#include "engine/harmony/HueAngle.h"

#include <cmath>

namespace HarmonyEngine {
// fmod is exact, and so is every whole-turn step short of the last, so one
// fmod plus the last step rounds exactly as the step-by-step loop does.

float NormalizeHueSigned(float hue) {
  if (hue > kFullTurnDegrees) {
    const float rest = std::fmod(hue, kFullTurnDegrees);
    return rest == 0.0f ? kFullTurnDegrees : rest;
  }
  if (hue <= -kFullTurnDegrees) {
    const float rest = std::fmod(hue, kFullTurnDegrees);
    return rest == 0.0f ? 0.0f : rest;
  }
  return hue;
}

float NormalizeHue(float hue) {
  float rest = std::fmod(hue, kFullTurnDegrees);
  if (rest < 0.0f) rest += kFullTurnDegrees;
  // A tiny negative angle plus a turn rounds up to a whole turn.
  if (rest >= kFullTurnDegrees) rest -= kFullTurnDegrees;
  return rest;
}

float NormalizeHueOffset(float hue) {
  float rest = std::fmod(hue, kFullTurnDegrees);
  if (rest > kHalfTurnDegrees) {
    rest -= kFullTurnDegrees;
  } else if (rest <= -kHalfTurnDegrees) {
    rest += kFullTurnDegrees;
  }
  return rest;
}

}  // namespace HarmonyEngine
