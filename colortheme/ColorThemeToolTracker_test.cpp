// The colour theme tool's gestures through the host's input path: picks on
// the placed picture (a click, a marquee, a precision click), applies of
// the selected colour to frames and text, and the snapshots a pick asks for.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "colortheme/ColorThemeIDs.h"
#include "colortheme/ColorThemeToolTesting.h"
#include "colortheme/ColorThemeToolUtils.h"
#include "colortheme/IColorThemeDropperSuite.h"
#include "colortheme/IColorThemeToolPrefs.h"
#include "host/app/page/LayoutView.h"
#include "host/app/page/PageModel.h"
#include "host/app/suites/ScriptedSuites.h"
#include "host/app/tools/UserInput.h"
#include "host/app/view/PageRenderer.h"
#include "host/sdk/ErrorUtils.h"
#include "host/sdk/HostClassIDs.h"
#include "host/sdk/page/ILayoutViewData.h"
#include "host/sdk/runtime/SnapshotRenderer.h"

namespace {

using TrackerTest = ColorThemeToolTest;

// The page renderer, keeping each request it was given.
class RecordingRenderer final : public SnapshotRenderer {
 public:
  // The previous renderer is read before this one takes its place, and the destructor puts it
  // back. Recorders must therefore end in the reverse order of their making; a recorder declared
  // inside a loop body is gone before the next case makes its own.
  RecordingRenderer() : fPrevious(Installed()) { Install(this); }
  ~RecordingRenderer() override { Install(fPrevious); }
  ErrorCode Render(const SnapshotUtilsEx::Request& request, SnapshotUtilsEx::Pixels& out) override {
    // The request is kept before the fail switch is looked at, so a test can make the snapshot
    // fail and still check what was asked for.
    requests.push_back(request);
    return fail ? kFailure : fRenderer.Render(request, out);
  }
  std::vector<SnapshotUtilsEx::Request> requests;
  bool fail = false;

 private:
  SnapshotRenderer* fPrevious;
  PageRenderer fRenderer;
};

TEST_F(TrackerTest, AClickOnThePicturePicksFiveMoodsAndTurnsToApply) {
  RecordingRenderer renderer;
  Click(kPictureCentre);
  EXPECT_EQ(state->GetThemeCount(), 5u);
  // The moods are the first five kinds, 1 to 5, without gaps, which is what lets the loop count
  // through them.
  for (int32 kind = kThemeKindColorful; kind <= kThemeKindMuted; ++kind)
    EXPECT_FALSE(state->GetThemeColors(static_cast<ThemeKind>(kind)).empty()) << kind;
  EXPECT_EQ(state->GetToolMode(), kColorThemeModeApply);
  EXPECT_EQ(state->GetActiveThemeKind(), kThemeKindColorful);
  EXPECT_EQ(Events(), (std::vector<std::string>{"Image Click"}));
  EXPECT_TRUE(state->IsThemePickedNotUsed());
  // The picture's area, then the picture alone as its mask.
  ASSERT_EQ(renderer.requests.size(), 2u);
  EXPECT_FALSE(renderer.requests[0].isItem);
  EXPECT_EQ(renderer.requests[0].family, SnapshotUtilsEx::kSSRGB);
  EXPECT_TRUE(renderer.requests[1].isItem);
  EXPECT_EQ(renderer.requests[1].item.GetUID(), picture);
  EXPECT_EQ(renderer.requests[1].family, SnapshotUtilsEx::kSSGray);
  for (const SnapshotUtilsEx::Request& r : renderer.requests) {
    // At 72 dpi a point is one pixel, so the cap on resolution decides here and not the limit on
    // pixels.
    EXPECT_EQ(r.resolution, 72.0);
    EXPECT_TRUE(r.drawImages && r.drawFills && r.drawStrokes);
  }
}

// The drag moves equally on both axes. At 3.0 the pointer is about 4.24 points away along the
// diagonal and the gesture is still a click, so the limit is held against each axis and not
// against the distance. Exactly 3 belongs to the click, and the direction makes no difference.
TEST_F(TrackerTest, ADragOfThreePointsIsAClickAndMoreIsAMarquee) {
  struct Case {
    NxReal dx;
    const char* event;
  };
  // A hundred pixels a point: the window's whole pixels resolve the threshold.
  LayoutView::SetScale(view.get(), 100.0);
  // At this scale 3.0 points are 300 pixels and 3.01 are 301. At a scale of 1 both would end on
  // the same whole pixel and the two cases could not differ.
  LayoutView::SetScroll(view.get(), NxPoint(148, 148));
  for (const Case& c : {Case{3.0, "Image Click"}, Case{3.01, "Image Marquee"}, Case{-1.5, "Image Click"},
                        Case{-3.5, "Image Marquee"}}) {
    SCOPED_TRACE(c.dx);
    host.ClearRecords();
    // A successful pick turns the tool to apply mode, so pick mode is set again for each case;
    // otherwise the second drag would not pick.
    state->SetToolMode(kColorThemeModePick);
    const NxPoint from(150, 150);
    Drag(from, NxPoint(from.x + c.dx, from.y + c.dx));
    EXPECT_EQ(Events(), (std::vector<std::string>{c.event}));
  }
}

TEST_F(TrackerTest, AMarqueeIsDrawnWhileDraggingAndErasedAtTheEnd) {
  RecordingRenderer renderer;
  Drag(NxPoint(120, 120), NxPoint(180, 170));
  const std::vector<MarqueeRecord>& marquees = ToolRecords::Marquees();
  // One drawing and one erasure are the least a marquee can leave. How many redraws come between
  // them depends on the moves the drag sends, so the count is left open.
  ASSERT_GE(marquees.size(), 2u);
  EXPECT_TRUE(marquees.front().draw);
  EXPECT_FALSE(marquees.back().draw);
  // The erasure carries the full rectangle from the press to the release.
  EXPECT_EQ(marquees.back().rect.left, 120);
  EXPECT_EQ(marquees.back().rect.top, 120);
  EXPECT_EQ(marquees.back().rect.right, 180);
  EXPECT_EQ(marquees.back().rect.bottom, 170);
  // The marquee alone is snapshot, without a mask.
  ASSERT_EQ(renderer.requests.size(), 1u);
  EXPECT_FALSE(renderer.requests[0].isItem);
  EXPECT_EQ(Events(), (std::vector<std::string>{"Image Marquee"}));
}

TEST_F(TrackerTest, ADragOutOfTheViewScrollsItAndTheMarqueeStaysInTheSpread) {
  Move(NxPoint(150, 150));
  // The gesture is sent step by step in window pixels, because the moves have to land outside the
  // view.
  UserInput::Press(view.get(), Window(NxPoint(150, 150)), 0);
  // Past the window's right edge: the host scrolls the view under the pointer.
  UserInput::Move(view.get(), tagPOINT{900, 160}, 0);
  UserInput::Move(view.get(), tagPOINT{950, 170}, 0);
  UserInput::Release(tagPOINT{950, 170}, 0);
  ASSERT_FALSE(ToolRecords::Marquees().empty());
  const NxRect last = ToolRecords::Marquees().back().rect;
  EXPECT_FALSE(ToolRecords::Marquees().back().draw);
  // The corner at the press is kept in pasteboard coordinates, so scrolling the view does not
  // shift it.
  EXPECT_EQ(last.left, 150);
  EXPECT_EQ(last.top, 150);
  // Held to the spread's bounds, however far the view scrolled.
  EXPECT_EQ(last.right, 612);
  EXPECT_EQ(Events(), (std::vector<std::string>{"Image Marquee"}));
}

TEST_F(TrackerTest, AShiftClickBuildsTheHarmoniesOfOnePointAndNeverDrawsAMarquee) {
  RecordingRenderer renderer;
  // The release lies 60 points right of the press, far beyond the limit of a click. Shift takes
  // precedence over the distance, so the gesture stays a precision click.
  Drag(kPictureCentre, NxPoint(260, 250), kShiftModifier);
  EXPECT_TRUE(ToolRecords::Marquees().empty());
  EXPECT_EQ(state->GetThemeCount(), 6u);
  EXPECT_EQ(state->GetActiveThemeKind(), kThemeKindAnalogous);
  EXPECT_EQ(state->GetSelectedColorIndex(), 2u);
  // The change of the active kind is reported before the click itself, and the comparison holds
  // the events to this order.
  EXPECT_EQ(Events(), (std::vector<std::string>{"Active Mood Change", "Precision Click"}));
  // The one-point square at the press, no mask.
  ASSERT_EQ(renderer.requests.size(), 1u);
  EXPECT_EQ(renderer.requests[0].area.Width(), 1.0);
  // The left edge is the x of the press, 200, and not that of the release, 260.
  EXPECT_EQ(renderer.requests[0].area.left, 200.0);
}

// The scale is the zoom times 72 over the screen's resolution, and not less than 1. A zoom of 2 on
// a 96 dpi screen gives 2 * 72 / 96 = 1.5, while a zoom of 0.5 at 72 dpi would give 0.5 and is
// raised to 1.
TEST_F(TrackerTest, ShiftScalesThePointByTheViewsZoomAgainstTheScreen) {
  struct Case {
    NxReal zoom;
    NxReal screen;
    NxReal scale;
  };
  for (const Case& c : {Case{1.0, 72.0, 1.0}, Case{4.0, 72.0, 4.0}, Case{2.0, 96.0, 1.5}, Case{0.5, 72.0, 1.0}}) {
    SCOPED_TRACE(c.zoom);
    RecordingRenderer renderer;
    state->SetToolMode(kColorThemeModePick);
    LayoutView::SetScale(view.get(), c.zoom);
    // Keeps the picture's centre 100 pixels from the window's edges at each zoom, so the click
    // stays inside the view. At zoom 4 the scroll is 175, and (200 - 175) * 4 = 100.
    LayoutView::SetScroll(view.get(), NxPoint(200 - 100 / c.zoom, 200 - 100 / c.zoom));
    ViewSettings::SetScreenResolution(c.screen);
    Click(kPictureCentre, kShiftModifier);
    ASSERT_EQ(renderer.requests.size(), 1u);
    EXPECT_DOUBLE_EQ(renderer.requests[0].xScale, c.scale);
    EXPECT_DOUBLE_EQ(renderer.requests[0].yScale, c.scale);
  }
}

// A square of 2048 points at 72 dpi has 2048 * 2048 = 4,194,304 pixels, exactly the limit, and
// keeps 72. For 5000 points the limit allows 72 * 2048 / 5000 = 29.49 dpi, and the request asks
// for the whole number 29; 30 would already give about 2083 pixels a side.
TEST_F(TrackerTest, SnapshotsStayWithinFourMegapixelsAndSeventyTwoDpi) {
  struct Case {
    NxReal side;
    NxReal dpi;
  };
  for (const Case& c : {Case{200, 72}, Case{2048, 72}, Case{5000, 29}}) {
    SCOPED_TRACE(c.side);
    RecordingRenderer renderer;
    renderer.fail = true;  // only the request matters
    const UID big = PageModel::AddSpread(DataBase(), NxMatrix(1, 0, 0, 1, 0, 2000), {NxRect(0, 0, 6000, 6000)});
    const UID frame = PageModel::AddGraphicFrame(DataBase(), big, NxRect(0, 0, c.side, c.side), NxMatrix(), {});
    // The picture has four pixels in each case, so the resolution can only follow from the size of
    // the frame in points.
    PixelImage pixels{2, 2, {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF}};
    PageModel::PlaceImage(DataBase(), frame, pixels);
    state->SetToolMode(kColorThemeModePick);
    // The spread lies 2000 points down the pasteboard, so its offset is added to y: for a side of
    // 200 the click goes to (100, 2100).
    Click(NxPoint(c.side / 2, 2000 + c.side / 2));
    ASSERT_FALSE(renderer.requests.empty());
    EXPECT_EQ(renderer.requests[0].resolution, c.dpi);
  }
}

TEST_F(TrackerTest, DrawOptionsFollowTheViewSwitchTheDisplaySettingAndThePreference) {
  auto prefs = host.QuerySessionPreferences<IColorThemeToolPrefs>(kColorThemeToolPrefsInterfaceID);
  ASSERT_TRUE(prefs);
  struct Case {
    const char* name;
    int32 windowFlag;
    int32 setting[3];
    bool16 ignoreTransparency;
    bool highQualityImages;
    SnapshotUtils::Transparencies transparency;
  };
  // The first two rows share their display settings and differ in the window flag: with 1, images
  // and transparency go to high whatever the settings say; with 0, the settings decide. The last
  // row has the flag and the high settings together, yet the preference turns transparency off and
  // leaves the images at high quality.
  const Case cases[] = {
      {"presentation view", 1, {0, 0, 1}, kFalse, true, SnapshotUtils::kTransparencyHigh},
      {"typical display", 0, {0, 0, 1}, kFalse, false, SnapshotUtils::kTransparencyLow},
      {"high quality display", 0, {2, 2, 2}, kFalse, true, SnapshotUtils::kTransparencyMedium},
      {"transparency ignored", 1, {2, 2, 2}, kTrue, true, SnapshotUtils::kTransparencyNone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingRenderer renderer;
    LayoutView::SetWindowFlag(view.get(), c.windowFlag);
    // The three levels get the same values, so the outcome does not depend on which level the view
    // is using.
    for (int32 quality = 0; quality < 3; ++quality)
      ViewSettings::SetDisplaySetting(quality, c.setting[0], c.setting[1], c.setting[2]);
    prefs->SetIgnoreTransparency(c.ignoreTransparency);
    state->SetToolMode(kColorThemeModePick);
    Click(kPictureCentre);
    // The picture and its mask are two requests, and both must carry the same options.
    ASSERT_EQ(renderer.requests.size(), 2u);
    for (const SnapshotUtilsEx::Request& r : renderer.requests) {
      EXPECT_EQ(r.highQualityImages, c.highQualityImages);
      EXPECT_EQ(r.transparency, c.transparency);
      EXPECT_EQ(r.viewOption, c.windowFlag);
    }
  }
}

TEST_F(TrackerTest, ClicksOnNothingOrOnExcludedItemsEndSilentlyAndFailuresKeepTheThemes) {
  // This first pick supplies the themes that the later clicks must leave in place.
  Click(kPictureCentre);
  const TqVector<ColorArray> before = state->GetThemeColors(kThemeKindColorful);
  ASSERT_FALSE(before.empty());
  struct Case {
    const char* name;
    NxPoint at;
    bool snapshotFails;
    ErrorCode code;
  };
  GraphicAttributes excluded;
  excluded.excludedFromSampling = 1;
  const UID excludedFrame =
      PageModel::AddGraphicFrame(DataBase(), spread, NxRect(470, 400, 570, 500), NxMatrix(), excluded);
  PixelImage pixels{1, 1, {0xFF102030}};
  ASSERT_NE(PageModel::PlaceImage(DataBase(), excludedFrame, pixels), kInvalidUID);
  // The first two rows find nothing to sample and leave the error code at success. The last two
  // find an item but cannot get a picture from it, and this counts as a failure.
  const Case cases[] = {
      {"the page", kPagePoint, false, kSuccess},
      {"an excluded picture", NxPoint(520, 450), false, kSuccess},
      {"a frame without a picture", kEmptyFrameCentre, false, kFailure},
      {"a failed snapshot", kPictureCentre, true, kFailure},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingRenderer renderer;
    renderer.fail = c.snapshotFails;
    host.ClearRecords();
    // The code is global and would otherwise carry the failure of one case into the next.
    ErrorUtils::NxSetGlobalErrorCode(kSuccess);
    state->SetToolMode(kColorThemeModePick);
    Click(c.at);
    EXPECT_EQ(ErrorUtils::NxGetGlobalErrorCode(), c.code);
    EXPECT_TRUE(Events().empty());
    EXPECT_EQ(state->GetThemeColors(kThemeKindColorful).size(), before.size());
    // The tool turns to apply mode after a successful pick, so here it must still be in pick mode.
    EXPECT_EQ(state->GetToolMode(), kColorThemeModePick);
  }
}

TEST_F(TrackerTest, AZeroWidthMarqueeFailsThePick) {
  Click(kPictureCentre);
  const uint32 themes = state->GetThemeCount();
  state->SetToolMode(kColorThemeModePick);
  host.ClearRecords();
  ErrorUtils::NxSetGlobalErrorCode(kSuccess);
  // Straight down: the marquee has no width.
  Drag(NxPoint(150, 120), NxPoint(150, 180));
  // The 60 points down exceed the limit of a click although x does not change, so the gesture is
  // taken as a marquee. Its empty area then fails the pick instead of falling back to a click.
  EXPECT_EQ(ErrorUtils::NxGetGlobalErrorCode(), kFailure);
  EXPECT_TRUE(Events().empty());
  EXPECT_EQ(state->GetThemeCount(), themes);
}

TEST_F(TrackerTest, ApplyingColoursAFrameAndTextInTheSequenceApplyColor) {
  Click(kPictureCentre);
  ASSERT_EQ(state->GetToolMode(), kColorThemeModeApply);
  const ColorArray selected = state->GetThemeColors(kThemeKindColorful)[state->GetSelectedColorIndex()];
  // Components run from 0 to 1 and are rounded to the nearest byte: 0.5 becomes 127.5 and then
  // 128. Cutting off the fraction would miss the stored fill by one.
  const auto byte = [](NxReal v) { return static_cast<uint32>(std::lround(v * 255.0)); };
  const uint32 argb = 0xFF000000u | byte(selected[0]) << 16 | byte(selected[1]) << 8 | byte(selected[2]);
  // Drops the record of the pick above, so that the events and sequences counted below come from
  // the two applies.
  host.ClearRecords();

  Click(kEmptyFrameCentre);
  EXPECT_TRUE(PageModel::Find(DataBase(), emptyFrame)->attributes.hasFill);
  EXPECT_EQ(PageModel::Find(DataBase(), emptyFrame)->attributes.fillArgb, argb);
  Click(kTextPoint);
  const PageObject* model = PageModel::Find(DataBase(), PageModel::Find(DataBase(), textFrame)->textModel);
  ASSERT_TRUE(model);
  // A click in text colours one character and not the whole story.
  EXPECT_EQ(std::count(model->charArgb.begin(), model->charArgb.end(), argb), 1);
  EXPECT_EQ(Events(), (std::vector<std::string>{"Color Drop", "Color Drop"}));
  const auto& sequences = host.Sequences();
  // Sequences are counted by name, so others that the host may record do not matter. Each click
  // opens its own.
  EXPECT_EQ(std::count_if(sequences.begin(), sequences.end(),
                          [](const SequenceRecord& r) { return r.name == u"Apply Color"; }),
            2);
  // The pick raised this flag, and using a colour lowers it.
  EXPECT_FALSE(state->IsThemePickedNotUsed());
  // Apply mode leaves the themes alone.
  EXPECT_EQ(state->GetThemeCount(), 5u);
}

TEST_F(TrackerTest, AltInApplyModePicksAgain) {
  Click(kPictureCentre);
  host.ClearRecords();
  // The tool is in apply mode after the first pick, and the missing fill shows that Alt kept the
  // click from applying.
  Click(kEmptyFrameCentre, kOptionAltModifier);
  EXPECT_FALSE(PageModel::Find(DataBase(), emptyFrame)->attributes.hasFill);
  // The empty frame has no picture: the pick fails, nothing is applied.
  EXPECT_EQ(ErrorUtils::NxGetGlobalErrorCode(), kFailure);
  host.ClearRecords();
  Click(kPictureCentre, kOptionAltModifier);
  EXPECT_EQ(Events(), (std::vector<std::string>{"Image Click"}));
}

TEST_F(TrackerTest, AFailedFillIsReportedEvenWhenTheStrokeSucceeds) {
  struct Case {
    ErrorCode fill;
    ErrorCode stroke;
    ErrorCode result;
    bool colorDrop;
  };
  // The failures 5 and 7 differ so that the answer tells which step it came from: a failed fill
  // wins over a failed stroke, and a stroke's failure counts when the fill succeeded.
  const Case cases[] = {
      {kSuccess, kSuccess, kSuccess, true},
      {kFailure, kSuccess, kFailure, false},
      {kSuccess, 7, 7, false},
      {5, 7, 5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.fill << " " << c.stroke);
    host.ClearRecords();
    // On success the code is left as it was, so it has to start at success for the check below to
    // hold in the first case.
    ErrorUtils::NxSetGlobalErrorCode(kSuccess);
    std::vector<std::string> log;
    ScriptedColorThemeSuite::Script script;
    script.canApplyFill = script.canApplyStroke = kTrue;
    script.fillResult = c.fill;
    script.strokeResult = c.stroke;
    InterfacePtr<IColorThemeDropperSuite> concrete = NewScriptedColorThemeSuite("s", script, &log);
    InterfacePtr<INxUnknown> selection(NewScriptedSelection({concrete.get()}));
    // The suite is asked of the selection and not used directly, so the calls pass through the
    // selection on their way to the scripted suite.
    InterfacePtr<IColorThemeDropperSuite> suite(selection, kColorThemeDropperSuiteInterfaceID);
    ASSERT_TRUE(suite);
    EXPECT_EQ(ColorThemeToolUtils::ApplyThemeColor(suite.get(), NxPoint(1, 1), &kLayoutTargetClass), c.result);
    // Both ran.
    EXPECT_NE(std::find(log.begin(), log.end(), "s.ApplyFill"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "s.ApplyStroke"), log.end());
    EXPECT_EQ(ErrorUtils::NxGetGlobalErrorCode(), c.result);
    EXPECT_EQ(Events(), c.colorDrop ? std::vector<std::string>{"Color Drop"} : std::vector<std::string>{});
  }
}

TEST_F(TrackerTest, DirectAddPutsThePickedThemeIntoTheSwatches) {
  KeyDown(VirtualKey(u'Q'));
  ASSERT_TRUE(state->GetDirectAdd());
  // The key is held down through the whole click, because the gesture reads the direct-add state
  // while it runs.
  Click(kPictureCentre);
  KeyUp(VirtualKey(u'Q'));
  // A plain pick would have turned to apply mode; with direct add the tool stays ready for the
  // next pick.
  EXPECT_EQ(state->GetToolMode(), kColorThemeModePick);
  EXPECT_EQ(Events(), (std::vector<std::string>{"Image Click", "Direct Add to Swatches Panel"}));
}

TEST_F(TrackerTest, APressOnAnotherSpreadMakesItCurrent) {
  const UID second = PageModel::AddSpread(DataBase(), NxMatrix(1, 0, 0, 1, 0, 900), {NxRect(0, 0, 612, 792)});
  // The second spread starts 900 points down, so y = 1200 lies 300 points into its page. The page
  // is empty and nothing is picked: the press alone changes the current spread.
  Click(NxPoint(300, 1200));
  InterfacePtr<ILayoutViewData> data(view, kLayoutViewDataInterfaceID);
  ASSERT_TRUE(data);
  EXPECT_EQ(data->GetCurrentSpread().GetUID(), second);
}

}  // namespace
