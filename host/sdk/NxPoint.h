// A point in the host's coordinates (NxReal x to the right, y downwards).
#pragma once

#include "host/sdk/NxTypes.h"

struct NxPoint {
  NxReal x = 0.0;
  NxReal y = 0.0;

  constexpr NxPoint() = default;
  constexpr NxPoint(NxReal px, NxReal py) : x(px), y(py) {}

  friend constexpr bool operator==(const NxPoint& a, const NxPoint& b) { return a.x == b.x && a.y == b.y; }
  friend constexpr bool operator!=(const NxPoint& a, const NxPoint& b) { return !(a == b); }
};
