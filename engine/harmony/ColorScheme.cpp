/*
 * Keeps the region list, base colour, offset bounds and colour space of one harmony and tells
 * observers when they change. AddRegion, SetBaseColor and SetColorSpace store the change first and
 * announce it afterwards, so an observer that reads the scheme sees the new state. A replaced
 * colour space and a message from the current one both end in AnnounceColorSpaceChange.
 */
#include "engine/harmony/ColorScheme.h"

#include <algorithm>
#include <utility>

#include "engine/harmony/BadParameterError.h"

namespace HarmonyEngine {
namespace {

// An offset below the lowest becomes the lowest, otherwise one above the
// highest the highest.
void Widen(OffsetBounds& bounds, float offset) {
  if (offset < bounds.lowest) {
    bounds.lowest = offset;
  } else if (offset > bounds.highest) {
    bounds.highest = offset;
  }
}

}  // namespace

ColorScheme::ColorScheme(float angle, VantuUtils::CountedPtr<HarmonyColorSpace> colorSpace) : angle_(angle) {
  // colorSpace_ is still null at this point, so SetColorSpace joins the listeners but announces
  // nothing.
  SetColorSpace(colorSpace ? std::move(colorSpace) : VantuUtils::MakeCounted<HarmonyColorSpace>());
}

ColorScheme::~ColorScheme() {
  colorSpace_->RemoveListener(this);
  callback_.reset();
  // Other counted pointers may keep a region alive, so its plain link must be cleared before the
  // scheme is gone.
  for (const auto& region : regions_) region->ForgetScheme(this);
  regions_.clear();
  colorSpace_.reset();
}

void ColorScheme::AddRegion(VantuUtils::CountedPtr<RelativeColorRegion> region,
                            VantuUtils::CountedPtr<RelativeColorRegion> before) {
  if (!region) return;
  auto position = regions_.end();
  if (before) {
    position = std::find(regions_.begin(), regions_.end(), before);
    // Checked before anything changes: widened bounds would skew every
    // later scaled colour of the scheme.
    if (position == regions_.end()) throw BadParameterError("Region is not part of scheme.", false);
  }
  // Bounds start at 0 and 0 and so always include 0: offsets 0.1 and 0.3 give 0 to 0.3. Both
  // offsets are read before the insertion below moves region away.
  Widen(saturationBounds_, region->GetSaturationOffset());
  Widen(brightnessBounds_, region->GetBrightnessOffset());
  regions_.insert(position, std::move(region));
  kind_ = kCustomSchemeKind;
  NotifyCallback();
  int32 listChanged = 1;
  BroadcastMessage(kRegionListChangedMessage, &listChanged);
}

VantuUtils::CountedPtr<RelativeColorRegion> ColorScheme::GetBaseRegion() const {
  for (const auto& region : regions_) {
    if (region->IsBaseRegion()) return region;
  }
  return nullptr;
}

void ColorScheme::SetBaseColor(const CylindricalColor& color, bool notify) {
  if (color == baseColor_) return;
  baseColor_ = color;
  // The pair's counted references keep the scheme and its base region alive while the observers
  // run.
  SchemeRegionPair moved{VantuUtils::CountedPtr<ColorScheme>(this), GetBaseRegion()};
  if (!moved.region) return;
  if (notify) {
    BroadcastMessage(kBaseColorMovedMessage, &moved);
    NotifyRegionCallbacks();
  }
  NotifyCallback();
  BroadcastMessage(kRegionsMovedMessage, &moved);
}

void ColorScheme::ResetRegions(float angle) {
  while (!regions_.empty()) {
    // Regions in front of the first base region are dropped one by one until it leads the list,
    // then all behind it go. From a, base, b the loop removes a, then b.
    if (regions_.front()->IsBaseRegion()) {
      for (auto it = regions_.begin() + 1; it != regions_.end(); ++it) (*it)->ForgetScheme(this);
      regions_.erase(regions_.begin() + 1, regions_.end());
      regions_.front()->Init(0.0f, 0.0f, 0.0f, 1);
      break;
    }
    regions_.front()->ForgetScheme(this);
    regions_.erase(regions_.begin());
  }
  if (regions_.empty()) {
    VantuUtils::MakeCounted<RelativeColorRegion>(VantuUtils::CountedPtr<ColorScheme>(this), 0.0f, 0.0f, 0.0f,
                                                 uint8{1});
  }
  angle_ = angle;
  kind_ = kCustomSchemeKind;
  // Widen can only stretch the bounds, so without this the offsets of removed regions would still
  // count.
  saturationBounds_ = OffsetBounds{};
  brightnessBounds_ = OffsetBounds{};
}

void ColorScheme::SetColorSpace(VantuUtils::CountedPtr<HarmonyColorSpace> colorSpace) {
  if (!colorSpace) throw BadParameterError("SetColorSpace called without a colour space", false);
  if (colorSpace == colorSpace_) return;
  const bool replacing = static_cast<bool>(colorSpace_);
  if (replacing) colorSpace_->RemoveListener(this);
  colorSpace_ = std::move(colorSpace);
  colorSpace_->AddListener(this);
  if (replacing) AnnounceColorSpaceChange();
}

void ColorScheme::ListenToMessage(uint32 message, void* /*data*/) {
  if (message == kColorSpaceChangedMessage) AnnounceColorSpaceChange();
}

void ColorScheme::AnnounceColorSpaceChange() {
  NotifyCallback();
  NotifyRegionCallbacks();
  BroadcastMessage(kColorSpaceChangedMessage, nullptr);
}

void ColorScheme::NotifyRegionCallbacks() {
  // By position and through a held reference: a callback may change the list.
  for (std::size_t i = 0; i < regions_.size(); ++i) {
    const VantuUtils::CountedPtr<RelativeColorRegion> region = regions_[i];
    region->NotifyCallback();
  }
}

void ColorScheme::NotifyCallback() {
  // The temporary pointer raises the count and lowers it again, which would delete a scheme that
  // no CountedPtr holds.
  if (callback_) callback_->Changed(VantuUtils::CountedPtr<VantuUtils::CountedObject>(this));
}

}  // namespace HarmonyEngine
