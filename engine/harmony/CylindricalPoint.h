// HarmonyEngine::CylindricalPoint: a point of the engine's cylindrical
// colour space: hue as an angle in degrees, a radius and a height.
//
// A negative radius is stored as its absolute value with the hue turned
// half a turn; the hue is kept in (-360, 360]. Equality compares the
// normalised forms, so (370, 1, 1) equals (10, 1, 1).
#pragma once

namespace HarmonyEngine {

class CylindricalPoint {
 public:
  CylindricalPoint() = default;
  CylindricalPoint(float hue, float radius, float height);
  CylindricalPoint(const CylindricalPoint&) = default;
  CylindricalPoint& operator=(const CylindricalPoint&) = default;
  virtual ~CylindricalPoint() = default;

  // As the constructor, on this point.
  virtual void Set(float hue, float radius, float height);
  virtual void SetHue(float hue);
  // A negative radius turns the hue by 180 and stores its absolute value,
  // both through the overridable setters.
  virtual void SetRadius(float radius);
  virtual void SetHeight(float height);

  float GetHue() const { return hue_; }
  float GetRadius() const { return radius_; }
  float GetHeight() const { return height_; }

  // A copy with a non-negative radius and the hue in [0, 360).
  CylindricalPoint Normalized() const;

  // Exact comparison of the normalised forms.
  friend bool operator==(const CylindricalPoint& a, const CylindricalPoint& b);
  friend bool operator!=(const CylindricalPoint& a, const CylindricalPoint& b) { return !(a == b); }

 protected:
  // Plain stores for derived classes.
  void StoreHue(float hue) { hue_ = hue; }
  void StoreRadius(float radius) { radius_ = radius; }
  void StoreHeight(float height) { height_ = height; }

 private:
  void Assign(float hue, float radius, float height);

  float hue_ = 0.0f;
  float radius_ = 0.0f;
  float height_ = 0.0f;
};

}  // namespace HarmonyEngine
