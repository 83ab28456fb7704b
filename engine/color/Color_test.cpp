#include "engine/color/Color.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

namespace tintoro {
namespace {

struct Triple {
  double a, b, c;
};

void ExpectRGB(Color& color, Triple want, double tolerance, const char* what) {
  const ColorRGB& rgb = color.GetRGB();
  EXPECT_NEAR(rgb.red(), want.a, tolerance) << what;
  EXPECT_NEAR(rgb.green(), want.b, tolerance) << what;
  EXPECT_NEAR(rgb.blue(), want.c, tolerance) << what;
}

void ExpectHSB(Color& color, Triple want, double tolerance, const char* what) {
  const ColorHSB& hsb = color.GetHSB();
  EXPECT_NEAR(hsb.hue(), want.a, tolerance) << what;
  EXPECT_NEAR(hsb.saturation(), want.b, tolerance) << what;
  EXPECT_NEAR(hsb.brightness(), want.c, tolerance) << what;
}

TEST(ColorTest, PackedValueSetsRGBAndIgnoresAlpha) {
  for (uint32 packed : {0x00336699u, 0xFF336699u, 0x80336699u}) {
    Color color(packed);
    EXPECT_EQ(color.GetValid(), kColorRGB);
    EXPECT_EQ(color.GetSource(), kColorRGB);
    const ColorRGB& rgb = color.GetRGB();
    EXPECT_EQ(rgb.red(), 51 / 255.0);
    EXPECT_EQ(rgb.green(), 102 / 255.0);
    EXPECT_EQ(rgb.blue(), 153 / 255.0);
  }
}

TEST(ColorTest, PackedBlackChangesNothing) {
  Color color(0xFF000000u);
  EXPECT_EQ(color.GetValid(), 0u);
  EXPECT_EQ(color.GetSource(), 0u);
  ExpectRGB(color, {0, 0, 0}, 0, "black");
}

TEST(ColorTest, RGBToHSBTable) {
  struct Case {
    const char* what;
    uint32 packed;
    Triple hsb;
  } cases[] = {
      {"#336699", 0x336699, {210.0 / 360, 2.0 / 3, 0.6}},
      {"red", 0xFF0000, {0, 1, 1}},
      {"green", 0x00FF00, {1.0 / 3, 1, 1}},
      {"blue", 0x0000FF, {2.0 / 3, 1, 1}},
      {"magenta wraps from a negative hue", 0xFF00FF, {5.0 / 6, 1, 1}},
      {"grey", 0x808080, {0, 0, 128 / 255.0}},
      {"white", 0xFFFFFF, {0, 0, 1}},
      {"black in a new record", 0x000000, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    Color color(c.packed);
    ExpectHSB(color, c.hsb, 1e-12, c.what);
    EXPECT_EQ(color.GetValid(), kColorRGB | kColorHSB) << c.what;
  }
}

// Every colour whose channels are multiples of 5 (greys, ties between the
// largest channels and pure hues among them), bit for bit.
TEST(ColorTest, HueTurnOfRGBIsTheConvertedHue) {
  uint32 compared = 0;
  for (uint32 r = 0; r < 256; r += 5) {
    for (uint32 g = 0; g < 256; g += 5) {
      for (uint32 b = 0; b < 256; b += 5) {
        if (r == 0 && g == 0 && b == 0) continue;
        Color color(r << 16 | g << 8 | b);
        const double want = color.GetHSB().hue();
        const double got = HueTurnOfRGB(r / 255.0, g / 255.0, b / 255.0);
        ASSERT_EQ(std::memcmp(&got, &want, sizeof got), 0) << r << " " << g << " " << b << ": " << got << " " << want;
        ++compared;
      }
    }
  }
  EXPECT_EQ(compared, 52u * 52 * 52 - 1);
}

TEST(ColorTest, BlackKeepsTheHueAndSaturationItHeld) {
  Color color(0x0000FF);
  ExpectHSB(color, {2.0 / 3, 1, 1}, 1e-12, "blue");
  color.SetARGB(0x000000);
  ExpectHSB(color, {2.0 / 3, 1, 0}, 1e-12, "black after blue");
}

TEST(ColorTest, HSBSetterWrapsHueAndClampsTheRest) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* what;
    Triple scaled;  // degrees, percent, percent
    Triple stored;
  } cases[] = {
      {"negative hue", {-90, 50, 50}, {0.75, 0.5, 0.5}},
      {"hue past a turn, out of range", {450, 150, -10}, {0.25, 1, 0}},
      {"hue far below", {-360000 - 90, 50, 50}, {0.75, 0.5, 0.5}},
      {"non-finite", {nan, inf, -inf}, {0, 1, 0}},
      {"nan saturation", {inf, nan, 50}, {0, 0, 0.5}},
  };
  for (const Case& c : cases) {
    Color color(0);
    color.SetHSBScaled(c.scaled.a, c.scaled.b, c.scaled.c);
    EXPECT_EQ(color.GetSource(), kColorHSB) << c.what;
    ExpectHSB(color, c.stored, 1e-9, c.what);
    const ColorRGB& rgb = color.GetRGB();
    for (double v : rgb.GetComponents()) {
      EXPECT_TRUE(v >= 0 && v <= 1) << c.what;
    }
  }
}

TEST(ColorTest, HSBToRGBCoversEverySixth) {
  struct Case {
    double hueDegrees;
    Triple rgb;
  } cases[] = {
      {0, {1, 0.5, 0.5}},    {30, {1, 0.75, 0.5}},  {90, {0.75, 1, 0.5}}, {150, {0.5, 1, 0.75}},
      {210, {0.5, 0.75, 1}}, {270, {0.75, 0.5, 1}}, {330, {1, 0.5, 0.75}},
  };
  for (const Case& c : cases) {
    Color color(0);
    color.SetHSBScaled(c.hueDegrees, 50, 100);
    ExpectRGB(color, c.rgb, 1e-9, "hsb to rgb");
    EXPECT_EQ(color.GetValid(), kColorHSB | kColorRGB);
    EXPECT_EQ(color.GetSource(), kColorHSB);
  }
}

TEST(ColorTest, PrimariesToLabMatchPublishedD65Values) {
  struct Case {
    const char* what;
    uint32 packed;
    Triple lab;  // L, a, b
  } cases[] = {
      {"red", 0xFF0000, {53.2408, 80.0925, 67.2032}},
      {"green", 0x00FF00, {87.7347, -86.1827, 83.1793}},
      {"blue", 0x0000FF, {32.2970, 79.1875, -107.8602}},
      {"black", 0x000000, {0, 0, 0}},
      {"mid grey", 0x777777, {50.0, 0, 0}},
  };
  for (const Case& c : cases) {
    Color color(c.packed);
    const ColorLab& lab = color.GetLab();
    EXPECT_NEAR(lab.lightness() * 100, c.lab.a, c.packed == 0x777777 ? 0.1 : 0.03) << c.what;
    EXPECT_NEAR(lab.a() * 255 - 128, c.lab.b, 0.03) << c.what;
    EXPECT_NEAR(lab.b() * 255 - 128, c.lab.c, 0.03) << c.what;
  }
}

TEST(ColorTest, WhiteClampsXYZAndHasFullLightness) {
  Color color(0xFFFFFF);
  EXPECT_NEAR(color.GetLab().lightness(), 1.0, 1e-12);
  // X and Z are stored as 1, so white has no a or b at all (unclamped they
  // would give a = 0.005 and b = -0.010).
  EXPECT_NEAR(color.GetLab().a(), 128 / 255.0, 1e-12);
  EXPECT_NEAR(color.GetLab().b(), 128 / 255.0, 1e-12);
  EXPECT_EQ(color.GetValid(), kColorRGB | kColorXYZ | kColorLab);
  // X / 0.95047 is a little above 1 and stored as 1: converting back gives
  // white again rather than a value past the gamut.
  color.SetXYZ(1, 1, 1);
  ExpectRGB(color, {1, 1, 1}, 1e-3, "xyz white");
}

// The conversions use the engine's rounded constants: the four-digit
// forward matrix, 0.4167 not 1 / 2.4, 0.1379 not 16 / 116, 0.1284 not
// 1 / 7.787. The expected values were worked out apart from this code from
// those formulas; the exact constants move them far beyond the tolerance.
TEST(ColorTest, ConversionsUseTheRoundedConstants) {
  struct FromRGB {
    const char* what;
    uint32 packed;
    Triple lab;  // stored components
  } fromRGB[] = {
      // Linear branches of both the sRGB curve and the Lab f(t).
      {"#010101", 0x010101, {0.0027057349602379686, 0.50196093059210667, 0.50196049488199646}},
      {"#0A1420", 0x0A1420, {0.06040562748539461, 0.50197001583360901, 0.46456161432066273}},
      {"#336699", 0x336699, {0.42009985776866471, 0.50139315759980052, 0.37313132209662514}},
  };
  for (const FromRGB& c : fromRGB) {
    Color color(c.packed);
    const ColorLab& lab = color.GetLab();
    EXPECT_NEAR(lab.lightness(), c.lab.a, 1e-13) << c.what;
    EXPECT_NEAR(lab.a(), c.lab.b, 1e-13) << c.what;
    EXPECT_NEAR(lab.b(), c.lab.c, 1e-13) << c.what;
  }

  struct FromLab {
    const char* what;
    Triple lab;  // stored components
    Triple rgb;
  } fromLab[] = {
      // L 0, a and b -128: the linear inverse branch, red clamped to 0.
      {"corner", {0, 0, 0}, {0, 0.25166535842025872, 0.76114770637487505}},
      {"dark grey", {0.05, 0.5, 0.5}, {0.060684387929734067, 0.067240247129480207, 0.06927115839651965}},
      {"mid", {0.5, 0.6, 0.4}, {0.54863639457410751, 0.41348412121896261, 0.64056080918177272}},
  };
  for (const FromLab& c : fromLab) {
    Color color(0x808080);
    color.GetLab().Set(c.lab.a, c.lab.b, c.lab.c);
    ExpectRGB(color, c.rgb, 1e-13, c.what);
  }

  Color xyz(0);
  xyz.SetXYZ(0.4, 0.3, 0.2);
  ExpectRGB(xyz, {0.83355906682956127, 0.48829563382172941, 0.47326817114284975}, 1e-13, "xyz");
}

TEST(ColorTest, OtherSourcesConvertToRGB) {
  Color cmyk(0);
  cmyk.SetCMYK(0.2, 0.4, 0.6, 0.5);
  ExpectRGB(cmyk, {0.4, 0.3, 0.2}, 1e-12, "cmyk");
  EXPECT_EQ(cmyk.GetSource(), kColorCMYK);

  // Lab and XYZ go back to the RGB they came from, within the rounding of
  // the four-digit forward and the six-digit inverse matrix.
  for (uint32 packed : {0x336699u, 0xC0FFEEu, 0x102030u, 0xFF8000u}) {
    Color original(packed);
    Color fromLab(0);
    fromLab.GetLab().Set(original.GetLab().lightness(), original.GetLab().a(), original.GetLab().b());
    EXPECT_EQ(fromLab.GetSource(), kColorLab);
    EXPECT_EQ(fromLab.GetValid(), kColorLab);
    const ColorRGB& want = original.GetRGB();
    ExpectRGB(fromLab, {want.red(), want.green(), want.blue()}, 2e-3, "lab to rgb");
    // The trip through XYZ does not make XYZ current.
    EXPECT_EQ(fromLab.GetValid(), kColorLab | kColorRGB);
  }
}

TEST(ColorTest, ComputedRepresentationsJoinTheSource) {
  Color color(0x336699);
  color.GetHSB();
  color.GetLab();
  EXPECT_EQ(color.GetSource(), kColorRGB);
  EXPECT_EQ(color.GetValid(), kColorRGB | kColorHSB | kColorXYZ | kColorLab);
  EXPECT_EQ(color.GetRGB().red(), 51 / 255.0);  // never rebuilt from HSB or Lab
}

TEST(ColorTest, DirectSetMakesThatRepresentationTheOnlyCurrentOne) {
  Color color(0x336699);
  color.GetLab();
  color.GetHSB().Set(0.5, 1, 1);
  EXPECT_EQ(color.GetValid(), kColorHSB);
  EXPECT_EQ(color.GetSource(), kColorHSB);
  ExpectRGB(color, {0, 1, 1}, 1e-12, "cyan");
}

TEST(ColorTest, SettingEqualValuesOnACurrentRecordChangesNothing) {
  Color color(0x336699);
  color.GetHSB();
  const Triple hsb{color.GetHSB().hue(), color.GetHSB().saturation(), color.GetHSB().brightness()};
  color.GetHSB().Set(hsb.a, hsb.b, hsb.c);  // current, but not the source
  EXPECT_EQ(color.GetSource(), kColorRGB);
  EXPECT_EQ(color.GetValid(), kColorRGB | kColorHSB);
  color.SetARGB(0x336699);
  EXPECT_EQ(color.GetSource(), kColorRGB);
  EXPECT_EQ(color.GetValid(), kColorRGB | kColorHSB);
}

TEST(ColorTest, SettingEqualValuesOnAStaleRecordIsNotLost) {
  Color color(0xFF0000);
  color.SetHSB(0.5, 1, 1);  // the RGB record still holds red, but is stale
  color.SetARGB(0xFF0000);
  EXPECT_EQ(color.GetSource(), kColorRGB);
  EXPECT_EQ(color.GetValid(), kColorRGB);
  ExpectRGB(color, {1, 0, 0}, 0, "red again");
  ExpectHSB(color, {0, 1, 1}, 1e-12, "red again");
}

TEST(ColorTest, SettingEqualValuesAfterAssigningAnUnsetColourIsNotLost) {
  // Assigning a colour that never held a value leaves nothing current while
  // this colour's HSB record keeps its old values.
  Color color(0x0000FF);
  color.SetHSB(0.5, 1, 1);
  color = Color(0);
  ASSERT_EQ(color.GetValid(), 0u);
  color.SetHSB(0.5, 1, 1);
  EXPECT_EQ(color.GetSource(), kColorHSB);
  ExpectHSB(color, {0.5, 1, 1}, 0, "cyan set again");
  ExpectRGB(color, {0, 1, 1}, 1e-12, "cyan set again");

  // An equal set on the RGB record is still no change: with nothing
  // current, the colour already reads that record as it stands.
  Color black(0);
  black.SetARGB(0);
  EXPECT_EQ(black.GetValid(), 0u);
  EXPECT_EQ(black.GetSource(), 0u);
}

class CountingColor : public Color {
 public:
  CountingColor() : Color(0) {}
  void ComponentChanged(uint32 flag) override {
    ++changes;
    Color::ComponentChanged(flag);
  }
  int changes = 0;
};

TEST(ColorTest, CopyBuildsOwnRecordsWithoutReportingChanges) {
  Color original(0x336699);
  original.GetHSB();
  CountingColor copy;
  copy.SetARGB(0x010203);
  ASSERT_EQ(copy.changes, 1);
  static_cast<Color&>(copy) = original;
  EXPECT_EQ(copy.changes, 1);
  EXPECT_EQ(copy.GetValid(), kColorRGB | kColorHSB);
  EXPECT_EQ(copy.GetSource(), kColorRGB);
  EXPECT_NE(&copy.GetRGB(), &original.GetRGB());
  EXPECT_EQ(copy.GetRGB().GetComponents(), original.GetRGB().GetComponents());
  EXPECT_EQ(copy.GetHSB().GetComponents(), original.GetHSB().GetComponents());
  EXPECT_EQ(copy.GetRGB().GetColor(), &copy);
  EXPECT_EQ(copy.GetHSB().GetColor(), &copy);

  // The copy's records report to the copy only.
  copy.GetRGB().Set(1, 1, 1);
  EXPECT_EQ(copy.changes, 2);
  EXPECT_EQ(original.GetRGB().red(), 51 / 255.0);
  EXPECT_EQ(original.GetValid(), kColorRGB | kColorHSB);
}

TEST(ColorTest, AssignmentKeepsRecordsTheOtherLacksButNotTheirValidity) {
  Color target(0x0000FF);
  target.GetHSB();
  const ColorHSB* keptHSB = &target.GetHSB();
  const Color other(0xFF0000);  // only an RGB record
  target = other;
  EXPECT_EQ(target.GetValid(), kColorRGB);
  ExpectHSB(target, {0, 1, 1}, 1e-12, "recomputed from the copied RGB");
  EXPECT_EQ(&target.GetHSB(), keptHSB);
}

TEST(ColorTest, MovedRecordsPointAtTheirNewColour) {
  std::vector<Color> colors;
  for (uint32 i = 1; i <= 40; ++i) {  // reallocations move every element
    colors.emplace_back(i * 0x030507u);
    colors.back().GetHSB();
  }
  for (Color& color : colors) {
    EXPECT_EQ(color.GetRGB().GetColor(), &color);
    EXPECT_EQ(color.GetHSB().GetColor(), &color);
  }

  Color source(0x336699);
  source.GetLab();
  Color moved(std::move(source));
  EXPECT_EQ(moved.GetLab().GetColor(), &moved);
  EXPECT_EQ(moved.GetValid(), kColorRGB | kColorXYZ | kColorLab);
  Color assigned(0x112233);
  assigned.GetHSB();
  assigned = std::move(moved);
  EXPECT_EQ(assigned.GetValid(), kColorRGB | kColorXYZ | kColorLab);
  EXPECT_EQ(assigned.GetRGB().red(), 51 / 255.0);
  assigned.GetRGB().Set(0, 0, 1);
  EXPECT_EQ(assigned.GetSource(), kColorRGB);
  ExpectHSB(assigned, {2.0 / 3, 1, 1}, 1e-12, "set through a moved record");
  // The moved-from colours are empty but usable.
  EXPECT_EQ(source.GetValid(), 0u);
  ExpectRGB(source, {0, 0, 0}, 0, "moved-from");
}

}  // namespace
}  // namespace tintoro
