// tintoro::Color: one colour in up to five representations (RGB, CMYK, HSB,
// CIE XYZ, CIE Lab), each computed on first request and cached.
//
// Every component is kept in [0, 1]: hue as a fraction of a turn, Lab as
// L / 100, (a + 128) / 255, (b + 128) / 255, XYZ relative to the D65 white.
// The colour remembers which representations are current (GetValid) and the
// one it was last set in (GetSource). A computed representation joins the
// current set beside the source, so later conversions still start from what
// the caller set and values are never rebuilt through rounding round trips.
//
// A record points back to the colour that owns it; copying or moving a
// colour relinks the records to their new owner, so no record ever points
// at a dead colour. Not thread-safe: a colour belongs to one thread.
#pragma once

#include <array>
#include <cstddef>

#include "host/sdk/NxTypes.h"

namespace tintoro {

class Color;

// Representation flags of Color::GetValid and Color::GetSource.
enum ColorRepresentation : uint32 {
  kColorRGB = 1,
  kColorCMYK = 2,
  kColorHSB = 4,
  kColorLab = 8,
  kColorXYZ = 16,
};

// Components of one representation and the link to their colour. When
// kFirstIsTurn, component 0 is an angle that wraps into [0, 1) instead of
// being clamped.
template <std::size_t N, uint32 kFlag, bool kFirstIsTurn = false>
class ColorRecord {
 public:
  using Components = std::array<double, N>;
  static constexpr uint32 kRepresentation = kFlag;

  ColorRecord() = default;
  ColorRecord(const ColorRecord&) = delete;
  ColorRecord& operator=(const ColorRecord&) = delete;

  const Components& GetComponents() const { return components_; }
  // The owning colour, or nil while the record is not linked.
  Color* GetColor() const { return color_; }

 protected:
  // Stores the components (clamped, or wrapped for a turn) and reports the
  // change to the linked colour. Values equal to the stored ones are no
  // change, unless the record is not current (and is not an RGB record of a
  // colour with nothing current): then the set makes this representation
  // current again instead of being lost.
  void SetComponents(const Components& values);

 private:
  friend class Color;
  // Stores without reporting: conversions and copies.
  void Store(const Components& values);

  Components components_{};
  Color* color_ = nullptr;
};

class ColorRGB : public ColorRecord<3, kColorRGB> {
 public:
  double red() const { return GetComponents()[0]; }
  double green() const { return GetComponents()[1]; }
  double blue() const { return GetComponents()[2]; }
  void Set(double red, double green, double blue) { SetComponents({red, green, blue}); }
};

class ColorCMYK : public ColorRecord<4, kColorCMYK> {
 public:
  double cyan() const { return GetComponents()[0]; }
  double magenta() const { return GetComponents()[1]; }
  double yellow() const { return GetComponents()[2]; }
  double black() const { return GetComponents()[3]; }
  void Set(double cyan, double magenta, double yellow, double black) {
    SetComponents({cyan, magenta, yellow, black});
  }
};

class ColorHSB : public ColorRecord<3, kColorHSB, true> {
 public:
  double hue() const { return GetComponents()[0]; }  // fraction of a turn
  double saturation() const { return GetComponents()[1]; }
  double brightness() const { return GetComponents()[2]; }
  void Set(double hue, double saturation, double brightness) {
    SetComponents({hue, saturation, brightness});
  }
};

// L / 100, (a + 128) / 255, (b + 128) / 255.
class ColorLab : public ColorRecord<3, kColorLab> {
 public:
  double lightness() const { return GetComponents()[0]; }
  double a() const { return GetComponents()[1]; }
  double b() const { return GetComponents()[2]; }
  void Set(double lightness, double a, double b) { SetComponents({lightness, a, b}); }
};

// X / 0.95047, Y, Z / 1.08883.
class ColorXYZ : public ColorRecord<3, kColorXYZ> {
 public:
  double x() const { return GetComponents()[0]; }
  double y() const { return GetComponents()[1]; }
  double z() const { return GetComponents()[2]; }
  void Set(double x, double y, double z) { SetComponents({x, y, z}); }
};

class Color {
 public:
  // From a packed 0xAARRGGBB value; the alpha byte is ignored.
  explicit Color(uint32 argb);
  Color(const Color& other);
  Color(Color&& other) noexcept;
  Color& operator=(const Color& other);
  Color& operator=(Color&& other) noexcept;
  virtual ~Color();

  // A linked record reports a direct change: that representation becomes
  // the only current one and the source.
  virtual void ComponentChanged(uint32 flag);

  void SetARGB(uint32 argb);
  // All three as fractions; the hue wraps into [0, 1).
  void SetHSB(double hue, double saturation, double brightness);
  // Hue in degrees, saturation and brightness in percent.
  void SetHSBScaled(double hueDegrees, double saturationPercent, double brightnessPercent);
  void SetCMYK(double cyan, double magenta, double yellow, double black);
  void SetXYZ(double x, double y, double z);

  // Each returns its record, converting first when it is not current. The
  // record stays owned by the colour; Set on it changes the colour.
  ColorRGB& GetRGB();
  ColorHSB& GetHSB();
  ColorLab& GetLab();

  uint32 GetValid() const { return valid_; }
  uint32 GetSource() const { return source_; }

 private:
  template <class Record>
  static void CopyRecord(Record*& mine, const Record* theirs, Color* owner);
  template <class Record>
  static void TakeRecord(Record*& mine, Record*& theirs, Color* owner);
  template <class Record>
  Record& Ensure(Record*& record);

  void CopyFrom(const Color& other);
  void TakeFrom(Color& other);
  void MakeRGBCurrent();
  void MakeXYZCurrent();
  void ConvertLabToXYZ();
  void ConvertXYZToRGB();

  uint32 valid_ = 0;
  uint32 source_ = 0;
  ColorRGB* rgb_ = nullptr;
  ColorCMYK* cmyk_ = nullptr;
  ColorHSB* hsb_ = nullptr;
  ColorLab* lab_ = nullptr;
  ColorXYZ* xyz_ = nullptr;
};

// The hue, in turns within [0, 1), that GetHSB gives a colour that is not
// black with these RGB components (0 for grey), bit for bit: for code that
// bins many colours without a colour value each.
double HueTurnOfRGB(double red, double green, double blue);

}  // namespace tintoro
