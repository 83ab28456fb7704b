// Names shared by the host's snapshot utilities (SnapshotUtilsEx.h).
#pragma once

class SnapshotUtils {
 public:
  // How a snapshot treats transparency. The stand-in renders:
  //   kTransparencyNone: flattened onto opaque white paper; every pixel has
  //     alpha 255, translucent fills and images composited over white;
  //   kTransparencyMedium and kTransparencyHigh: what nothing covers stays
  //     alpha 0, and items keep their alpha (composited source-over). The
  //     stand-in composites exactly at both levels.
  // kTransparencyLow is accepted and renders as kTransparencyMedium.
  enum Transparencies { kTransparencyNone = 0, kTransparencyLow = 1, kTransparencyMedium = 2, kTransparencyHigh = 3 };
};
