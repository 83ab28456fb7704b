// SnapshotUtilsEx: the host's snapshot of page content, as the module makes
// one: set up with what to draw (an area of a spread, or one page item) and
// how (scale, resolution, colour-space family), then drawn once with Draw,
// then read through CreateZebImageAccessor. Main thread only; the snapshot
// owns its pixels until an accessor takes a share of them.
//
// Geometry: a pixel (px, py) of an area snapshot shows the point
//   matrix.Transform(area.left + (px + 0.5) / kx, area.top + (py + 0.5) / ky)
// of the pasteboard, with kx = resolution / 72 * xScale (ky with yScale); an
// item snapshot takes the item's pasteboard bounds as the area and draws that
// item (and what it holds) alone. The width in pixels is the area's width
// times kx, rounded up (the height likewise).
#pragma once

#include <map>
#include <memory>

#include "host/sdk/HostSdkApi.h"
#include "host/sdk/IDType.h"
#include "host/sdk/NxMatrix.h"
#include "host/sdk/NxRect.h"
#include "host/sdk/SnapshotUtils.h"
#include "host/sdk/UID.h"
#include "host/sdk/ZebImageAccessor.h"

class IIdleTimer;

class HOST_SDK_API SnapshotUtilsEx : public SnapshotUtils {
 public:
  // kSSGray makes a mask snapshot (8 bits a pixel: coverage), kSSRGB a colour
  // snapshot (32 bits a pixel).
  enum SSColorSpaceFamily { kSSGray = 0, kSSRGB = 1 };

  // Draw options by id, each with a real value; 0.0 and absent mean the same.
  // The stand-in reads:
  //   kDrawImagesOption (67714): placed images are drawn;
  //   kDrawFillsOption (47618): fills and text lines are drawn;
  //   kDrawStrokesOption (47619): strokes are drawn;
  //   47617 and 47620 are accepted and change nothing in the stand-in.
  // Another id, or a value that is not finite, fails the Draw.
  using DrawOptions = std::map<ClassID, NxReal>;

  // An area of spread (area in the coordinates that matrix maps to the pasteboard).
  SnapshotUtilsEx(const NxRect& area, const NxMatrix& matrix, const UIDRef& spread, NxReal xScale, NxReal yScale,
                  NxReal resolution, NxReal secondResolution, NxReal fifthValue, SSColorSpaceFamily family,
                  uint8 option2, uint8 viewOption);
  // One page item alone, at its pasteboard bounds.
  SnapshotUtilsEx(const UIDRef& item, NxReal xScale, NxReal yScale, NxReal resolution, NxReal secondResolution,
                  NxReal fifthValue, SSColorSpaceFamily family, uint8 option2, uint8 viewOption);
  ~SnapshotUtilsEx();
  SnapshotUtilsEx(const SnapshotUtilsEx&) = delete;
  SnapshotUtilsEx& operator=(const SnapshotUtilsEx&) = delete;

  // Renders the snapshot; kSuccess or a failure code. Fails, allocating
  // nothing large, for: an empty area (or an item without bounds), a scale or
  // resolution that is not positive and finite, more pixels than the
  // renderer's budget, an unknown spread or item, an option as above, no
  // renderer in this process. A failed Draw leaves no pixels.
  //   flags, fifthArg, sixthArg and passes are the host's and are carried;
  //   highQualityImages set resamples images bilinearly, clear takes the
  //     nearest image pixel;
  //   highQualityVectors is carried (the stand-in draws vectors one way);
  //   idleTimer may be nil; the stand-in draws in one go.
  ErrorCode Draw(int32 flags, bool16 highQualityImages, bool16 highQualityVectors, NxReal fifthArg, int32 sixthArg,
                 Transparencies transparency, IIdleTimer* idleTimer, const DrawOptions& options, int32 passes);

  // The pixels of the last successful Draw; nil before one. Each call makes a
  // new accessor sharing the same pixels.
  std::unique_ptr<ZebImageAccessor> CreateZebImageAccessor() const;

  struct Request;
  struct Pixels;

 private:
  std::unique_ptr<Request> fRequest;
  std::shared_ptr<const Pixels> fPixels;
};

constexpr ClassID kDrawImagesOption{67714};
constexpr ClassID kDrawFillsOption{47618};
constexpr ClassID kDrawStrokesOption{47619};
