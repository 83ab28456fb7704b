// An axis-aligned rectangle: left <= x < right, top <= y < bottom.
#pragma once

#include <cmath>

#include "host/sdk/NxPoint.h"

// Holds four edges as given, without sorting them, so an inverted rectangle has a negative Width
// or Height and counts as empty. Contains leaves out the right and bottom edges, so a point on the
// shared edge of two adjoining rectangles belongs to one of them; PointIn takes both edges in.
struct NxRect {
  NxReal left = 0.0;
  NxReal top = 0.0;
  NxReal right = 0.0;
  NxReal bottom = 0.0;

  constexpr NxRect() = default;
  constexpr NxRect(NxReal l, NxReal t, NxReal r, NxReal b) : left(l), top(t), right(r), bottom(b) {}

  constexpr NxReal Width() const { return right - left; }
  constexpr NxReal Height() const { return bottom - top; }
  // Written as a negated test so that a NaN edge, which fails each comparison, makes the rectangle
  // empty.
  constexpr bool IsEmpty() const { return !(right > left && bottom > top); }
  bool IsFinite() const {
    return std::isfinite(left) && std::isfinite(top) && std::isfinite(right) && std::isfinite(bottom);
  }
  constexpr bool Contains(const NxPoint& p) const {
    return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
  }
  // Edges included: a point on the right or bottom edge is in.
  constexpr bool PointIn(const NxPoint& p) const {
    return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom;
  }

  friend constexpr bool operator==(const NxRect& a, const NxRect& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
  }
  friend constexpr bool operator!=(const NxRect& a, const NxRect& b) { return !(a == b); }
};

constexpr NxRect kZeroRect{};
