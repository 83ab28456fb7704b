// A 2-D affine transform: x' = a x + c y + tx, y' = b x + d y + ty.
#pragma once

#include <algorithm>
#include <cmath>

#include "host/sdk/NxRect.h"

struct NxMatrix {
  NxReal a = 1.0, b = 0.0, c = 0.0, d = 1.0, tx = 0.0, ty = 0.0;

  constexpr NxMatrix() = default;
  constexpr NxMatrix(NxReal ma, NxReal mb, NxReal mc, NxReal md, NxReal mtx, NxReal mty)
      : a(ma), b(mb), c(mc), d(md), tx(mtx), ty(mty) {}

  constexpr NxPoint Transform(const NxPoint& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // The smallest axis-aligned rectangle around r's four corners, transformed.
  NxRect TransformBounds(const NxRect& r) const {
    const NxPoint c[4] = {Transform({r.left, r.top}), Transform({r.right, r.top}), Transform({r.right, r.bottom}),
                          Transform({r.left, r.bottom})};
    NxRect box{c[0].x, c[0].y, c[0].x, c[0].y};
    for (const NxPoint& p : c)
      box = {std::min(box.left, p.x), std::min(box.top, p.y), std::max(box.right, p.x), std::max(box.bottom, p.y)};
    return box;
  }
  // This transform applied after first: result(p) = this(first(p)).
  constexpr NxMatrix After(const NxMatrix& first) const {
    return {a * first.a + c * first.b, b * first.a + d * first.b, a * first.c + c * first.d,
            b * first.c + d * first.d, a * first.tx + c * first.ty + tx, b * first.tx + d * first.ty + ty};
  }
  constexpr NxReal Determinant() const { return a * d - b * c; }
  bool IsFinite() const {
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d) && std::isfinite(tx) &&
           std::isfinite(ty);
  }
  // The inverse; a singular matrix gives the identity (there is no inverse to give).
  constexpr NxMatrix Inverse() const {
    const NxReal det = Determinant();
    if (det == 0.0) return {};
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
  }

  friend constexpr bool operator==(const NxMatrix& m, const NxMatrix& n) {
    return m.a == n.a && m.b == n.b && m.c == n.c && m.d == n.d && m.tx == n.tx && m.ty == n.ty;
  }
};
