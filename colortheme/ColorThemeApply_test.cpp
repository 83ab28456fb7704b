// End to end: a stored theme's selected colour applied to a frame through the
// module's suite on the host's selection, and the theme added to the swatches.
#include <gtest/gtest.h>

#include "colortheme/ColorThemeIDs.h"
#include "colortheme/ColorThemeTesting.h"
#include "colortheme/ColorThemeToolUtils.h"
#include "colortheme/IColorThemeDropperSuite.h"
#include "colortheme/IColorThemeToolPrefs.h"
#include "host/app/page/PageModel.h"
#include "host/sdk/HostClassIDs.h"
#include "host/sdk/ObjectModel.h"
#include "host/sdk/page/IHitTarget.h"
#include "host/sdk/page/ISelectionUtils.h"
#include "host/sdk/swatch/ISwatchList.h"
#include "host/sdk/swatch/SwatchIDs.h"

namespace {

// One page with a stroked, unfilled frame.
constexpr char kDocument[] = R"({
  "name": "Apply",
  "spreads": [
    {"pages": [[0, 0, 600, 800]], "items": [
      {"type": "frame", "bounds": [100, 100, 300, 200], "stroke": "#000000", "strokeWeight": 2}
    ]}
  ]
})";

// Replaces the base fixture's document with one that holds a single frame, and makes the third
// colour of a five-colour theme the selected one. Tests then reach the suite through a selection
// made for a hit on that frame.
class ColorThemeApplyTest : public ColorThemeDocumentTest {
 protected:
  void SetUp() override {
    ColorThemeDocumentTest::SetUp();
    ASSERT_TRUE(host.CloseDocument(document.get()));
    std::vector<std::string> errors;
    document = host.OpenDocumentFromJson(kDocument, errors);
    ASSERT_TRUE(document) << ::testing::PrintToString(errors);
    // The cache belongs to a document's workspace, so it has to be fetched again after the
    // document is replaced.
    cache = Workspace<IColorThemeSwatchData>(kColorThemeSwatchDataInterfaceID);
    ASSERT_TRUE(cache);
    const std::vector<UID> spreads = PageModel::Spreads(DataBase());
    ASSERT_EQ(spreads.size(), 1u);
    // The frame is the only item of the only spread; at() throws if the document was not built
    // that way.
    frame = PageModel::Find(DataBase(), spreads[0])->children.at(0);
    StoreActive(kThemeKindColorful, kFiveColors);
    state->SetSelectedColorIndex(2);
    // Comes last, so that the commands a test looks at are its own and not those of the set-up.
    host.ClearRecords();
  }

  // The module's suite on the selection the host makes for a hit on the frame.
  InterfacePtr<IColorThemeDropperSuite> SuiteForFrame() {
    auto target = host.CreateObject<IHitTarget>(kHitTargetClass, kHitTargetInterfaceID);
    EXPECT_TRUE(target);
    if (!target) return {};
    target->SetItem(DataBase(), frame);
    auto utils = host.QueryUtils<ISelectionUtils>(kSelectionUtilsInterfaceID);
    // Without the utilities the selection is null, and so is the suite; the tests assert on the
    // suite before they use it.
    InterfacePtr<INxUnknown> selection(utils ? utils->QuerySelectionOf(target.get()) : nullptr);
    return InterfacePtr<IColorThemeDropperSuite>(selection, kColorThemeDropperSuiteInterfaceID);
  }

  // Looks the frame up again at each call, so a test reads the attributes as they are after the
  // last command.
  const GraphicAttributes& Attributes() const { return PageModel::Find(DataBase(), frame)->attributes; }

  UID frame = kInvalidUID;
};

TEST_F(ColorThemeApplyTest, TheFrameTakesTheSelectedColoursSwatch) {
  struct Case {
    SwatchColorMode mode;
    int32 space;
  };
  for (const Case& c : {Case{kSwatchColorModeRGB, kSwatchSpaceRGB}, Case{kSwatchColorModeCMYK, kSwatchSpaceCMYK}}) {
    SCOPED_TRACE(c.mode);
    // The colour mode decides the space in which the swatch is made, so it must be set before the
    // fill is applied.
    host.QuerySessionPreferences<IColorThemeToolPrefs>(kColorThemeToolPrefsInterfaceID)->SetSwatchColorMode(c.mode);
    // Without this, the second round could be given a swatch that was cached for the first round's
    // colour mode.
    cache->Invalidate();
    // Removes the fill left by the round before; otherwise hasFill would be true without this
    // round doing anything.
    PageModel::SetFill(DataBase(), frame, false, 0);
    host.ClearRecords();

    InterfacePtr<IColorThemeDropperSuite> suite = SuiteForFrame();
    ASSERT_TRUE(suite);
    const NxPoint point(150, 150);
    ASSERT_TRUE(suite->CanApplyFill(point));
    EXPECT_EQ(suite->ApplyFill(point, &kLayoutTargetClass), kSuccess);

    // The frame's fill is the swatch of colour 2 (0, 0, 1), made in the chosen space:
    // the document's newest swatch (the fill changed the document, which empties
    // the cache).
    auto list = Workspace<ISwatchList>(kSwatchListInterfaceID);
    ASSERT_TRUE(list);
    // New swatches are added at the end of the list, so the last one is the swatch this fill made.
    const UIDRef swatch = list->GetNthSwatch(list->GetSwatchCount() - 1);
    ASSERT_NE(swatch.GetUID(), kInvalidUID);
    // RGB has three components and CMYK four.
    EXPECT_EQ(ViewSwatch(swatch).components.size(), c.space == kSwatchSpaceRGB ? 3u : 4u);
    EXPECT_EQ(ViewSwatch(swatch).space, c.space);
    EXPECT_TRUE(Attributes().hasFill);
    // Laid out as alpha, red, green, blue: FF 00 00 FF is opaque blue. It is the same in both
    // rounds, whichever space the swatch uses.
    EXPECT_EQ(Attributes().fillArgb, 0xFF0000FFu);
    EXPECT_EQ(host.Commands().back().name, u"Apply Fill");
  }
}

TEST_F(ColorThemeApplyTest, FillAndStrokeBothApplyAndADragBracketsThem) {
  InterfacePtr<IColorThemeDropperSuite> suite = SuiteForFrame();
  ASSERT_TRUE(suite);
  ASSERT_TRUE(suite->CanBeginApply());
  EXPECT_FALSE(suite->IsApplyTracking());
  // Tracking runs from BeginApply to EndApply, and both accept a null event here.
  EXPECT_TRUE(suite->BeginApply(nullptr, &kLayoutTargetClass));
  EXPECT_TRUE(suite->IsApplyTracking());
  suite->ContinueApply(NxPoint(160, 160), kTrue);
  EXPECT_TRUE(suite->EndApply(nullptr));
  EXPECT_FALSE(suite->IsApplyTracking());

  // Switches from blue to the first colour, red, so the values below can only come from the two
  // calls that follow.
  state->SetSelectedColorIndex(0);
  ASSERT_TRUE(suite->CanApplyStroke(NxPoint(150, 150)));
  EXPECT_EQ(suite->ApplyFill(NxPoint(150, 150), &kLayoutTargetClass), kSuccess);
  EXPECT_EQ(suite->ApplyStroke(NxPoint(150, 150), &kLayoutTargetClass), kSuccess);
  EXPECT_EQ(Attributes().fillArgb, 0xFFFF0000u);
  EXPECT_EQ(Attributes().strokeArgb, 0xFFFF0000u);
  // The weight is the one given in the document: applying a stroke colour must not change it.
  EXPECT_EQ(Attributes().strokeWeight, 2.0);
}

TEST_F(ColorThemeApplyTest, WithoutAColourNothingChanges) {
  state->SetSelectedColorIndex(4);
  // Leaves the active theme with one colour while index 4 stays selected, so there is no colour at
  // the selected index.
  state->SetThemeColors(kThemeKindColorful, Theme({{1, 0, 0}}));
  InterfacePtr<IColorThemeDropperSuite> suite = SuiteForFrame();
  ASSERT_TRUE(suite);
  EXPECT_EQ(suite->ApplyFill(NxPoint(150, 150), &kLayoutTargetClass), kFailure);
  // The frame starts without a fill, so a fill here could only come from the failed call.
  EXPECT_FALSE(Attributes().hasFill);
}

TEST_F(ColorThemeApplyTest, TextTakesTheColourOnItsHitCharactersAndATableAsItsFill) {
  const UID spread = PageModel::Spreads(DataBase()).front();
  const UID textFrame = PageModel::AddTextFrame(DataBase(), spread, NxRect(0, 300, 200, 400), NxMatrix(),
                                                GraphicAttributes(), {u"Colour theme"});
  const UID table = PageModel::AddTable(DataBase(), textFrame, {40, 40}, {20}, {{u"a", u"b"}});
  ASSERT_NE(table, kInvalidUID);
  const UID story = PageModel::Find(DataBase(), textFrame)->textModel;

  auto textHit = host.CreateObject<IHitTarget>(kHitTargetClass, kHitTargetInterfaceID);
  textHit->SetItem(DataBase(), textFrame);
  // The range runs from 2 up to but not including 5, so characters 2, 3 and 4 are hit.
  InterfacePtr<IHitTargetItem>(textHit, kHitTargetItemInterfaceID)->SetTextRange(UIDRef(DataBase(), story), 2, 5);
  auto cellHit = host.CreateObject<IHitTarget>(kHitTargetClass, kHitTargetInterfaceID);
  cellHit->SetItem(DataBase(), table);
  InterfacePtr<ITableCellTarget>(cellHit, kTableCellTargetInterfaceID)->SetTableCell(UIDRef(DataBase(), table),
                                                                                     GridArea{0, 0, 1, 1});
  auto utils = host.QueryUtils<ISelectionUtils>(kSelectionUtilsInterfaceID);
  // Text and table cell go through the same steps, since both are reached through the same suite
  // interface.
  for (IHitTarget* hit : {textHit.get(), cellHit.get()}) {
    InterfacePtr<INxUnknown> selection(utils->QuerySelectionOf(hit));
    InterfacePtr<IColorThemeDropperSuite> suite(selection, kColorThemeDropperSuiteInterfaceID);
    ASSERT_TRUE(suite);
    // Neither of the two takes a stroke, only a fill.
    EXPECT_FALSE(suite->CanApplyStroke(NxPoint()));
    ASSERT_TRUE(suite->CanApplyFill(NxPoint()));
    EXPECT_EQ(suite->ApplyFill(NxPoint(), nullptr), kSuccess);
  }
  const std::vector<uint32>& colours = PageModel::Find(DataBase(), story)->charArgb;
  // Of the first six characters only the three in the range turn blue; those on either side stay
  // black, which shows that both ends of the range are kept.
  EXPECT_EQ(std::vector<uint32>(colours.begin(), colours.begin() + 6),
            (std::vector<uint32>{0xFF000000, 0xFF000000, 0xFF0000FF, 0xFF0000FF, 0xFF0000FF, 0xFF000000}));
  // One cell was hit, but the colour is expected on the table's own attributes.
  EXPECT_EQ(PageModel::Find(DataBase(), table)->attributes.fillArgb, 0xFF0000FFu);
}

TEST_F(ColorThemeApplyTest, TheThemeGoesToTheSwatchesAsOneGroup) {
  ASSERT_EQ(ColorThemeToolUtils::AddThemeToSwatches(kFalse), kSuccess);
  const std::vector<std::vector<std::string>> groups = ViewGroups(document.get());
  // A group is already there before the theme is added, so the theme's group is the second.
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups[1][0], "Colorful_Theme");
  // The name comes first, followed by the five colours, which makes six entries.
  EXPECT_EQ(groups[1].size(), 6u);
}

}  // namespace
