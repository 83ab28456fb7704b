/*
 * Checks the panel arithmetic with plain numbers and no host. Placement rows use matrices chosen
 * so that the order of steps shows in the result, region rows probe single pixels and count live
 * GDI regions, and name rows sit on both sides of the length limit. The loops attach the row's
 * label or inputs to a failure, and the value checks don't stop the remaining rows.
 */
#include "colortheme/ColorThemePanelGeometry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ColorThemePanelGeometry::PanelPosition;

TEST(ColorThemePanelGeometry, PlacementBesideThePickedPoint) {
  const NxMatrix identity;
  const NxMatrix shifted(1, 0, 0, 1, 100, 50);  // window at (100, 50) on the screen
  // In its row the pick (900, 400) drops to y 432 and lands at global y 882. Moving left to x 748
  // lowers that to 806, and 806 + 60 stays under 930. Testing the bottom before the move would see
  // 942 and raise the panel.
  const NxMatrix sheared(1, 0.5, 0, 1, 0, 0);   // global y depends on x
  const tagRECT screen{0, 0, 1000, 800};
  struct Case {
    const char* what;
    NxPoint pick;
    NxMatrix toGlobal;
    tagRECT screen;
    int32 width, height;
    PanelPosition expected;
  };
  // The tolerance rows also show truncation: 800 - 5e-9 counts as touching, moves 152 left to just
  // under 648 and becomes 647. The row 1e-6 short is not moved and gives 799. In the shifted row,
  // window x 750 is global 850, so the panel reaches 1050 and flips.
  const Case cases[] = {
      {"room on both sides", {500, 300}, identity, screen, 200, 60, {500, 332}},
      {"right edge: 152 left of the point", {850, 300}, identity, screen, 200, 60, {698, 332}},
      {"bottom edge: 124 up, above the point", {500, 740}, identity, screen, 200, 60, {500, 648}},
      {"bottom-right corner: both", {850, 740}, identity, screen, 200, 60, {698, 648}},
      {"touching the right edge within 1e-8", {800 - 5e-9, 300}, identity, screen, 200, 60, {647, 332}},
      {"short of the right edge by 1e-6", {800 - 1e-6, 300}, identity, screen, 200, 60, {799, 332}},
      {"touching the bottom within 1e-8", {500, 708 - 5e-9}, identity, screen, 200, 60, {500, 615}},
      {"right test on the global x", {750, 300}, shifted, screen, 200, 60, {698, 382}},
      {"bottom test after the move left", {900, 400}, sheared, tagRECT{0, 0, 1000, 930}, 200, 60, {748, 806}},
      {"truncated, not rounded", {10.9, 20.7}, identity, screen, 200, 60, {10, 52}},
  };
  for (const Case& c : cases) {
    // The first matrix is the identity, so picks in this table are already window coordinates.
    const PanelPosition at = ColorThemePanelGeometry::PlacePanel(c.pick, NxMatrix{}, c.toGlobal, c.screen, c.width, c.height);
    EXPECT_EQ(at.left, c.expected.left) << c.what;
    EXPECT_EQ(at.top, c.expected.top) << c.what;
  }
}

TEST(ColorThemePanelGeometry, PlacementStartsFromTheViewsWindowCoordinates) {
  // The pick (100, 100) becomes (210, 200), and the drop of 32 is added after the scaling, giving
  // 232. Adding it before would double it to 264.
  const NxMatrix toWindow(2, 0, 0, 2, 10, 0);  // a view at 200% beside a 10-point ruler
  const PanelPosition at =
      ColorThemePanelGeometry::PlacePanel({100, 100}, toWindow, NxMatrix{}, tagRECT{0, 0, 1000, 800}, 200, 60);
  EXPECT_EQ(at.left, 210);
  EXPECT_EQ(at.top, 232);
}

TEST(ColorThemePanelGeometry, RegionIsRoundedLeftAndSquareRight) {
  struct Probe {
    int x, y;
    bool inside;
  };
  struct Case {
    NxReal scale;
    std::vector<Probe> probes;
  };
  // The pixel (1, 1) is inside at scale 1 and outside at scale 2, so the corner must grow with the
  // scale. The frame's 259 by 40 gives a region of 260 by 41, so column 259 is in and column 260
  // out.
  const Case cases[] = {
      {1.0,
       {{0, 0, false}, {1, 1, true}, {0, 40, false}, {259, 0, true}, {259, 40, true}, {130, 20, true},
        {260, 0, false}, {0, 41, false}}},
      {2.0,
       {{1, 1, false}, {2, 2, true}, {258, 0, true}, {259, 40, true}, {1, 39, false}, {260, 20, false}}},
  };
  // A baseline rather than zero, so regions alive before the test don't matter.
  const int before = GdiLiveRegionCount();
  for (const Case& c : cases) {
    HRGN region = ColorThemePanelGeometry::MakePanelRegion(tagRECT{0, 0, 259, 40}, c.scale);
    ASSERT_NE(region, nullptr);
    EXPECT_EQ(GdiLiveRegionCount(), before + 1) << "the square edge is deleted";
    RECT box{};
    GetRgnBox(region, &box);
    EXPECT_EQ(box.right, 260);
    EXPECT_EQ(box.bottom, 41);
    for (const Probe& p : c.probes)
      EXPECT_EQ(PtInRegion(region, p.x, p.y) != 0, p.inside) << "scale " << c.scale << " at " << p.x << "," << p.y;
    // The caller owns the returned region; without this the next row's count would be one too
    // high.
    DeleteObject(region);
  }
  EXPECT_EQ(GdiLiveRegionCount(), before);
  EXPECT_EQ(ColorThemePanelGeometry::MakePanelRegion(tagRECT{5, 5, 5, 5}, 1.0), nullptr);
  EXPECT_EQ(GdiLiveRegionCount(), before);
}

TEST(ColorThemePanelGeometry, UploadNames) {
  const std::u16string a200(200, u'a');
  const std::u16string a199(199, u'a');
  const std::u16string clef = u"\U0001D11E";  // one code point, two UTF-16 units
  struct Case {
    const char* what;
    bool hasDocument;
    std::u16string document;
    std::u16string expected;
  };
  // With 199 letters before the clef, unit 200 is its first half, so the cut falls back to 199.
  // With 198 letters the pair fills units 199 and 200 and stays whole.
  const Case cases[] = {
      {"extension dropped", true, u"Summer.layout", u"Summer-Bright"},
      {"only the last extension", true, u"a.b.c", u"a.b-Bright"},
      {"no full stop", true, u"Summer", u"Summer-Bright"},
      {"250 characters keep 200", true, std::u16string(250, u'a'), a200 + u"-Bright"},
      {"a surrogate pair across unit 200 goes whole", true, a199 + clef + u"zz", a199 + u"-Bright"},
      {"a surrogate pair ending at unit 200 stays", true, std::u16string(198, u'a') + clef + u"zz",
       std::u16string(198, u'a') + clef + u"-Bright"},
      {"extension dropped before the cut", true, std::u16string(210, u'a') + u".layout", a200 + u"-Bright"},
      {"no front document", false, u"", u"Folivant-Bright"},
  };
  for (const Case& c : cases) {
    // Built for the last row too, but there a null pointer is passed: a missing document is not
    // the same as an empty name.
    const NxString document(c.document);
    const NxString name =
        ColorThemePanelGeometry::MakeUploadThemeName(c.hasDocument ? &document : nullptr, NxString(u"Bright"));
    EXPECT_EQ(name.GetText(), c.expected) << c.what;
  }
}

TEST(ColorThemePanelGeometry, PopupKeys) {
  // The sweep goes past the largest accepted key, 17665, so it also proves that the keys between
  // are refused.
  for (int32 key = 0; key < 20000; ++key) {
    const bool accepted =
        key == 265 || key == 266 || key == 269 || key == 270 || key == 271 || key == 276 || key == 17665;
    EXPECT_EQ(ColorThemePanelGeometry::IsPopupListKey(key) != kFalse, accepted) << key;
  }
}

TEST(ColorThemePanelGeometry, MeasuredWidthsRoundUpToWholePoints) {
  // With 110 beside the name: 88.5 gives a popup 199 wide, 88.0 one 198 wide.
  EXPECT_EQ(ColorThemePanelGeometry::WholePoints(88.5) + 110, 199);
  EXPECT_EQ(ColorThemePanelGeometry::WholePoints(88.0) + 110, 198);
  // Tells rounding up from rounding to the nearest, which would give 88.
  EXPECT_EQ(ColorThemePanelGeometry::WholePoints(88.0001), 89);
}

}  // namespace
