#include "win32/Gdi32.h"

#include <gtest/gtest.h>

#include "win32/User32.h"

namespace {

// The panel's shape: rounded on the left, square on the right.
HRGN PanelShape(int width, int height, int ellipse, int edge) {
  HRGN rgn = CreateRoundRectRgn(0, 0, width, height, ellipse, ellipse);
  HRGN right = CreateRectRgn(width - edge - 1, 0, width, height);
  EXPECT_EQ(CombineRgn(rgn, rgn, right, RGN_OR), COMPLEXREGION);
  DeleteObject(right);
  return rgn;
}

TEST(Gdi32Region, PointsOfARoundedLeftSquareRightShape) {
  const int before = GdiLiveRegionCount();
  struct Case {
    int ellipse, edge, x, y;
    bool inside;
  };
  const Case cases[] = {
      {6, 3, 0, 0, false},    // the rounded top-left corner
      {6, 3, 0, 40, false},   // the rounded bottom-left corner
      {6, 3, 259, 0, true},   // the square top-right corner
      {6, 3, 259, 40, true},  // the square bottom-right corner
      {6, 3, 3, 0, true},     // past the corner ellipse along the top
      {6, 3, 130, 20, true},
      {6, 3, 260, 20, false},  // outside the box
      {6, 3, 130, 41, false},
      {12, 6, 1, 1, false},  // scale 2: a larger corner
      {6, 3, 1, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.ellipse << " at " << c.x << "," << c.y);
    HRGN rgn = PanelShape(260, 41, c.ellipse, c.edge);
    EXPECT_EQ(PtInRegion(rgn, c.x, c.y) != FALSE, c.inside);
    RECT box{};
    GetRgnBox(rgn, &box);
    EXPECT_EQ(box.right, 260);
    EXPECT_EQ(box.bottom, 41);
    DeleteObject(rgn);
  }
  EXPECT_EQ(GdiLiveRegionCount(), before);
}

TEST(Gdi32Region, HandlesCloseOnceAndCombiningCopiesTheShape) {
  const int before = GdiLiveRegionCount();
  HRGN a = CreateRectRgn(0, 0, 10, 10);
  HRGN b = CreateRectRgn(20, 0, 30, 10);
  HRGN both = CreateRectRgn(0, 0, 0, 0);
  EXPECT_EQ(GetRgnBox(both, nullptr), NULLREGION);
  EXPECT_EQ(CombineRgn(both, a, b, RGN_OR), COMPLEXREGION);
  EXPECT_EQ(GdiLiveRegionCount(), before + 3);
  EXPECT_TRUE(DeleteObject(a));
  EXPECT_FALSE(DeleteObject(a));
  DeleteObject(b);
  EXPECT_TRUE(PtInRegion(both, 25, 5));  // outlives what it was made from
  EXPECT_FALSE(PtInRegion(both, 15, 5));
  EXPECT_EQ(CombineRgn(both, a, both, RGN_OR), ERROR);  // a is gone
  DeleteObject(both);
  EXPECT_EQ(GdiLiveRegionCount(), before);
}

TEST(User32WindowRegion, TheWindowKeepsItsRegionUntilItGoes) {
  const int before = GdiLiveRegionCount();
  HWND frame = CreateWindowExW(0, u"Static", u"", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
  HWND panel = CreateWindowExW(0, u"Static", u"", 0, 0, 0, 0, 0, frame, nullptr, nullptr, nullptr);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(GetParent(panel), frame);
  EXPECT_EQ(GetParent(frame), nullptr);

  HRGN probe = CreateRectRgn(0, 0, 0, 0);
  EXPECT_EQ(GetWindowRgn(panel, probe), ERROR);  // none of its own yet
  EXPECT_EQ(SetWindowRgn(panel, CreateRectRgn(0, 0, 5, 5), FALSE), 1);
  EXPECT_EQ(GetWindowRgn(panel, probe), SIMPLEREGION);
  EXPECT_TRUE(PtInRegion(probe, 4, 4));
  SetWindowRgn(panel, CreateRectRgn(0, 0, 2, 2), FALSE);  // the first one is deleted
  EXPECT_EQ(GdiLiveRegionCount(), before + 2);

  EXPECT_EQ(GetWindowUpdateCount(frame), 0);
  UpdateWindow(frame);
  EXPECT_EQ(GetWindowUpdateCount(frame), 1);

  DestroyWindow(panel);
  DestroyWindow(frame);
  DeleteObject(probe);
  EXPECT_EQ(GdiLiveRegionCount(), before);
}

}  // namespace
