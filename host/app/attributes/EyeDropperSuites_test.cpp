/*
 * Runs the eyedropper suites against a live test host: attributes are put on a source object,
 * picked up into a store through the suite of one hit, then applied through the suite of another.
 * The fixture supplies a document with two frames, the first of them coloured, and the tests add
 * the targets they need. Results are read back mostly from the page model, as attribute counts,
 * classes and ARGB values, not from what the suites report. Order matters: the filters are set
 * before the pick-up, and the pick-up fills the store that the apply then uses.
 */
#include "host/app/attributes/EyeDropperSuites.h"

#include <gtest/gtest.h>

#include <memory>

#include "eyedropper/EyeDropperIDs.h"
#include "eyedropper/IEyeAttrFilter.h"
#include "eyedropper/IEyeDropperTableAttributes.h"
#include "eyedropper/IGenericAttributes.h"
#include "host/app/attributes/ApplyAttributesCmd.h"
#include "host/app/attributes/GraphicAttributeUtils.h"
#include "host/app/attributes/PageAttributes.h"
#include "host/app/attributes/AttributeTesting.h"
#include "host/app/attributes/StyleObjects.h"
#include "host/app/page/PageModel.h"
#include "host/app/swatch/SwatchObjects.h"
#include "host/app/testing/TestHost.h"
#include "host/sdk/CmdUtils.h"
#include "host/sdk/HostClassIDs.h"
#include "host/sdk/PersistUtils.h"
#include "host/sdk/attr/IAttributeUID.h"
#include "host/sdk/attr/IAttributeValue.h"
#include "host/sdk/attr/IUIDListData.h"
#include "host/sdk/page/IConcreteSuiteList.h"
#include "host/sdk/page/IHitTarget.h"
#include "host/sdk/page/ISelectionUtils.h"
#include "host/sdk/page/ITextModel.h"

namespace {

class EyeDropperSuitesTest : public ::testing::Test {
 protected:
  // A fatal failure in here keeps the test body from running, so the tests use host, store and db
  // without checking them again.
  void SetUp() override {
    ASSERT_TRUE(host.IsRunning()) << host.ErrorText();
    ASSERT_TRUE(store);
    document = host.OpenDocument("Source");
    db = GetDataBase(document.get());
    spread = PageModel::AddSpread(db, NxMatrix(), {NxRect(0, 0, 400, 400)});
    // Both frames start without attributes. Only a is given some below, so b can stand for an
    // untouched frame.
    a = PageModel::AddGraphicFrame(db, spread, NxRect(0, 0, 50, 50), NxMatrix(), {});
    b = PageModel::AddGraphicFrame(db, spread, NxRect(100, 0, 150, 50), NxMatrix(), {});
    red = attrtest::AddSwatch(db, u"Red", 1, 0, 0);
    ASSERT_EQ(ApplyAttributesToItems(UIDList(UIDRef(db, a)),
                                     attrtest::MakeList({NewUIDAttribute(kFillColorAttrClass, red), NewRealAttribute(kFillTintAttrClass, 40.0),
                                           NewUIDAttribute(kStrokeColorAttrClass, red),
                                           NewRealAttribute(kStrokeWeightAttrClass, 3.0)})),
              kSuccess);
  }

  // The host's concrete eyedropper suite for a hit; its selection is kept alive in held.
  IEyeDropperSuite* Suite(IHitTarget* hit) {
    // Only ever adding to held keeps an earlier suite usable while later ones are made: the table
    // test still has its own suite when PickUpFrom asks for another on the same hit.
    auto utils = host.QueryUtils<ISelectionUtils>(kSelectionUtilsInterfaceID);
    held.emplace_back(utils->QuerySelectionOf(hit));
    InterfacePtr<IConcreteSuiteList> list(held.back().get(), kConcreteSuiteListInterfaceID);
    std::unique_ptr<IConcreteSuiteList::SuiteList> suites(list ? list->GetConcreteSuites(kEyeDropperSuiteInterfaceID) : nullptr);
    // Exactly one suite has to answer for the hit. None or several give nullptr, so an ambiguous
    // selection shows up instead of being hidden by taking the first.
    return suites && suites->size() == 1 ? static_cast<IEyeDropperSuite*>((*suites)[0]) : nullptr;
  }
  InterfacePtr<IHitTarget> ItemHit(IDataBase* in, UID item) {
    auto hit = host.CreateObject<IHitTarget>(kHitTargetClass, kHitTargetInterfaceID);
    hit->SetItem(in, item);
    return hit;
  }
  InterfacePtr<IHitTarget> TextHit(IDataBase* in, UID frame, int32 start, int32 end) {
    InterfacePtr<IHitTarget> hit = ItemHit(in, frame);
    // The range is set on the frame's text model, not on the frame, so the frame must be one that
    // the page model knows and that has text.
    InterfacePtr<IHitTargetItem>(hit, kHitTargetItemInterfaceID)
        ->SetTextRange(UIDRef(in, PageModel::Find(in, frame)->textModel), start, end);
    return hit;
  }
  // As the tracker does before a pick-up.
  void PickUpFrom(IHitTarget* hit) {
    // Clearing first keeps a looped test from seeing what an earlier pass picked up. The source
    // document goes in afterwards, and since it is the fixture's own document, the hit must lie in
    // db.
    store->Clear();
    store->SetInterface(document.get(), kSourceDocumentTag, 1);
    IEyeDropperSuite* suite = Suite(hit);
    // ASSERT macros return from this helper only. A failed pick-up marks the test as failed, but
    // the calling test carries on.
    ASSERT_TRUE(suite);
    ASSERT_TRUE(suite->CanPickupAttributes(kFalse, NxPoint()));
    ASSERT_EQ(suite->PickupAttributes(store.get(), kFalse, NxPoint(), nullptr, nullptr), kSuccess);
  }
  static int32 CountOf(IDataBase* in, UID item) { return pageattr::GraphicAttributesOf(in, item)->CountBosses(); }
  static bool Has(IDataBase* in, UID item, const ClassID& cls) {
    InterfacePtr<INxUnknown> x(pageattr::GraphicAttributesOf(in, item)->QueryByClassID(cls, kNxUnknownInterfaceID));
    return x != nullptr;
  }
  // The filters are session preferences, not part of the store, so a setting made in one pass of a
  // loop stays in force until it is set again.
  InterfacePtr<IEyeAttrFilter> Filter(const NxIID& iid) { return host.QuerySessionPreferences<IEyeAttrFilter>(iid); }

  // Must stay the first member: store is created through host in its own initializer, and members
  // are destroyed in reverse order, so the objects held below are released while the host still
  // exists.
  TestHost host;
  InterfacePtr<IGenericAttributes> store = host.CreateObject<IGenericAttributes>(kEyeDropperToolClass, kGenericAttributesInterfaceID);
  std::vector<InterfacePtr<INxUnknown>> held;
  InterfacePtr<IDocument> document;
  // A plain pointer taken from document, which is kept as a member for as long as db is used.
  IDataBase* db = nullptr;
  UID spread, a, b, red;
};

TEST_F(EyeDropperSuitesTest, FrameBTakesWhatTheFiltersLetThroughAndNothingElse) {
  struct Case {
    const char* what;
    bool strokeOn, fillOn;
    // Only null or not null counts here: any text switches off the same group,
    // kFillColorAndTintWidgetID.
    const char* fillGroupOff;  // a fill group switched off, or none
    std::vector<uint32> expected;
  };
  // 28264 and 28265 are gone when the fill filter is off, 28260 and 28261 when the stroke filter
  // is off. Switching off the fill colour group has the same result as switching off the whole
  // fill filter, since both fill attributes of frame a belong to that group.
  const Case cases[] = {
      {"all on", true, true, nullptr, {28264, 28265, 28260, 28261}},
      {"stroke off", false, true, nullptr, {28264, 28265}},
      {"fill off", true, false, nullptr, {28260, 28261}},
      {"fill colour group off", true, true, "color", {28260, 28261}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Filter(kEyeStrokeAttrFilterInterfaceID)->SetEnabled(c.strokeOn);
    auto fill = Filter(kEyeFillAttrFilterInterfaceID);
    // Brings back a group that an earlier pass switched off. It has to come before SetEnabled and
    // SetGroupOn, or it could undo the settings of this case.
    fill->SetDefaults();
    fill->SetEnabled(c.fillOn);
    if (c.fillGroupOff) fill->SetGroupOn(kFillColorAndTintWidgetID, false);
    // A fresh frame for each pass, so the count below cannot include attributes left by the pass
    // before.
    const UID target = PageModel::AddGraphicFrame(db, spread, NxRect(200, 0, 250, 50), NxMatrix(), {});
    PickUpFrom(ItemHit(db, a).get());
    IEyeDropperSuite* suite = Suite(ItemHit(db, target).get());
    ASSERT_TRUE(suite->CanApplyAttributes(store.get(), kFalse, NxPoint()));
    ASSERT_EQ(suite->ApplyAttributes(store.get(), kFalse, NxPoint(), nullptr, nullptr), kSuccess);
    // The exact count is what shows that nothing else came along; the class checks alone would
    // miss an extra attribute.
    EXPECT_EQ(CountOf(db, target), static_cast<int32>(c.expected.size()));
    for (uint32 cls : c.expected) EXPECT_TRUE(Has(db, target, ClassID(cls))) << cls;
    EXPECT_EQ(PageModel::Find(db, target)->attributes.hasFill, c.fillOn && !c.fillGroupOff);
  }
}

TEST_F(EyeDropperSuitesTest, AcrossDocumentsTheSwatchesComeAlongOrTheApplyFails) {
  InterfacePtr<IDocument> other = host.OpenDocument("Target");
  IDataBase* odb = GetDataBase(other.get());
  const UID ospread = PageModel::AddSpread(odb, NxMatrix(), {NxRect(0, 0, 400, 400)});
  const UID target = PageModel::AddGraphicFrame(odb, ospread, NxRect(0, 0, 50, 50), NxMatrix(), {});
  PickUpFrom(ItemHit(db, a).get());
  IEyeDropperSuite* suite = Suite(ItemHit(odb, target).get());
  // The result is kept and judged only once it is known whether the conversion command exists, as
  // that decides which outcome is right.
  const ErrorCode code = suite->ApplyAttributes(store.get(), kFalse, NxPoint(), nullptr, nullptr);
  InterfacePtr<ICommand> convert(CmdUtils::CreateCommand(kConvertAttrBossListCmdClass));
  if (!convert) {
    // A module without the conversion command: the apply fails and changes nothing.
    EXPECT_NE(code, kSuccess);
    EXPECT_EQ(CountOf(odb, target), 0);
    return;
  }
  ASSERT_EQ(code, kSuccess);
  InterfacePtr<IAttributeUID> fill(static_cast<IAttributeUID*>(
      pageattr::GraphicAttributesOf(odb, target)->QueryByClassID(kFillColorAttrClass, kAttributeUIDInterfaceID)));
  ASSERT_TRUE(fill);
  // A UID means something only in its own database, so the fill's UID is looked up in the target
  // document and compared by class, not by its number.
  EXPECT_EQ(odb->GetClass(fill->GetUIDValue()), db->GetClass(red));
  EXPECT_EQ(PageModel::Find(odb, target)->attributes.fillArgb, 0xFFFF0000u);
}

TEST_F(EyeDropperSuitesTest, TextPicksUpRunsAndStylesAndAppliesThemToTheHitOrTheDrag) {
  const UID blue = attrtest::AddSwatch(db, u"Blue", 0, 0, 1);
  const UID strong = styles::NewStyle(db, IStyleInfo::kCharacterStyle, NxString(u"Strong"), kInvalidUID, {});
  const UID from = PageModel::AddTextFrame(db, spread, NxRect(0, 100, 200, 140), NxMatrix(), {}, {u"Source text"});
  const UID to = PageModel::AddTextFrame(db, spread, NxRect(0, 200, 200, 240), NxMatrix(), {}, {u"Target text here"});
  const UID fromModel = PageModel::Find(db, from)->textModel, toModel = PageModel::Find(db, to)->textModel;
  // Start 0 and end 6 span the word "Source". The second call adds a paragraph alignment over the
  // same characters, so the pick-up has both kinds of attribute and a style to find.
  ASSERT_EQ(ApplyAttributesToText(UIDRef(db, fromModel), 0, 6, false,
                                  attrtest::MakeList({NewUIDAttribute(kTextColorAttrClass, blue), NewRealAttribute(kPointSizeAttrClass, 20.0)}),
                                  strong),
            kSuccess);
  ASSERT_EQ(ApplyAttributesToText(UIDRef(db, fromModel), 0, 6, true, attrtest::MakeList({NewIntAttribute(kParaAlignmentAttrClass, 2)}),
                                  kInvalidUID),
            kSuccess);

  struct Case {
    const char* what;
    bool styleIncluded;
    bool paragraphOn;
  };
  for (const Case& c : {Case{"everything", true, true}, Case{"no styles, no paragraph", false, false}}) {
    SCOPED_TRACE(c.what);
    // Leaving out styles does not switch the character filter off: the colour and the point size
    // are expected in both cases, and only the style differs.
    Filter(kEyeCharAttrFilterInterfaceID)->SetStyleIncluded(c.styleIncluded);
    Filter(kEyeParaAttrFilterInterfaceID)->SetEnabled(c.paragraphOn);
    PickUpFrom(TextHit(db, from, 1, 2).get());
    INxUnknown* loaded = nullptr;
    ASSERT_TRUE(store->GetInterface(kLoadedStyleTag, &loaded, 1));
    InterfacePtr<IUIDListData> styles(loaded, kUIDListDataInterfaceID);
    // The character style's entry stays in the list when styles are left out, holding kInvalidUID.
    EXPECT_EQ(styles->GetList()->At(0), c.styleIncluded ? strong : kInvalidUID);

    const UID target = PageModel::AddTextFrame(db, spread, NxRect(0, 300, 200, 340), NxMatrix(), {}, {u"Fresh words"});
    const UID model = PageModel::Find(db, target)->textModel;
    // The hit covers 0 to 5, the word "Fresh". Character 2 lies inside it and must turn blue;
    // character 7, in "words", lies outside and must stay black.
    IEyeDropperSuite* suite = Suite(TextHit(db, target, 0, 5).get());
    ASSERT_EQ(suite->ApplyAttributes(store.get(), kFalse, NxPoint(), nullptr, nullptr), kSuccess);
    AttributeRun run, para;
    ASSERT_TRUE(pageattr::RunAt(db, model, 2, false, run));
    ASSERT_TRUE(pageattr::RunAt(db, model, 2, true, para));
    EXPECT_EQ(run.style == strong, c.styleIncluded);
    EXPECT_EQ(run.attributes.CountBosses(), 2);
    EXPECT_EQ(para.attributes.CountBosses(), c.paragraphOn ? 1 : 0);
    EXPECT_EQ(PageModel::Find(db, model)->charArgb[2], 0xFF0000FFu);
    EXPECT_EQ(PageModel::Find(db, model)->charArgb[7], 0xFF000000u);
  }

  // A drag from the hit on to further characters applies to all of them.
  IEyeDropperSuite* suite = Suite(TextHit(db, to, 0, 1).get());
  // The store still holds the pick-up of the last pass: blue and the point size, with no style and
  // no paragraph attribute.
  ASSERT_TRUE(suite->CanBeginApply());
  ASSERT_TRUE(suite->BeginApply(nullptr, store.get(), nullptr, nullptr));
  EXPECT_TRUE(suite->IsApplyTracking());
  InterfacePtr<ITextModel> text(static_cast<ITextModel*>(db->Instantiate(toModel, kTextModelInterfaceID)));
  // Character 9 of the first line (every character kCharWidth wide).
  const NxPoint over = PageModel::InnerToPasteboard(db, to).Transform(NxPoint(9.5 * kCharWidth, 207));
  // Checks the point before it is used, so that wrong geometry is not taken for a wrong drag. 9.5
  // widths is the middle of the character with index 9.
  ASSERT_EQ(text->GetIndexAtPoint(over), 9);
  suite->ContinueApply(over, kTrue, store.get());
  EXPECT_TRUE(suite->EndApply(nullptr, store.get()));
  EXPECT_FALSE(suite->IsApplyTracking());
  // The hit alone was 0 to 1. After the drag, character 9 under the pointer is included and
  // character 10 is not.
  for (int32 i : {0, 5, 9}) EXPECT_EQ(PageModel::Find(db, toModel)->charArgb[static_cast<std::size_t>(i)], 0xFF0000FFu) << i;
  EXPECT_EQ(PageModel::Find(db, toModel)->charArgb[10], 0xFF000000u);

  CursorSpec spec;
  EXPECT_TRUE(suite->GetCursor(spec, kFalse, &kTextTargetClass));
  EXPECT_EQ(spec.cursorID, kEyeDropperTextCursorID);
  EXPECT_FALSE(suite->GetCursor(spec, kFalse, &kLayoutTargetClass));
}

TEST_F(EyeDropperSuitesTest, NothingToTakeOrGiveAtAnItemWithoutAttributes) {
  const UID group = PageModel::AddGroup(db, spread);
  IEyeDropperSuite* suite = Suite(ItemHit(db, group).get());
  ASSERT_TRUE(suite);
  EXPECT_FALSE(suite->CanPickupAttributes(kFalse, NxPoint()));
  // Asking and acting must agree: a caller that skips the Can call still gets an error from the
  // group.
  EXPECT_NE(suite->PickupAttributes(store.get(), kFalse, NxPoint(), nullptr, nullptr), kSuccess);
  // Fills the store with attributes that a frame would take, so the refusals that follow come from
  // the group and not from an empty store.
  PickUpFrom(ItemHit(db, a).get());
  EXPECT_FALSE(suite->CanApplyAttributes(store.get(), kFalse, NxPoint()));
  EXPECT_NE(suite->ApplyAttributes(store.get(), kFalse, NxPoint(), nullptr, nullptr), kSuccess);
  // An empty store gives nothing to apply.
  store->Clear();
  EXPECT_FALSE(Suite(ItemHit(db, b).get())->CanApplyAttributes(store.get(), kFalse, NxPoint()));
}

}  // namespace

namespace {

TEST_F(EyeDropperSuitesTest, ACellCarriesItsTablesStrokeAndFillWhileTheTableFilterIsOn) {
  const UID blue = attrtest::AddSwatch(db, u"Blue", 0, 0, 1);
  // Returns the UID of the table, not of the frame around it. The table has one row of two cells,
  // and tops of 100 and 200 with a height of 80 keep the two frames apart.
  auto tableIn = [&](NxReal top) {
    const UID frame = PageModel::AddTextFrame(db, spread, NxRect(0, top, 200, top + 80), NxMatrix(), {}, {u"T"});
    return PageModel::AddTable(db, frame, {40, 40}, {20}, {{u"a", u"b"}});
  };
  const UID from = tableIn(100), to = tableIn(200);
  ASSERT_EQ(ApplyAttributesToItems(UIDList(UIDRef(db, from)),
                                   attrtest::MakeList({NewUIDAttribute(kStrokeColorAttrClass, blue),
                                                       NewRealAttribute(kStrokeWeightAttrClass, 2.0),
                                                       NewUIDAttribute(kFillColorAttrClass, red)})),
            kSuccess);
  // The hit names a single cell, yet the stroke and fill checked below belong to the whole table.
  auto cellHit = [&](UID table) {
    InterfacePtr<IHitTarget> hit = ItemHit(db, table);
    InterfacePtr<ITableCellTarget>(hit, kTableCellTargetInterfaceID)->SetTableCell(UIDRef(db, table), GridArea{0, 0, 1, 1});
    return hit;
  };
  // Kept in a variable because the carrier is read from this same hit after the pick-up.
  InterfacePtr<IHitTarget> fromHit = cellHit(from);
  IEyeDropperSuite* pick = Suite(fromHit.get());
  ASSERT_TRUE(pick);
  Filter(kEyeTableAttrFilterInterfaceID)->SetEnabled(false);
  EXPECT_FALSE(pick->CanPickupAttributes(kFalse, NxPoint()));
  EXPECT_NE(pick->PickupAttributes(store.get(), kFalse, NxPoint(), nullptr, nullptr), kSuccess);
  Filter(kEyeTableAttrFilterInterfaceID)->SetEnabled(true);
  PickUpFrom(fromHit.get());
  // The carrier of the hit holds the sides.
  InterfacePtr<IEyeDropperTableAttributes> carrier(fromHit, kEyeDropperTableAttributesInterfaceID);
  // One side is enough to look at, since the table has a single stroke for all four. Its
  // thirdValue holds the weight set above, 2.0.
  EXPECT_EQ(carrier->GetStrokeC().color, blue);
  EXPECT_EQ(carrier->GetStrokeC().thirdValue, 2.0);

  IEyeDropperSuite* apply = Suite(cellHit(to).get());
  ASSERT_TRUE(apply->CanApplyAttributes(store.get(), kFalse, NxPoint()));
  ASSERT_EQ(apply->ApplyAttributes(store.get(), kFalse, NxPoint(), nullptr, nullptr), kSuccess);
  const GraphicAttributes& taken = PageModel::Find(db, to)->attributes;
  EXPECT_EQ(taken.strokeArgb, 0xFF0000FFu);
  EXPECT_EQ(taken.strokeWeight, 2.0);
  EXPECT_EQ(taken.fillArgb, 0xFFFF0000u);
}

}  // namespace
