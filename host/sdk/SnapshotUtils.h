// Names shared by the host's snapshot utilities (SnapshotUtilsEx.h).
#pragma once

class SnapshotUtils {
 public:
  // How a snapshot treats transparency. The stand-in renders:
  //   kTransparencyNone: a colour snapshot flattened onto opaque white paper
  //     (every pixel alpha 255, translucent fills and images composited over
  //     white); a mask snapshot covers the whole shape of what it draws,
  //     whatever its alpha;
  //   kTransparencyLow, kTransparencyMedium, kTransparencyHigh: what nothing
  //     covers stays alpha 0 (coverage 0) and items keep their alpha,
  //     composited source-over; the stand-in composites exactly at every level.
  enum Transparencies { kTransparencyNone = 0, kTransparencyLow = 1, kTransparencyMedium = 2, kTransparencyHigh = 3 };
};
