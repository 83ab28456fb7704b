// HarmonyEngine::ColorScheme: one harmony: a base colour and an ordered list
// of relative colour regions whose colours follow it.
//
// A harmony rule creates the scheme, gives it its base region (first) and
// its other regions, and stamps it with the rule's kind last; any later
// change of the region list makes it custom (kind -1) again. The scheme
// announces its changes as a broadcaster and listens to its colour space.
//
// The scheme holds counted references to its colour space, regions and
// callback. Its regions link back to it with plain pointers, which it clears
// when it lets go of a region and when it is destroyed. Always hold a scheme
// through a CountedPtr: its announcements hand out counted pointers to it.
// Main thread only.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/color/SBroadcaster.h"
#include "engine/color/SListener.h"
#include "engine/harmony/ChangeCallback.h"
#include "engine/harmony/CountedObject.h"
#include "engine/harmony/CountedPtr.h"
#include "engine/harmony/CylindricalColor.h"
#include "engine/harmony/FourCharCode.h"
#include "engine/harmony/HarmonyColorSpace.h"
#include "engine/harmony/RelativeColorRegion.h"
#include "host/sdk/NxTypes.h"

namespace HarmonyEngine {

// The kind of a scheme no rule has stamped, or whose regions changed since.
constexpr int32 kCustomSchemeKind = -1;

// Messages a scheme broadcasts.
// Data: pointer to an int32 holding 1. Sent by AddRegion.
constexpr uint32 kRegionListChangedMessage = FourCharCode("RlCg");
// Data: pointer to a SchemeRegionPair (the scheme, its base region).
constexpr uint32 kBaseColorMovedMessage = FourCharCode("AbMv");
// Data: pointer to a SchemeRegionPair (the scheme, its base region).
constexpr uint32 kRegionsMovedMessage = FourCharCode("RGMv");
// Data: null. Sent when the colour space changes, also relayed from it.
constexpr uint32 kColorSpaceChangedMessage = FourCharCode("CPCg");

class ColorScheme;

struct SchemeRegionPair {
  VantuUtils::CountedPtr<ColorScheme> scheme;
  VantuUtils::CountedPtr<RelativeColorRegion> region;
};

// The lowest and highest offset of one channel among a scheme's regions.
struct OffsetBounds {
  float lowest = 0.0f;
  float highest = 0.0f;
};

class ColorScheme : public VantuUtils::CountedObject, public SBroadcaster, public SListener {
 public:
  // Custom, base colour (0, 1, 1), no regions. Without a colour space the
  // scheme makes its own.
  ColorScheme(float angle, VantuUtils::CountedPtr<HarmonyColorSpace> colorSpace);
  // Leaves the colour space's listeners and unlinks every region, so a
  // region that outlives the scheme computes as one without a scheme.
  ~ColorScheme() override;

  // Inserts region in front of before, or appends it when before is null,
  // widens the offset bounds by its offsets, makes the scheme custom and
  // announces kRegionListChangedMessage. A null region changes nothing.
  // Throws BadParameterError, changing nothing, when before is not in the
  // scheme.
  void AddRegion(VantuUtils::CountedPtr<RelativeColorRegion> region,
                 VantuUtils::CountedPtr<RelativeColorRegion> before);

  CylindricalColor GetBaseColor() const { return baseColor_; }
  // The first base region (RelativeColorRegion::IsBaseRegion), or null.
  VantuUtils::CountedPtr<RelativeColorRegion> GetBaseRegion() const;
  // Stores a colour that differs from the base colour. With a base region:
  // with notify, kBaseColorMovedMessage and every region's callback; then,
  // either way, the callback and kRegionsMovedMessage.
  void SetBaseColor(const CylindricalColor& color, bool notify);

  // Leaves the base region alone at zero offsets (making one when there is
  // none), stores the angle, makes the scheme custom and zeroes the bounds.
  // Removing regions announces nothing.
  void ResetRegions(float angle);

  // Joins the new colour space's listeners; when it replaces another, the
  // callbacks run and kColorSpaceChangedMessage is broadcast. Throws
  // BadParameterError for a null colour space.
  void SetColorSpace(VantuUtils::CountedPtr<HarmonyColorSpace> colorSpace);
  VantuUtils::CountedPtr<HarmonyColorSpace> GetColorSpace() const { return colorSpace_; }

  // Relays kColorSpaceChangedMessage of the colour space; ignores the rest.
  void ListenToMessage(uint32 message, void* data) override;

  void SetCallback(VantuUtils::CountedPtr<ChangeCallback> callback) { callback_ = std::move(callback); }

  int32 GetKind() const { return kind_; }
  // Rules stamp their kind last; kCustomSchemeKind marks a changed scheme.
  void SetKind(int32 kind) { kind_ = kind; }
  float GetAngle() const { return angle_; }

  std::size_t CountRegions() const { return regions_.size(); }
  VantuUtils::CountedPtr<RelativeColorRegion> GetRegion(std::size_t position) const { return regions_.at(position); }
  OffsetBounds GetSaturationBounds() const { return saturationBounds_; }
  OffsetBounds GetBrightnessBounds() const { return brightnessBounds_; }

 private:
  void AnnounceColorSpaceChange();
  void NotifyRegionCallbacks();
  void NotifyCallback();

  VantuUtils::CountedPtr<HarmonyColorSpace> colorSpace_;
  int32 kind_ = kCustomSchemeKind;
  CylindricalColor baseColor_{0.0f, 1.0f, 1.0f};
  float angle_;
  std::vector<VantuUtils::CountedPtr<RelativeColorRegion>> regions_;
  OffsetBounds saturationBounds_;
  OffsetBounds brightnessBounds_;
  VantuUtils::CountedPtr<ChangeCallback> callback_;
};

}  // namespace HarmonyEngine
