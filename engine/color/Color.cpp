/*
 * Holds one colour in up to five component records, created on demand, and converts between them
 * when asked. Setting a record makes it the source and the only current one. A getter first brings
 * RGB up to date from the source, then derives HSB or XYZ from RGB, and Lab from XYZ. Derived
 * values are written without reporting a change, so valid_ gains a bit while source_ stays, and
 * repeated reads cost no new conversion.
 */
#include "engine/color/Color.h"

#include <cmath>
#include <utility>

namespace tintoro {
namespace {

// NaN would survive a plain clamp and later reach integer conversions.
double Clamp01(double value) {
  if (!(value >= 0.0)) return 0.0;
  return value > 1.0 ? 1.0 : value;
}

// fmod(turn + 1000, 1): -0.25 becomes 0.75, 1.25 becomes 0.25. Turns below
// -1000 and non-finite ones still land in [0, 1).
double WrapTurn(double turn) {
  if (!std::isfinite(turn)) return 0.0;
  double wrapped = std::fmod(turn + 1000.0, 1.0);
  if (wrapped < 0.0) wrapped += 1.0;
  return wrapped < 1.0 ? wrapped : 0.0;
}

// sRGB companding (linear light to encoded), with the 0.4167 exponent.
double Compand(double c) { return c > 0.0031308 ? 1.055 * std::pow(c, 0.4167) - 0.055 : 12.92 * c; }

// Undoes Compand, apart from the slightly different exponent.
double Linearize(double c) { return c > 0.04045 ? std::pow((c + 0.055) / 1.055, 2.4) : c / 12.92; }

// Cube root above the threshold and a straight line below it, where the root would become too
// steep near black.
double LabF(double t) { return t > 0.008856 ? std::pow(t, 1.0 / 3.0) : 7.787 * t + 0.1379; }

// The hue in sixths from the largest channel; d is the channel range (or
// a small stand-in for grey).
double Sixths(double r, double g, double b, double max, double d) {
  // Exact comparison works because max is one of the three values. On a tie red wins over green,
  // and green over blue.
  if (max == r) return (g - b) / d;
  if (max == g) return (b - r) / d + 2;
  return (r - g) / d + 4;
}

double LabFInverse(double f) { return f > 0.2069 ? f * f * f : (f - 0.1379) * 0.1284; }

}  // namespace

// Brings values into range without telling the colour, which is why conversions use it. In HSB a
// hue of 1.25 wraps to 0.25, while a saturation of 1.25 is cut to 1.
template <std::size_t N, uint32 kFlag, bool kFirstIsTurn>
void ColorRecord<N, kFlag, kFirstIsTurn>::Store(const Components& values) {
  for (std::size_t i = 0; i < N; ++i) {
    components_[i] = (kFirstIsTurn && i == 0) ? WrapTurn(values[i]) : Clamp01(values[i]);
  }
}

template <std::size_t N, uint32 kFlag, bool kFirstIsTurn>
void ColorRecord<N, kFlag, kFirstIsTurn>::SetComponents(const Components& values) {
  if (values == components_) {
    // With nothing current the getters start from the RGB record as it
    // stands, so an equal set is no change only there.
    const uint32 valid = color_ != nullptr ? color_->GetValid() : kFlag;
    // A stale record may hold the very values being set. If HSB was read and CMYK set afterwards,
    // setting the old HSB values again must still make HSB the source.
    const bool stale = (valid & kFlag) == 0 && (valid != 0 || kFlag != kColorRGB);
    if (!stale) return;
  }
  Store(values);
  if (color_ != nullptr) color_->ComponentChanged(kFlag);
}

// The template bodies are in this source file, so each record type used elsewhere needs its
// instantiation here. Only HSB has a first component that wraps.
template class ColorRecord<3, kColorRGB>;
template class ColorRecord<4, kColorCMYK>;
template class ColorRecord<3, kColorHSB, true>;
template class ColorRecord<3, kColorLab>;
template class ColorRecord<3, kColorXYZ>;

Color::Color(uint32 argb) { SetARGB(argb); }

Color::Color(const Color& other) { CopyFrom(other); }

Color::Color(Color&& other) noexcept { TakeFrom(other); }

Color& Color::operator=(const Color& other) {
  if (this != &other) CopyFrom(other);
  return *this;
}

Color& Color::operator=(Color&& other) noexcept {
  // Moving a colour onto itself would make TakeRecord delete the record it is about to take.
  if (this != &other) TakeFrom(other);
  return *this;
}

Color::~Color() {
  delete rgb_;
  delete cmyk_;
  delete hsb_;
  delete lab_;
  delete xyz_;
}

void Color::ComponentChanged(uint32 flag) {
  // Assigned, not added: every other record is out of date from now on.
  valid_ = flag;
  source_ = flag;
}

template <class Record>
void Color::CopyRecord(Record*& mine, const Record* theirs, Color* owner) {
  // A record the other colour lacks is kept here, but the copied valid_ does not mark it as
  // current.
  if (theirs == nullptr) return;
  // Built unlinked and filled without reporting, so the copy never calls
  // ComponentChanged; the components are copied exactly.
  auto* copy = new Record;
  copy->components_ = theirs->components_;
  delete mine;
  mine = copy;
  mine->color_ = owner;
}

template <class Record>
void Color::TakeRecord(Record*& mine, Record*& theirs, Color* owner) {
  if (theirs == nullptr) return;
  delete mine;
  mine = std::exchange(theirs, nullptr);
  // Without the new link, later changes would be reported to the colour it was taken from.
  mine->color_ = owner;
}

void Color::CopyFrom(const Color& other) {
  valid_ = other.valid_;
  source_ = other.source_;
  CopyRecord(rgb_, other.rgb_, this);
  CopyRecord(cmyk_, other.cmyk_, this);
  CopyRecord(hsb_, other.hsb_, this);
  CopyRecord(lab_, other.lab_, this);
  CopyRecord(xyz_, other.xyz_, this);
}

// Same outcome as a copy, without copying: every record of the other colour
// is taken over and relinked, and the moved-from colour is left empty (no
// records, valid 0, source 0).
void Color::TakeFrom(Color& other) {
  valid_ = std::exchange(other.valid_, 0);
  source_ = std::exchange(other.source_, 0);
  TakeRecord(rgb_, other.rgb_, this);
  TakeRecord(cmyk_, other.cmyk_, this);
  TakeRecord(hsb_, other.hsb_, this);
  TakeRecord(lab_, other.lab_, this);
  TakeRecord(xyz_, other.xyz_, this);
}

// Links a new record to this colour, so that its Set reaches ComponentChanged.
template <class Record>
Record& Color::Ensure(Record*& record) {
  if (record == nullptr) {
    record = new Record;
    record->color_ = this;
  }
  return *record;
}

// The top byte, alpha, is ignored. 0xFF336699 gives 51 / 255 = 0.2 for red.
void Color::SetARGB(uint32 argb) {
  Ensure(rgb_).Set(((argb >> 16) & 0xFF) / 255.0, ((argb >> 8) & 0xFF) / 255.0, (argb & 0xFF) / 255.0);
}

void Color::SetHSB(double hue, double saturation, double brightness) {
  Ensure(hsb_).Set(hue, saturation, brightness);
}

// 180, 50 and 100 become 0.5, 0.5 and 1. Hues outside the circle wrap when stored, so -90 degrees
// ends as 0.75.
void Color::SetHSBScaled(double hueDegrees, double saturationPercent, double brightnessPercent) {
  SetHSB(hueDegrees / 360, saturationPercent / 100, brightnessPercent / 100);
}

void Color::SetCMYK(double cyan, double magenta, double yellow, double black) {
  Ensure(cmyk_).Set(cyan, magenta, yellow, black);
}

void Color::SetXYZ(double x, double y, double z) { Ensure(xyz_).Set(x, y, z); }

// Converts from source_, whose record is current whenever RGB is not. With source 0 the RGB record
// is taken as it stands.
void Color::MakeRGBCurrent() {
  if (valid_ & kColorRGB) return;
  ColorRGB& rgb = Ensure(rgb_);
  switch (source_) {
    case kColorCMYK: {
      const auto& c = Ensure(cmyk_).GetComponents();
      const double k = c[3];
      // Black takes its share first and the ink covers part of the rest: cyan 0.5 with black 0.2
      // gives red 1 - (0.8 * 0.5 + 0.2) = 0.4.
      rgb.Store({1 - ((1 - k) * c[0] + k), 1 - ((1 - k) * c[1] + k), 1 - ((1 - k) * c[2] + k)});
      break;
    }
    case kColorHSB: {
      const auto& c = Ensure(hsb_).GetComponents();
      const double v = c[2];
      const double s = c[1];
      // The whole part of x is the sector of the colour circle and f the place inside it. Hue 0.25
      // at full saturation and brightness gives x = 1.5, sector 1, f = 0.5, and so red 0.5, green
      // 1, blue 0.
      const double x = WrapTurn(c[0]) * 6;
      const int i = static_cast<int>(x);
      const double f = x - i;
      const double p = v * (1 - s);
      const double q = v * (1 - f * s);
      const double t = v * (1 - (1 - f) * s);
      switch (i) {
        case 1: rgb.Store({q, v, p}); break;
        case 2: rgb.Store({p, v, t}); break;
        case 3: rgb.Store({p, q, v}); break;
        case 4: rgb.Store({t, p, v}); break;
        case 5: rgb.Store({v, p, q}); break;
        default: rgb.Store({v, t, p}); break;
      }
      break;
    }
    case kColorLab:
      // The order matters, since the second step reads the XYZ record the first one fills.
      ConvertLabToXYZ();
      ConvertXYZToRGB();
      break;
    case kColorXYZ:
      ConvertXYZToRGB();
      break;
    default:
      break;
  }
  valid_ |= kColorRGB;
}

// Written raw into the XYZ record (no clamping) and not marked current: it
// only carries the value on to RGB.
void Color::ConvertLabToXYZ() {
  const auto& lab = Ensure(lab_).GetComponents();
  // Undoes the packing of GetLab: L was divided by 100, a and b were shifted by 128 and divided by
  // 255. A stored 128 / 255 therefore means a neutral axis.
  const double fy = (100 * lab[0] + 16) / 116;
  const double fx = fy + (255 * lab[1] - 128) / 500;
  const double fz = fy - (255 * lab[2] - 128) / 200;
  // Overwriting XYZ loses nothing current: deriving XYZ makes RGB current first, and then this
  // conversion is not reached.
  Ensure(xyz_).components_ = {LabFInverse(fx), LabFInverse(fy), LabFInverse(fz)};
}

void Color::ConvertXYZToRGB() {
  const auto& c = Ensure(xyz_).GetComponents();
  // X and Z are stored relative to white, so they are scaled back before the matrix.
  const double x = 0.95047 * c[0];
  const double y = c[1];
  const double z = 1.08883 * c[2];
  const double red = 3.24063 * x - 1.53721 * y - 0.498629 * z;
  const double green = -0.968931 * x + 1.87576 * y + 0.0415175 * z;
  const double blue = 0.0557101 * x - 0.204021 * y + 1.057 * z;
  // Store cuts off whatever lies outside the RGB range, so such colours do not convert back
  // unchanged.
  Ensure(rgb_).Store({Compand(red), Compand(green), Compand(blue)});
}

// Returns the colour's own record, so setting it through the reference changes this colour.
ColorRGB& Color::GetRGB() {
  MakeRGBCurrent();
  return *rgb_;
}

ColorHSB& Color::GetHSB() {
  if (valid_ & kColorHSB) return *hsb_;
  MakeRGBCurrent();
  const auto& c = rgb_->GetComponents();
  const double r = c[0], g = c[1], b = c[2];
  ColorHSB& hsb = Ensure(hsb_);
  const double max = std::fmax(r, std::fmax(g, b));
  const double min = std::fmin(r, std::fmin(g, b));
  if (max == 0) {
    // Black has no hue or saturation of its own, so the record's previous ones are kept.
    hsb.Store({hsb.hue(), hsb.saturation(), 0});
  } else {
    const double s = (max - min) / max;
    // Grey would divide zero by zero; the small divisor gives hue 0 instead.
    const double d = s == 0 ? 1e-5 : max - min;
    // A negative hue is wrapped by Store: red 1, green 0, blue 0.5 gives -0.5 / 6, stored as about
    // 0.917.
    hsb.Store({Sixths(r, g, b, max, d) / 6, s, max});
  }
  valid_ |= kColorHSB;
  return hsb;
}

// Finds the hue straight from three channels, without building any records. Grey, black included,
// gives 0, which also avoids a division by zero.
double HueTurnOfRGB(double red, double green, double blue) {
  const double max = std::fmax(red, std::fmax(green, blue));
  const double min = std::fmin(red, std::fmin(green, blue));
  if (max == min) return 0;
  // The turn lies in (-1/6, 1), so WrapTurn's fmod(turn + 1000, 1) is exactly
  // x - trunc(x) here, without the library call.
  const double x = Sixths(red, green, blue, max, max - min) / 6 + 1000.0;
  const double wrapped = x - static_cast<double>(static_cast<int64>(x));
  return wrapped < 1.0 ? wrapped : 0.0;
}

void Color::MakeXYZCurrent() {
  if (valid_ & kColorXYZ) return;
  MakeRGBCurrent();
  const auto& c = rgb_->GetComponents();
  const double r = Linearize(c[0]);
  const double g = Linearize(c[1]);
  const double b = Linearize(c[2]);
  // Dividing by the white point makes white about 1 on all three axes, and Store removes the tiny
  // excess.
  Ensure(xyz_).Store({(0.4124 * r + 0.3576 * g + 0.1805 * b) * 100 / 95.047,
                      0.2126 * r + 0.7152 * g + 0.0722 * b,
                      (0.0193 * r + 0.1192 * g + 0.9505 * b) * 100 / 108.883});
  valid_ |= kColorXYZ;
}

ColorLab& Color::GetLab() {
  if (valid_ & kColorLab) return *lab_;
  ColorLab& lab = Ensure(lab_);
  MakeXYZCurrent();
  const auto& c = xyz_->GetComponents();
  const double fx = LabF(c[0]);
  const double fy = LabF(c[1]);
  const double fz = LabF(c[2]);
  // Packs the values into 0 to 1. White has fx = fy = fz = 1, so it becomes 1, 128 / 255 and 128 /
  // 255.
  lab.Store({(116 * fy - 16) / 100, (500 * (fx - fy) + 128) / 255, (200 * (fy - fz) + 128) / 255});
  valid_ |= kColorLab;
  return lab;
}

}  // namespace tintoro
