/*
 * Checks that attributes given to page items and text ranges reach both the stored attribute lists
 * and the colours and weights the page model paints. The fixture's tests call
 * ApplyAttributesToItems or ApplyAttributesToText, or go through the active selection's suite,
 * then compare GraphicAttributesOf or RunsOf with the model. A refused call must leave both sides
 * as they were. The last test takes the other way round: it opens a described document and looks
 * for the swatches and attributes made from its plain colours.
 */
#include "host/app/attributes/ApplyAttributesCmd.h"

#include <gtest/gtest.h>

#include "host/app/attributes/GraphicAttributeUtils.h"
#include "host/app/attributes/PageAttributes.h"
#include "host/app/attributes/AttributeTesting.h"
#include "host/app/attributes/StyleObjects.h"
#include "host/app/page/PageModel.h"
#include "host/app/swatch/SwatchObjects.h"
#include "host/app/testing/TestHost.h"
#include "host/sdk/IGraphicApplyUtils.h"
#include "host/sdk/PersistUtils.h"
#include "host/sdk/attr/IActiveSelectionUtils.h"
#include "host/sdk/attr/IAttributeUID.h"

namespace {

// Each test gets a fresh host and document, so swatches, styles and runs left by one test can't
// reach another. The frame is the plain graphic target; model is the text model behind the text
// frame, and text calls take that rather than the frame.
class ApplyAttributesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(host.IsRunning()) << host.ErrorText();
    document = host.OpenDocument();
    db = GetDataBase(document.get());
    spread = PageModel::AddSpread(db, NxMatrix(), {NxRect(0, 0, 300, 300)});
    frame = PageModel::AddGraphicFrame(db, spread, NxRect(0, 0, 50, 50), NxMatrix(), {});
    text = PageModel::AddTextFrame(db, spread, NxRect(60, 0, 200, 40), NxMatrix(), {}, {u"Hello brave world"});
    model = PageModel::Find(db, text)->textModel;
    red = attrtest::AddSwatch(db, u"Red", 1, 0, 0);
  }
  // The painted colour at a text position, as alpha, red, green and blue from the high byte down.
  // The index isn't checked here, so it must lie within the story.
  uint32 CharArgb(int32 i) const { return PageModel::Find(db, model)->charArgb[static_cast<std::size_t>(i)]; }

  TestHost host;
  InterfacePtr<IDocument> document;
  IDataBase* db = nullptr;
  UID spread, frame, text, model, red;
};

TEST_F(ApplyAttributesTest, GraphicAttributesChangeWhatTheItemPaints) {
  ASSERT_EQ(ApplyAttributesToItems(UIDList(UIDRef(db, frame)),
                                   attrtest::MakeList({NewUIDAttribute(kFillColorAttrClass, red), NewUIDAttribute(kStrokeColorAttrClass, red),
                                         NewRealAttribute(kStrokeWeightAttrClass, 4.0)})),
            kSuccess);
  const GraphicAttributes& a = PageModel::Find(db, frame)->attributes;
  EXPECT_TRUE(a.hasFill);
  // The swatch's 1, 0, 0 becomes full alpha and full red with no green or blue: FF, FF, 00, 00.
  EXPECT_EQ(a.fillArgb, 0xFFFF0000u);
  EXPECT_TRUE(a.hasStroke);
  EXPECT_EQ(a.strokeWeight, 4.0);
  EXPECT_EQ(pageattr::GraphicAttributesOf(db, frame)->CountBosses(), 3);
  // "None" as the fill takes the fill away; the rest stays.
  InterfacePtr<ISwatchList> swatches(static_cast<ISwatchList*>(swatch::QueryDocWorkspace(db, kSwatchListInterfaceID)));
  // The first swatch of the document's list serves as "None", so this case rests on the order of
  // that list.
  ASSERT_EQ(ApplyAttributesToItems(UIDList(UIDRef(db, frame)),
                                   attrtest::MakeList({NewUIDAttribute(kFillColorAttrClass, swatches->GetNthSwatch(0).GetUID())})),
            kSuccess);
  EXPECT_FALSE(PageModel::Find(db, frame)->attributes.hasFill);
  EXPECT_TRUE(PageModel::Find(db, frame)->attributes.hasStroke);
  // Still three: the fill colour attribute now names another swatch instead of being taken off the
  // list.
  EXPECT_EQ(pageattr::GraphicAttributesOf(db, frame)->CountBosses(), 3);
}

TEST_F(ApplyAttributesTest, AFailedApplyChangesNoItem) {
  UIDList items(db);
  // The valid frame goes before the item that is refused. If the items were changed one by one
  // until a failure, the frame would already be red when the model stops the call.
  items.Append(frame);
  items.Append(model);  // a text model takes no graphic attributes
  host.ClearRecords();
  EXPECT_NE(ApplyAttributesToItems(items, attrtest::MakeList({NewUIDAttribute(kFillColorAttrClass, red)})), kSuccess);
  EXPECT_FALSE(PageModel::Find(db, frame)->attributes.hasFill);
  EXPECT_EQ(pageattr::GraphicAttributesOf(db, frame)->CountBosses(), 0);
  // Ranges outside the story, or empty, change no run.
  struct Case {
    int32 start, end;
  };
  // One start before the story, one empty range, and one end far past the last character.
  for (const Case& c : {Case{-1, 3}, Case{3, 3}, Case{0, 1000}})
    EXPECT_NE(ApplyAttributesToText(UIDRef(db, model), c.start, c.end, false,
                                    attrtest::MakeList({NewUIDAttribute(kTextColorAttrClass, red)})),
              kSuccess)
        << c.start << ".." << c.end;
  // A single run also shows that no boundary was left behind, for instance at position 3.
  EXPECT_EQ(pageattr::RunsOf(db, model, false).size(), 1u);
}

TEST_F(ApplyAttributesTest, TextRunsSplitAndTakeColoursFromStylesAndOverrides) {
  const UID blue = attrtest::AddSwatch(db, u"Blue", 0, 0, 1);
  AttributeBossList styleAttributes = attrtest::MakeList({NewUIDAttribute(kTextColorAttrClass, blue)});
  // The style carries only the blue text colour, so a change of colour in its range can come from
  // nothing else in it.
  const UID strong = styles::NewStyle(db, IStyleInfo::kCharacterStyle, NxString(u"Strong"), kInvalidUID, styleAttributes);
  // "brave" takes the style, then "av" an override of its colour.
  ASSERT_EQ(ApplyAttributesToText(UIDRef(db, model), 6, 11, false, {}, strong), kSuccess);
  // Ends are exclusive: 7 to 9 covers the characters at 7 and 8, inside the styled range 6 to 11.
  // The split therefore leaves a piece of the style on either side.
  ASSERT_EQ(ApplyAttributesToText(UIDRef(db, model), 7, 9, false,
                                  attrtest::MakeList({NewUIDAttribute(kTextColorAttrClass, red), NewRealAttribute(kPointSizeAttrClass, 18.0)})),
            kSuccess);
  const std::vector<AttributeRun> runs = pageattr::RunsOf(db, model, false);
  struct Expect {
    int32 start, end;
    UID style;
    int32 overrides;
  };
  InterfacePtr<IStyleList> holder;
  // Text that was given no style is expected to carry the root character style rather than an
  // invalid UID.
  const UID root = styles::ListOf(db, holder)->Root(IStyleInfo::kCharacterStyle);
  // The two calls cut the story at 6, 7, 9 and 11, which makes five runs, each starting where the
  // one before ends. Overrides count only what was applied directly, so the style's own blue adds
  // none and the middle run has two.
  const Expect expected[] = {{0, 6, root, 0}, {6, 7, strong, 0}, {7, 9, strong, 2}, {9, 11, strong, 0}, {11, 19, root, 0}};  // the story ends with its closing character
  // Must stop the test on a mismatch, because the loop below indexes both arrays with the same i.
  ASSERT_EQ(runs.size(), std::size(expected));
  for (std::size_t i = 0; i < runs.size(); ++i) {
    EXPECT_EQ(runs[i].start, expected[i].start) << i;
    EXPECT_EQ(runs[i].end, expected[i].end) << i;
    EXPECT_EQ(runs[i].style, expected[i].style) << i;
    EXPECT_EQ(runs[i].attributes.CountBosses(), expected[i].overrides) << i;
  }
  // Position 5 is the space before the styled word and stays black. Position 6 is blue from the
  // style, 7 is red because an override wins over the style, and 10 is blue again behind the
  // override.
  EXPECT_EQ(CharArgb(5), 0xFF000000u);
  EXPECT_EQ(CharArgb(6), 0xFF0000FFu);
  EXPECT_EQ(CharArgb(7), 0xFFFF0000u);
  EXPECT_EQ(CharArgb(10), 0xFF0000FFu);
  // Paragraph runs are their own.
  EXPECT_EQ(pageattr::RunsOf(db, model, true).size(), 1u);
}

TEST_F(ApplyAttributesTest, GraphicApplyUtilitiesChangeTheActiveSelectionsItems) {
  InterfacePtr<IActiveSelectionUtils> active(host.QueryUtils<IActiveSelectionUtils>(kActiveSelectionUtilsInterfaceID));
  InterfacePtr<ISelectionManager> selection(active->QueryActiveSelection());
  ASSERT_TRUE(selection);
  // With nothing selected there is no suite. The raw result can be compared without a holder
  // because a null leaves no reference to release.
  EXPECT_EQ(selection->QuerySelectionInterface(kGraphicAttributeSuiteInterfaceID), nullptr);
  UIDList items(db);
  items.Append(frame);
  items.Append(text);
  selection->SelectItems(items);
  InterfacePtr<IGraphicAttributeSuite> suite(
      static_cast<IGraphicAttributeSuite*>(selection->QuerySelectionInterface(kGraphicAttributeSuiteInterfaceID)));
  ASSERT_TRUE(suite);
  EXPECT_TRUE(suite->CanApplyAttribute(kStrokeWeightAttrClass));
  // 123456 has no row in the attribute class table, so no item can take it.
  EXPECT_FALSE(suite->CanApplyAttribute(ClassID(123456)));
  InterfacePtr<IGraphicApplyUtils> apply(host.QueryUtils<IGraphicApplyUtils>(kGraphicApplyUtilsInterfaceID));
  // The two calls are judged together: after both, each item must have a red fill and a stroke.
  EXPECT_EQ(apply->ApplySwatch(suite.get(), ClassID(28171), red, kTrue), kSuccess);
  EXPECT_EQ(apply->ApplySwatch(suite.get(), ClassID(7941), red, kFalse), kSuccess);
  // The text frame is a page item and takes graphic attributes, unlike its text model in the
  // failing case above.
  for (UID item : {frame, text}) {
    EXPECT_EQ(PageModel::Find(db, item)->attributes.fillArgb, 0xFFFF0000u);
    EXPECT_TRUE(PageModel::Find(db, item)->attributes.hasStroke);
  }
  // Deselected, or with the document behind another, there is nothing to apply to.
  selection->DeselectAll(kFalse);
  EXPECT_EQ(selection->QuerySelectionInterface(kGraphicAttributeSuiteInterfaceID), nullptr);
  // Selected again so that the null below comes from the second document, not from an empty
  // selection.
  selection->SelectItems(items);
  InterfacePtr<IDocument> other = host.OpenDocument("Other");
  EXPECT_EQ(selection->QuerySelectionInterface(kGraphicAttributeSuiteInterfaceID), nullptr);
}

}  // namespace

namespace {

TEST(AdoptModelColorsTest, ADescribedDocumentsColoursBecomeSwatchAttributes) {
  TestHost host;
  ASSERT_TRUE(host.IsRunning()) << host.ErrorText();
  std::vector<std::string> errors;
  InterfacePtr<IDocument> document = host.OpenDocumentFromJson(
      R"({"name": "Described", "spreads": [{"origin": [0, 0], "pages": [[0, 0, 300, 300]], "items": [
          {"type": "frame", "bounds": [0, 0, 50, 50], "fill": "#FF0000", "stroke": "#FF0000FF", "strokeWeight": 2},
          {"type": "frame", "bounds": [60, 0, 110, 50], "fill": "#FF0000"},
          {"type": "text", "bounds": [0, 60, 200, 100], "lines": ["Words"], "textColor": "#00FF00"}]}]})",
      errors);
  ASSERT_TRUE(document) << ::testing::PrintToString(errors);
  IDataBase* db = GetDataBase(document.get());
  // The children are expected in the order described, so 0 and 1 are the frames and 2 is the text.
  const std::vector<UID> items = PageModel::Find(db, PageModel::Spreads(db)[0])->children;
  ASSERT_EQ(items.size(), 3u);
  // Gives kInvalidUID both for a missing list and for a list without the class.
  auto colorOf = [&](const AttributeBossList* list, const ClassID& cls) {
    InterfacePtr<IAttributeUID> a(list ? static_cast<IAttributeUID*>(list->QueryByClassID(cls, kAttributeUIDInterfaceID)) : nullptr);
    return a ? a->GetUIDValue() : kInvalidUID;
  };
  const UID red = colorOf(pageattr::GraphicAttributesOf(db, items[0]), kFillColorAttrClass);
  // Without this check the comparison below would also pass if neither frame had a fill attribute,
  // as both would give kInvalidUID.
  ASSERT_NE(red, kInvalidUID);
  // One swatch per colour, shared by the items that use it.
  EXPECT_EQ(colorOf(pageattr::GraphicAttributesOf(db, items[1]), kFillColorAttrClass), red);
  const UID blue = colorOf(pageattr::GraphicAttributesOf(db, items[0]), kStrokeColorAttrClass);
  EXPECT_NE(blue, red);
  EXPECT_EQ(pageattr::GraphicAttributesOf(db, items[0])->CountBosses(), 3);
  // What the page shows is as described.
  EXPECT_EQ(PageModel::Find(db, items[0])->attributes.fillArgb, 0xFFFF0000u);
  // Eight digits are read with the alpha first, so "#FF0000FF" is opaque blue, while the six
  // digits of "#FF0000" are opaque red.
  EXPECT_EQ(PageModel::Find(db, items[0])->attributes.strokeArgb, 0xFF0000FFu);
  EXPECT_EQ(PageModel::Find(db, items[0])->attributes.strokeWeight, 2.0);
  const UID model = PageModel::Find(db, items[2])->textModel;
  AttributeRun run;
  // Position 1 lies within "Words", and its run must hold the colour as an attribute of its own.
  ASSERT_TRUE(pageattr::RunAt(db, model, 1, false, run));
  InterfacePtr<ISwatchColor> green(static_cast<ISwatchColor*>(
      db->Instantiate(colorOf(&run.attributes, kTextColorAttrClass), kSwatchColorInterfaceID)));
  ASSERT_TRUE(green);
  // The swatch is named after its components on a scale to 255, here from "#00FF00".
  EXPECT_EQ(green->GetName(), NxString(u"R=0 G=255 B=0"));
  EXPECT_EQ(PageModel::Find(db, model)->charArgb[1], 0xFF00FF00u);
}

}  // namespace
