/*
 * Checks which values CylindricalPoint stores, how its setters call one another and when two
 * points are equal. ExpectHolds compares the stored values exactly, so the tables use angles and
 * radii whose results carry no rounding. LoggingPoint records setter calls to show that a negative
 * radius passes through the overrides.
 */
#include "engine/harmony/CylindricalPoint.h"

#include <gtest/gtest.h>

#include <vector>

namespace HarmonyEngine {
namespace {

struct Triple {
  float hue, radius, height;
};

void ExpectHolds(const CylindricalPoint& point, Triple want, const char* what) {
  EXPECT_EQ(point.GetHue(), want.hue) << what;
  EXPECT_EQ(point.GetRadius(), want.radius) << what;
  EXPECT_EQ(point.GetHeight(), want.height) << what;
}

TEST(CylindricalPointTest, ConstructionAndSetNormalise) {
  // The stored hue keeps its sign and may be 360: -400 becomes -40 and 720 becomes 360, but -360
  // becomes 0. Radius 2 and height -1 pass through, as neither has an upper limit and the height
  // has no lower one.
  struct Case {
    Triple given, held;
  } cases[] = {
      {{10, -0.5f, 0.3f}, {190, 0.5f, 0.3f}},
      {{-400, 1, 0}, {-40, 1, 0}},
      {{720, 1, 0}, {360, 1, 0}},
      {{-360, 2, -1}, {0, 2, -1}},
      {{300, -1, 0}, {120, 1, 0}},  // 480 comes back into range
  };
  for (const Case& c : cases) {
    ExpectHolds(CylindricalPoint(c.given.hue, c.given.radius, c.given.height), c.held, "constructor");
    CylindricalPoint point;
    point.Set(c.given.hue, c.given.radius, c.given.height);
    ExpectHolds(point, c.held, "Set");
  }
}

TEST(CylindricalPointTest, SettersKeepTheirRanges) {
  CylindricalPoint point(50, 1, 1);
  point.SetHue(-725);
  EXPECT_EQ(point.GetHue(), -5);
  point.SetRadius(-2);
  // The hue was -5 after the previous step, so the half turn gives 175.
  ExpectHolds(point, {175, 2, 1}, "negative radius turns the hue");
  point.SetHeight(-3);
  EXPECT_EQ(point.GetHeight(), -3);
}

// SetRadius goes through the overridable setters.
class LoggingPoint : public CylindricalPoint {
 public:
  using CylindricalPoint::CylindricalPoint;
  void SetHue(float hue) override {
    calls.push_back('h');
    CylindricalPoint::SetHue(hue);
  }
  void SetRadius(float radius) override {
    calls.push_back('r');
    CylindricalPoint::SetRadius(radius);
  }
  std::vector<char> calls;
};

TEST(CylindricalPointTest, NegativeRadiusUsesOverriddenSetters) {
  LoggingPoint point(10, 1, 1);
  point.SetRadius(-0.5f);
  // The outer SetRadius logs first, then its call to SetHue, then the second SetRadius with the
  // positive value. Construction logs nothing, since it does not use the virtual setters.
  EXPECT_EQ(point.calls, (std::vector<char>{'r', 'h', 'r'}));
  ExpectHolds(point, {190, 0.5f, 1}, "logging point");
}

TEST(CylindricalPointTest, EqualityComparesNormalisedForms) {
  // The constructor already resolves 370 and the negative radius, so the -90 case is the one that
  // depends on the normalising inside the comparison.
  struct Case {
    Triple a, b;
    bool equal;
  } cases[] = {
      {{370, 1, 1}, {10, 1, 1}, true},
      {{10, -1, 1}, {190, 1, 1}, true},
      {{-90, 0.5f, 0.5f}, {270, 0.5f, 0.5f}, true},
      {{10, 1, 1}, {10, 1, 0.5f}, false},
      {{10, 1, 1}, {11, 1, 1}, false},
  };
  for (const Case& c : cases) {
    const CylindricalPoint a(c.a.hue, c.a.radius, c.a.height);
    const CylindricalPoint b(c.b.hue, c.b.radius, c.b.height);
    EXPECT_EQ(a == b, c.equal) << c.a.hue << " vs " << c.b.hue;
    EXPECT_EQ(a != b, !c.equal);
  }
  const CylindricalPoint normalized = CylindricalPoint(-90, 2, 3).Normalized();
  ExpectHolds(normalized, {270, 2, 3}, "Normalized");
}

}  // namespace
}  // namespace HarmonyEngine
