/*
 * Computes one scheme colour from a base colour and a region's stored offsets. Constructors and
 * Init functions go through Store, which brings the offsets into range; GetColor then takes the
 * scheme's base colour through ColorFromBase, which adds the hue offset and sends saturation and
 * brightness through AdjustChannel. There a zero offset, the floor of rule-built schemes, the
 * scheme's spread of offsets and the region's bound mode are tried in that order. The scheme's
 * kind, base colour and bounds are read at each call, so changing them changes the result without
 * touching the region.
 */
#include "engine/harmony/RelativeColorRegion.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/harmony/ColorScheme.h"
#include "engine/harmony/HueAngle.h"

namespace HarmonyEngine {
namespace {

float ClampOffset(float offset) { return std::clamp(offset, -1.0f, 1.0f); }

// The colour a region stands for when it has no scheme.
const CylindricalColor kUnlinkedBaseColor(0.0f, 1.0f, 1.0f);

}  // namespace

RelativeColorRegion::RelativeColorRegion(VantuUtils::CountedPtr<ColorScheme> scheme, float hue, float saturation,
                                         float brightness, uint8 linked)
    : scheme_(scheme.get()) {
  // Offsets are stored before the region joins, so the scheme receives a region that already has
  // its values.
  Init(hue, saturation, brightness, linked);
  JoinScheme(std::move(scheme));
}

RelativeColorRegion::RelativeColorRegion(VantuUtils::CountedPtr<ColorScheme> scheme, float hue, float saturation,
                                         float brightness, uint8 hueLinked, float hueMultiplier,
                                         uint8 fromComplement, uint8 saturationLinked, uint8 brightnessLinked)
    : scheme_(scheme.get()) {
  // scheme_ is already set here, so making a region this way turns a rule-built scheme custom.
  // Code that wants another kind has to set it after the regions are made.
  InitAll(hue, saturation, brightness, hueLinked, hueMultiplier, fromComplement, saturationLinked,
          brightnessLinked);
  JoinScheme(std::move(scheme));
}

// Without a scheme both modes stay at clamp; joining one switches them to scale, so a different
// mode must be set after construction. The scheme gets a counted reference to this, which is why a
// region on the stack must have a null scheme.
void RelativeColorRegion::JoinScheme(VantuUtils::CountedPtr<ColorScheme> scheme) {
  if (!scheme) return;
  saturationMode_ = kRegionBoundScale;
  brightnessMode_ = kRegionBoundScale;
  scheme->AddRegion(VantuUtils::CountedPtr<RelativeColorRegion>(this), nullptr);
}

// Unlike InitAll, leaves the kind of the scheme alone.
void RelativeColorRegion::Init(float hue, float saturation, float brightness, uint8 linked) {
  Store(hue, saturation, brightness, linked, 0.0f, 0, linked, linked);
}

void RelativeColorRegion::InitAll(float hue, float saturation, float brightness, uint8 hueLinked,
                                  float hueMultiplier, uint8 fromComplement, uint8 saturationLinked,
                                  uint8 brightnessLinked) {
  Store(hue, saturation, brightness, hueLinked, hueMultiplier, fromComplement, saturationLinked,
        brightnessLinked);
  if (scheme_ != nullptr && scheme_->GetKind() != kCustomSchemeKind) scheme_->SetKind(kCustomSchemeKind);
}

void RelativeColorRegion::Store(float hue, float saturation, float brightness, uint8 hueLinked,
                                float hueMultiplier, uint8 fromComplement, uint8 saturationLinked,
                                uint8 brightnessLinked) {
  hueOffset_ = NormalizeHueOffset(hue);
  saturationOffset_ = ClampOffset(saturation);
  brightnessOffset_ = ClampOffset(brightness);
  hueLinked_ = hueLinked;
  saturationLinked_ = saturationLinked;
  brightnessLinked_ = brightnessLinked;
  hueMultiplier_ = ClampOffset(hueMultiplier);
  fromComplement_ = fromComplement;
}

// Comparing with exactly 0 works because the offsets are stored values, not results of a sum. A
// hue of 360 also counts, since Store turns it into 0.
bool RelativeColorRegion::IsBaseRegion() const {
  return scheme_ != nullptr && hueOffset_ == 0.0f && saturationOffset_ == 0.0f && brightnessOffset_ == 0.0f &&
         hueLinked_ == 1 && saturationLinked_ == 1 && brightnessLinked_ == 1 && hueMultiplier_ == 0.0f;
}

CylindricalColor RelativeColorRegion::GetColor() const {
  return ColorFromBase(scheme_ != nullptr ? scheme_->GetBaseColor() : kUnlinkedBaseColor);
}

CylindricalColor RelativeColorRegion::ColorFromBase(const CylindricalColor& base) const {
  // A negative saturation would become a half-turn of hue in the colour's
  // constructor; it means "no saturation left".
  const float saturation = std::max(AdjustSaturation(base.GetSaturation()), 0.0f);
  // Brightness needs no such guard: a free sum of 1.2 is clamped to 1 by the colour.
  return CylindricalColor(base.GetHue() + hueOffset_, saturation, AdjustBrightness(base.GetBrightness()));
}

float RelativeColorRegion::AdjustSaturation(float saturation) const {
  // The empty bounds used without a scheme have no effect, because AdjustChannel reads bounds only
  // when there is a scheme.
  const OffsetBounds bounds = scheme_ != nullptr ? scheme_->GetSaturationBounds() : OffsetBounds{};
  return AdjustChannel(saturation, saturationOffset_, saturationMode_, kSaturationFloor, bounds.lowest,
                       bounds.highest);
}

float RelativeColorRegion::AdjustBrightness(float brightness) const {
  const OffsetBounds bounds = scheme_ != nullptr ? scheme_->GetBrightnessBounds() : OffsetBounds{};
  return AdjustChannel(brightness, brightnessOffset_, brightnessMode_, kBrightnessFloor, bounds.lowest,
                       bounds.highest);
}

void RelativeColorRegion::NotifyCallback() {
  if (callback_) callback_->Changed(VantuUtils::CountedPtr<VantuUtils::CountedObject>(this));
}

void RelativeColorRegion::ForgetScheme(const ColorScheme* scheme) {
  // A call from a scheme other than the current one must not cut the link.
  if (scheme_ == scheme) scheme_ = nullptr;
}

float RelativeColorRegion::AdjustChannel(float value, float offset, int32 mode, float floor, float lowest,
                                         float highest) const {
  // Must come first: a base value of 0.05 stays 0.05 although it is below the floor, so the base
  // region shows the base colour itself.
  if (offset == 0.0f) return value;
  // Rule-built schemes lift a raised value that would stay below the floor.
  if (offset > 0.0f && scheme_ != nullptr && scheme_->GetKind() >= 1 && value + offset < floor) return floor;
  if (mode == kRegionBoundScale && scheme_ != nullptr) return ScaleToSchemeBounds(value, offset, lowest, highest);
  return ApplyBoundMode(value, offset, mode, floor);
}

float RelativeColorRegion::ScaleToSchemeBounds(float value, float offset, float lowest, float highest) {
  // The scheme's most raised (or lowered) region reaches the end of the
  // range; the others share the room left in proportion.
  if (offset > 0.0f && value + highest >= 1.0f) {
    // Also catches a highest of 0, which would otherwise be the divisor below.
    if (offset >= highest) return 1.0f;
    // With value 0.8, highest 0.3 and offset 0.15, half of the remaining 0.2 is used, giving 0.9.
    return offset / highest * (1.0f - value) + value;
  }
  if (offset < 0.0f && value + lowest <= 0.0f) {
    if (lowest >= offset || lowest == 0.0f) return 0.0f;
    // With value 0.2, lowest -0.3 and offset -0.15, half of the value is left, 0.1.
    return (1.0f - offset / lowest) * value;
  }
  // Even the scheme's largest offset in this direction fits, so nothing is scaled.
  return value + offset;
}

float RelativeColorRegion::ApplyBoundMode(float value, float offset, int32 mode, float floor) {
  if (mode == kRegionBoundScale) {
    // Takes a share of the room on the side of the offset: 0.5 becomes 0.25 with -0.5 and 0.75
    // with 0.5. The result cannot leave the range, so no floor is applied.
    return offset < 0.0f ? value * (1.0f + offset) : value + (1.0f - value) * offset;
  }
  const float sum = value + offset;
  // A base already below the floor may move further below it.
  const bool belowRange = sum < 0.0f || (sum < floor && value >= floor);
  // From 0.1, an offset of -0.05 passes as 0.05; from 1, an offset of -0.9 gives 0.1 and counts as
  // below the range, because it crossed the floor of 0.2.
  if (!belowRange && sum <= 1.0f) return sum;

  if (sum > 1.0f) {
    float result;
    switch (mode) {
      case kRegionBoundClamp: result = 1.0f; break;
      // The range wrapped into starts at the floor, not at 0: 0.95 + 0.1 passes the top by 0.05
      // and lands at 0.25. The cap matters for large offsets, as 1 + 1 would give 1.2.
      case kRegionBoundWrap: result = std::min(sum - 1.0f + floor, 1.0f); break;
      case kRegionBoundReverse: result = value - offset; break;
      case kRegionBoundMirror: result = 2.0f - sum; break;
      default: result = sum; break;
    }
    if (result >= floor) return result;
    // Landed below the floor: take the nearer of the top and the mirrored offset.
    const float mirrored = 1.0f - offset;
    if (1.0f - value >= std::fabs(value - mirrored)) return 1.0f;
    return mirrored > floor ? mirrored : floor;
  }

  float result;
  switch (mode) {
    case kRegionBoundClamp: result = floor; break;
    // The mirror image of the wrap above: 0.8 - 0.9 is -0.1, and adding 0.8 gives 0.7 with a floor
    // of 0.2.
    case kRegionBoundWrap: result = std::max(sum + (1.0f - floor), floor); break;
    case kRegionBoundReverse: result = value - offset; break;
    case kRegionBoundMirror: result = 2.0f * floor - sum; break;
    default: result = sum; break;
  }
  // Free sums below 0 leave here as they are; ColorFromBase raises a negative saturation to 0.
  if (result <= 1.0f) return result;
  // Landed above the top: take the nearer of the floor and the top.
  return 1.0f - value < std::fabs(value - floor) ? floor : 1.0f;
}

}  // namespace HarmonyEngine
