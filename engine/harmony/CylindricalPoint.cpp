/*
 * Stores a cylindrical point and compares points by their normalised forms. The constructor and
 * Set share the non-virtual Assign, whereas SetRadius goes through the virtual setters, so a
 * derived class can apply its own ranges there.
 */
#include "engine/harmony/CylindricalPoint.h"

#include "engine/harmony/HueAngle.h"

namespace HarmonyEngine {
CylindricalPoint::CylindricalPoint(float hue, float radius, float height) { Assign(hue, radius, height); }

void CylindricalPoint::Set(float hue, float radius, float height) { Assign(hue, radius, height); }

void CylindricalPoint::SetHue(float hue) { hue_ = NormalizeHueSigned(hue); }

void CylindricalPoint::SetRadius(float radius) {
  if (radius < 0.0f) {
    // With hue -5 and radius -2 this stores hue 175; the second SetRadius call then gets 2 and
    // takes the plain path, so the recursion ends after one step.
    SetHue(hue_ + kHalfTurnDegrees);
    SetRadius(-radius);
    return;
  }
  radius_ = radius;
}

void CylindricalPoint::SetHeight(float height) { height_ = height; }

CylindricalPoint CylindricalPoint::Normalized() const {
  CylindricalPoint result(*this);
  if (result.radius_ < 0.0f) {
    result.radius_ = -result.radius_;
    result.hue_ += kHalfTurnDegrees;
  }
  // Comes after the half turn, which can push the hue past 360.
  result.hue_ = NormalizeHue(result.hue_);
  return result;
}

bool operator==(const CylindricalPoint& a, const CylindricalPoint& b) {
  // Needed because the stored range is wider than one turn: -90 and 270 are the same angle but are
  // stored as different numbers.
  const CylindricalPoint na = a.Normalized();
  const CylindricalPoint nb = b.Normalized();
  return na.hue_ == nb.hue_ && na.radius_ == nb.radius_ && na.height_ == nb.height_;
}

void CylindricalPoint::Assign(float hue, float radius, float height) {
  if (radius < 0.0f) {
    radius = -radius;
    hue += kHalfTurnDegrees;
  }
  hue_ = NormalizeHueSigned(hue);
  radius_ = radius;
  height_ = height;
}

}  // namespace HarmonyEngine
