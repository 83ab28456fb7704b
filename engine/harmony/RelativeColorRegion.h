// HarmonyEngine::RelativeColorRegion: one colour of a harmony scheme, given
// as offsets from the scheme's base colour (hue in degrees, saturation and
// brightness as fractions) and computed afresh from the current base colour
// whenever it is asked for.
//
// When an offset would carry saturation or brightness out of [0, 1], the
// region's bound mode for that channel decides where the value lands; in a
// rule-built scheme (kind 1 or more) floors keep the colours from becoming
// too grey or too dark.
//
// A scheme holds counted references to its regions; a region's link back to
// its scheme is a plain pointer that the scheme clears when it lets go of the
// region or is destroyed, after which the region computes as one without a
// scheme. Make regions with MakeCounted or new: made with a scheme, the
// region appends itself to it and the scheme holds it.
#pragma once

#include <utility>

#include "engine/harmony/ChangeCallback.h"
#include "engine/harmony/CountedObject.h"
#include "engine/harmony/CountedPtr.h"
#include "engine/harmony/CylindricalColor.h"
#include "host/sdk/NxTypes.h"

namespace HarmonyEngine {

class ColorScheme;

// Where a channel lands when its offset carries it past the range.
enum RegionBoundMode : int32 {
  kRegionBoundClamp = 0,    // stop at the boundary
  kRegionBoundFree = 1,     // plain sum, clamped by the colour (as any value outside 0 to 5)
  kRegionBoundWrap = 2,     // wrap around into the range
  kRegionBoundReverse = 3,  // apply the offset in the other direction
  kRegionBoundMirror = 4,   // reflect at the boundary
  kRegionBoundScale = 5,    // proportional to the room left; in a scheme, to its spread of offsets
};

constexpr float kSaturationFloor = 0.1f;
constexpr float kBrightnessFloor = 0.2f;

class RelativeColorRegion : public VantuUtils::CountedObject {
 public:
  // All three link flags set to linked; multiplier and fromComplement 0.
  RelativeColorRegion(VantuUtils::CountedPtr<ColorScheme> scheme, float hue, float saturation, float brightness,
                      uint8 linked);
  // The form the standard rules use.
  RelativeColorRegion(VantuUtils::CountedPtr<ColorScheme> scheme, float hue, float saturation, float brightness,
                      uint8 hueLinked, float hueMultiplier, uint8 fromComplement, uint8 saturationLinked,
                      uint8 brightnessLinked);

  // Hue offset into (-180, 180], the other offsets clamped to [-1, 1].
  // Modes, scheme and callback stay.
  void Init(float hue, float saturation, float brightness, uint8 linked);
  // As Init with every flag given; the multiplier is clamped to [-1, 1].
  // A rule-built scheme of this region becomes custom.
  void InitAll(float hue, float saturation, float brightness, uint8 hueLinked, float hueMultiplier,
               uint8 fromComplement, uint8 saturationLinked, uint8 brightnessLinked);

  void SetSaturationMode(int32 mode) { saturationMode_ = mode; }
  void SetBrightnessMode(int32 mode) { brightnessMode_ = mode; }
  void SetCallback(VantuUtils::CountedPtr<ChangeCallback> callback) { callback_ = std::move(callback); }

  // The region standing for the base colour itself: in a scheme, offsets and
  // multiplier exactly 0 and all three link flags 1.
  bool IsBaseRegion() const;

  // From the scheme's base colour, or from (0, 1, 1) without a scheme.
  CylindricalColor GetColor() const;
  CylindricalColor ColorFromBase(const CylindricalColor& base) const;
  float AdjustSaturation(float saturation) const;
  float AdjustBrightness(float brightness) const;

  // Calls the callback, when set, with this region.
  void NotifyCallback();

  ColorScheme* GetScheme() const { return scheme_; }
  float GetHueOffset() const { return hueOffset_; }
  float GetSaturationOffset() const { return saturationOffset_; }
  float GetBrightnessOffset() const { return brightnessOffset_; }
  float GetHueMultiplier() const { return hueMultiplier_; }
  uint8 IsHueLinked() const { return hueLinked_; }
  uint8 IsSaturationLinked() const { return saturationLinked_; }
  uint8 IsBrightnessLinked() const { return brightnessLinked_; }
  uint8 IsFromComplement() const { return fromComplement_; }
  int32 GetSaturationMode() const { return saturationMode_; }
  int32 GetBrightnessMode() const { return brightnessMode_; }

 private:
  friend class ColorScheme;
  // Called by a scheme that lets go of this region or is destroyed.
  void ForgetScheme(const ColorScheme* scheme);
  // Both channels; lowest and highest are the scheme's offsets of the channel.
  float AdjustChannel(float value, float offset, int32 mode, float floor, float lowest, float highest) const;
  static float ScaleToSchemeBounds(float value, float offset, float lowest, float highest);
  static float ApplyBoundMode(float value, float offset, int32 mode, float floor);
  void JoinScheme(VantuUtils::CountedPtr<ColorScheme> scheme);
  void Store(float hue, float saturation, float brightness, uint8 hueLinked, float hueMultiplier,
             uint8 fromComplement, uint8 saturationLinked, uint8 brightnessLinked);

  uint8 hueLinked_ = 0;
  uint8 saturationLinked_ = 0;
  uint8 brightnessLinked_ = 0;
  float hueOffset_ = 0.0f;
  float saturationOffset_ = 0.0f;
  float brightnessOffset_ = 0.0f;
  float hueMultiplier_ = 0.0f;
  uint8 fromComplement_ = 0;
  int32 saturationMode_ = kRegionBoundClamp;
  int32 brightnessMode_ = kRegionBoundClamp;
  ColorScheme* scheme_ = nullptr;
  VantuUtils::CountedPtr<ChangeCallback> callback_;
};

}  // namespace HarmonyEngine
