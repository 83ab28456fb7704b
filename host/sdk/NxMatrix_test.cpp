/*
 * Checks how NxMatrix maps points, composes, inverts and bounds rectangles, using small matrices
 * whose results can be worked out by hand.
 */
#include "host/sdk/NxMatrix.h"

#include <gtest/gtest.h>

namespace {

TEST(NxMatrix, TransformsAndInverts) {
  const NxMatrix cases[] = {
      NxMatrix(),
      NxMatrix(2, 0, 0, 3, 10, -4),
      NxMatrix(0, 1, -1, 0, 5, 5),
      NxMatrix(1.5, 0.25, -0.5, 2, 7, 1),
  };
  const NxPoint p(3, -2);
  for (const NxMatrix& m : cases) {
    // Going there and back must give p again; the second matrix sends (3, -2) to (16, -10).
    const NxPoint q = m.Inverse().Transform(m.Transform(p));
    EXPECT_NEAR(q.x, p.x, 1e-12);
    EXPECT_NEAR(q.y, p.y, 1e-12);
  }
  const NxMatrix scale(2, 0, 0, 2, 0, 0), shift(1, 0, 0, 1, 5, 0);
  // After applies its argument first: (1, 1) scales to (2, 2), then shifts to (7, 2).
  EXPECT_EQ(shift.After(scale).Transform(NxPoint(1, 1)), NxPoint(7, 2));
  EXPECT_EQ(scale.After(shift).Transform(NxPoint(1, 1)), NxPoint(12, 2));
  // The determinant is 1*4 - 2*2 = 0, and Inverse then answers the default matrix.
  EXPECT_EQ(NxMatrix(1, 2, 2, 4, 0, 0).Inverse(), NxMatrix());
}

TEST(NxMatrix, TransformBoundsHoldsEveryCorner) {
  const NxRect r(0, 0, 4, 2);
  EXPECT_EQ(NxMatrix(1, 0, 0, 1, 3, 5).TransformBounds(r), NxRect(3, 5, 7, 7));
  // A quarter turn: x' = -y, y' = x.
  EXPECT_EQ(NxMatrix(0, 1, -1, 0, 0, 0).TransformBounds(r), NxRect(-2, 0, 0, 4));
  // Mirroring swaps the left and right corners, so the bounds must be sorted again.
  EXPECT_EQ(NxMatrix(-1, 0, 0, 1, 0, 0).TransformBounds(r), NxRect(-4, 0, 0, 2));
}

}  // namespace
