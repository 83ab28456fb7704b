/*
 * Checks ShapesTouchRect on hand-built shapes and the hit filter table on its own entries. Both
 * tests are driven by tables of rows and need no document or running host. The first puts one
 * shape in each list, so a row's result depends on that shape alone; the second looks filters up
 * by class and compares the pick-up and apply entries of a pair.
 */
#include "host/app/page/PaintShape.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "host/app/page/HitFilterTable.h"
#include "host/sdk/HostClassIDs.h"

namespace {

// argb and image keep their defaults, since the paint test reads neither.
PaintShape Shape(PaintShape::Kind kind, NxRect rect, NxMatrix toPasteboard = {}, NxReal weight = 0.0) {
  PaintShape s;
  s.kind = kind;
  s.rect = rect;
  s.toPasteboard = toPasteboard;
  s.weight = weight;
  return s;
}

TEST(PaintShape, ShapesTouchWhatTheyCover) {
  const NxReal kHalf = std::sqrt(0.5);
  // 45 degrees about the origin: the unit square becomes a diamond with its
  // corners at (0, 0), (0.71, 0.71), (0, 1.41), (-0.71, 0.71).
  const NxMatrix turned{kHalf, kHalf, -kHalf, kHalf, 0, 0};
  const NxReal nan = std::numeric_limits<NxReal>::quiet_NaN();
  struct Case {
    const char* what;
    PaintShape shape;
    NxMatrix toDevice;
    NxRect device;
    bool touches;
  };
  // Worked rows: the device transform doubles the fill to 20, so a query at 18 to 19 hits although
  // the fill's own edge is at 10. The turned fill's lower right side follows y = x, so a query
  // with x from 0.5 and y up to 0.2 lies inside the bounding box but off the diamond. A stroke of
  // weight 2 paints from -1 to 1 round the left edge, which takes in -0.9 but not -1.5.
  const Case cases[] = {
      {"fill, inside", Shape(PaintShape::kFill, {0, 0, 10, 10}), {}, {4, 4, 6, 6}, true},
      {"fill, beside", Shape(PaintShape::kFill, {0, 0, 10, 10}), {}, {11, 4, 13, 6}, false},
      {"fill, placed", Shape(PaintShape::kFill, {0, 0, 10, 10}, {1, 0, 0, 1, 100, 0}), {}, {104, 4, 106, 6}, true},
      {"fill, through the device transform", Shape(PaintShape::kFill, {0, 0, 10, 10}), {2, 0, 0, 2, 0, 0},
       {18, 18, 19, 19}, true},
      {"turned fill, in its box but off the diamond", Shape(PaintShape::kFill, {0, 0, 1, 1}, turned), {},
       {0.5, 0.1, 0.6, 0.2}, false},
      {"turned fill, on the diamond", Shape(PaintShape::kFill, {0, 0, 1, 1}, turned), {}, {-0.05, 0.6, 0.05, 0.8},
       true},
      {"stroke band", Shape(PaintShape::kStroke, {0, 0, 10, 10}, {}, 2), {}, {-0.5, 4, 0.5, 6}, true},
      {"stroke's outer half", Shape(PaintShape::kStroke, {0, 0, 10, 10}, {}, 2), {}, {-0.9, 4, -0.8, 6}, true},
      {"stroke's hole", Shape(PaintShape::kStroke, {0, 0, 10, 10}, {}, 2), {}, {3, 3, 7, 7}, false},
      {"stroke, outside", Shape(PaintShape::kStroke, {0, 0, 10, 10}, {}, 2), {}, {-3, 4, -1.5, 6}, false},
      {"stroke wider than its rectangle", Shape(PaintShape::kStroke, {0, 0, 2, 2}, {}, 4), {}, {0.9, 0.9, 1.1, 1.1},
       true},
      {"empty device rectangle", Shape(PaintShape::kFill, {0, 0, 10, 10}), {}, {5, 5, 5, 6}, false},
      {"not finite", Shape(PaintShape::kFill, {0, 0, 10, 10}), {}, {nan, 4, 6, 6}, false},
      {"singular transform", Shape(PaintShape::kFill, {0, 0, 10, 10}, {0, 0, 0, 0, 5, 5}), {}, {4, 4, 6, 6}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ShapesTouchRect({c.shape}, c.toDevice, c.device), c.touches);
  }
}

TEST(HitFilterTable, EachFilterOnceAndEachApplyFilterAsItsPickUpWithoutLocked) {
  const std::pair<ClassID, ClassID> pairs[] = {
      {kHitFilterPickup1Class, kHitFilterApply1Class},
      {kHitFilterPickup2Class, kHitFilterApply2Class},
      {kHitFilterPickup3Class, kHitFilterApply3Class},
      {kHitFilterImagePickupClass, kHitFilterImageApplyClass},
      {kHitFilterGraphicPickupClass, kHitFilterGraphicApplyClass},
  };
  // Starting j after i compares each pair of filters once and no filter with itself.
  for (std::size_t i = 0; i < kHitFilterCount; ++i)
    for (std::size_t j = i + 1; j < kHitFilterCount; ++j) EXPECT_NE(kHitFilters[i].classId, kHitFilters[j].classId);
  for (const auto& [pickup, apply] : pairs) {
    const HitFilter* p = FindHitFilter(pickup);
    const HitFilter* a = FindHitFilter(apply);
    // ASSERT ends the test here, as the next lines dereference both pointers.
    ASSERT_TRUE(p && a);
    EXPECT_EQ(p->kinds, a->kinds);
    EXPECT_EQ(p->onTextLine, a->onTextLine);
    EXPECT_TRUE(p->acceptsLocked);
    EXPECT_FALSE(a->acceptsLocked);
  }
  ASSERT_TRUE(FindHitFilter(kHitFilterTableClass));
  // Equality, not a bit test: the table filter must accept no other kind.
  EXPECT_EQ(FindHitFilter(kHitFilterTableClass)->kinds, KindBit(PageObjectKind::kTable));
  EXPECT_EQ(FindHitFilter(ClassID{1}), nullptr);
}

}  // namespace
