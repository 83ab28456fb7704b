/*
 * Collects the settings of a snapshot in a Request, checks them in Draw and hands them to the
 * installed SnapshotRenderer. A successful Draw keeps the resulting pixels, and accessors share
 * them. A renderer must be installed before Draw can succeed.
 */
#include "host/sdk/SnapshotUtilsEx.h"

#include <cmath>

#include "host/sdk/runtime/SnapshotRenderer.h"

namespace {

// Not owned here: whoever installs a renderer must keep it alive while it is installed.
SnapshotRenderer* gRenderer = nullptr;

// Rejects NaN and infinity as well as zero and negative values.
bool PositiveFinite(NxReal v) { return std::isfinite(v) && v > 0.0; }

// Holds a share of the pixels, so it stays usable after the snapshot is drawn again or destroyed.
class SnapshotImageAccessor final : public ZebImageAccessor {
 public:
  explicit SnapshotImageAccessor(std::shared_ptr<const SnapshotUtilsEx::Pixels> pixels) : fPixels(std::move(pixels)) {}
  ZebImageBounds GetBounds() const override { return fPixels->bounds; }
  uint32 GetBitsPerPixel() const override { return fPixels->bitsPerPixel; }
  const uint8* GetPixels() const override { return fPixels->bytes.get(); }

 private:
  std::shared_ptr<const SnapshotUtilsEx::Pixels> fPixels;
};

}  // namespace

void SnapshotRenderer::Install(SnapshotRenderer* renderer) { gRenderer = renderer; }
SnapshotRenderer* SnapshotRenderer::Installed() { return gRenderer; }

SnapshotUtilsEx::SnapshotUtilsEx(const NxRect& area, const NxMatrix& matrix, const UIDRef& spread, NxReal xScale,
                                 NxReal yScale, NxReal resolution, NxReal secondResolution, NxReal fifthValue,
                                 SSColorSpaceFamily family, uint8 option2, uint8 viewOption)
    : fRequest(std::make_unique<Request>()) {
  Request& r = *fRequest;
  r.area = area;
  r.matrix = matrix;
  r.spread = spread;
  r.xScale = xScale;
  r.yScale = yScale;
  r.resolution = resolution;
  r.secondResolution = secondResolution;
  r.fifthValue = fifthValue;
  r.family = family;
  r.option2 = option2;
  r.viewOption = viewOption;
}

SnapshotUtilsEx::SnapshotUtilsEx(const UIDRef& item, NxReal xScale, NxReal yScale, NxReal resolution,
                                 NxReal secondResolution, NxReal fifthValue, SSColorSpaceFamily family, uint8 option2,
                                 uint8 viewOption)
    : SnapshotUtilsEx(kZeroRect, NxMatrix(), kInvalidUIDRef, xScale, yScale, resolution, secondResolution, fifthValue,
                      family, option2, viewOption) {
  fRequest->isItem = true;
  fRequest->item = item;
}

// Defined here because the header only declares Request, and unique_ptr needs the complete type to
// delete it.
SnapshotUtilsEx::~SnapshotUtilsEx() = default;

ErrorCode SnapshotUtilsEx::Draw(int32, bool16 highQualityImages, bool16, NxReal, int32, Transparencies transparency,
                                IIdleTimer*, const DrawOptions& options, int32) {
  // Dropped first, so that each failure return below leaves no pixels from an earlier Draw.
  fPixels.reset();
  Request& r = *fRequest;
  if (!PositiveFinite(r.xScale) || !PositiveFinite(r.yScale) || !PositiveFinite(r.resolution)) return kFailure;
  if (r.family != kSSGray && r.family != kSSRGB) return kFailure;
  if (transparency < kTransparencyNone || transparency > kTransparencyHigh) return kFailure;
  // Cleared on each Draw, because the Request outlives it and an option missing from the map must
  // mean off.
  r.drawImages = r.drawFills = r.drawStrokes = false;
  for (const auto& [id, value] : options) {
    // Applies to every id, including the two that are accepted without effect.
    if (!std::isfinite(value)) return kFailure;
    const bool on = value != 0.0;
    if (id == kDrawImagesOption) r.drawImages = on;
    else if (id == kDrawFillsOption) r.drawFills = on;
    else if (id == kDrawStrokesOption) r.drawStrokes = on;
    else if (id != ClassID{47617} && id != ClassID{47620}) return kFailure;
  }
  r.highQualityImages = highQualityImages != kFalse;
  r.transparency = transparency;
  if (!gRenderer) return kFailure;
  // Rendered into a local buffer, so a failed or partial render never reaches fPixels.
  auto pixels = std::make_shared<Pixels>();
  const ErrorCode result = gRenderer->Render(r, *pixels);
  if (result != kSuccess) return result;
  fPixels = std::move(pixels);
  return kSuccess;
}

std::unique_ptr<ZebImageAccessor> SnapshotUtilsEx::CreateZebImageAccessor() const {
  if (!fPixels) return nullptr;
  return std::make_unique<SnapshotImageAccessor>(fPixels);
}
