// Host side of SnapshotUtilsEx: what a snapshot asks of the page renderer.
// The stand-in host installs its renderer at start-up and removes it at
// shut-down (main thread); until then every Draw fails. No module includes
// this header.
#pragma once

#include <memory>

#include "host/sdk/SnapshotUtilsEx.h"

// Everything a snapshot was made and drawn with, its arguments already
// checked by SnapshotUtilsEx (finite, positive scales and resolutions, known
// options).
struct SnapshotUtilsEx::Request {
  bool isItem = false;
  NxRect area;          // area snapshots only
  NxMatrix matrix;      // area snapshots only
  UIDRef spread;        // area snapshots only
  UIDRef item;          // item snapshots only
  NxReal xScale = 1.0;
  NxReal yScale = 1.0;
  NxReal resolution = 72.0;
  NxReal secondResolution = 72.0;
  NxReal fifthValue = 0.0;
  SSColorSpaceFamily family = kSSRGB;
  uint8 option2 = 1;
  uint8 viewOption = 1;
  bool highQualityImages = false;
  Transparencies transparency = kTransparencyMedium;
  bool drawImages = false;
  bool drawFills = false;
  bool drawStrokes = false;
};

struct SnapshotUtilsEx::Pixels {
  ZebImageBounds bounds;
  uint32 bitsPerPixel = 32;
  std::unique_ptr<uint8[]> bytes;  // rows packed
};

class SnapshotRenderer {
 public:
  virtual ~SnapshotRenderer() = default;
  // Fills out or returns a failure code; out is only used on success.
  virtual ErrorCode Render(const SnapshotUtilsEx::Request& request, SnapshotUtilsEx::Pixels& out) = 0;

  // Not owned; nil removes.
  static HOST_SDK_API void Install(SnapshotRenderer* renderer);
  static HOST_SDK_API SnapshotRenderer* Installed();
};
