/*
 * Checks the page hit test end to end against one document opened in a running test host. The
 * fixture writes a small image, opens the JSON page that places it and keeps the front view; a
 * helper then asks for the target under a point. One table of points is walked twice, first for
 * what a target records and then for the reference counts it leaves behind. Other tests change one
 * condition at a time, such as the current spread, the zoom, the front document or an item's
 * geometry. The rest go to neighbouring parts directly: the view's own hit test, the selection
 * made from a target, the non-marking context and the eyedropper store.
 */
#include "plugin/HitTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include <unistd.h>
#include <limits>
#include <memory>
#include <optional>

#include "eyedropper/EyeDropperIDs.h"
#include "eyedropper/IEyeDropperState.h"
#include "host/app/page/LayoutView.h"
#include "host/app/page/PageModel.h"
#include "host/app/testing/TestHost.h"
#include "host/sdk/HostClassIDs.h"
#include "host/sdk/PersistUtils.h"
#include "host/app/page/ISelectionHitTarget.h"
#include "host/sdk/page/IConcreteSuiteList.h"
#include "host/sdk/page/IGraphicsPort.h"
#include "host/sdk/page/IHitTarget.h"
#include "host/sdk/page/ILayoutHitTest.h"
#include "host/sdk/page/ISelectionUtils.h"
#include "host/sdk/page/IToolBoxUtils.h"
#include "plugin/NonMarkingZebGraphicsContext.h"
#include "host/sdk/runtime/Boss.h"
#include "host/sdk/runtime/DataBase.h"
#include "tools/image/ImageFile.h"

namespace {

// One spread with an item of each kind, and a second spread below it.
//   A  painted frame          (20, 20)-(120, 120), red fill
//   B  stroked, unfilled      (150, 20)-(250, 120), 4 pt stroke
//   C  placed image           (300, 20)-(400, 120)
//   L  locked, painted        (450, 20)-(550, 120)
//   T  text frame             (20, 200)-(220, 300): "Hi" / "Second l<inline>ine" and a
//      table of 2 x 2 cells of 50 x 20 (padding 4) at (20, 228): "A1", "", "", "B2"
//   U  text frame             (300, 200)-(400, 220): "Tab" and a one-cell table
//      "X" (60 x 30) that hangs out of the frame, (300, 214)-(368, 252)
//   G  group of one frame     (20, 400)-(120, 500)
//   D  on spread 2 at (0, 1000): frame (20, 20)-(120, 120)
constexpr char kDocument[] = R"({
  "name": "Kinds",
  "spreads": [
    {"pages": [[0, 0, 600, 800]], "items": [
      {"type": "frame", "bounds": [20, 20, 120, 120], "fill": "#FF0000"},
      {"type": "frame", "bounds": [150, 20, 250, 120], "stroke": "#0000FF", "strokeWeight": 4},
      {"type": "frame", "bounds": [300, 20, 400, 120], "image": "picture.png"},
      {"type": "frame", "bounds": [450, 20, 550, 120], "fill": "#00FF00", "locked": true},
      {"type": "text", "bounds": [20, 200, 220, 300], "lines": ["Hi", "Second line"],
       "inline": [{"line": 1, "column": 8, "width": 10, "height": 20, "fill": "#FFFF00"}],
       "tables": [{"columns": [50, 50], "rows": [20, 20], "cells": [["A1", ""], ["", "B2"]]}]},
      {"type": "text", "bounds": [300, 200, 400, 220], "lines": ["Tab"],
       "tables": [{"columns": [60], "rows": [30], "cells": [["X"]]}]},
      {"type": "group", "items": [{"type": "frame", "bounds": [20, 400, 120, 500], "fill": "#000000"}]}
    ]},
    {"origin": [0, 1000], "pages": [[0, 0, 600, 800]], "items": [
      {"type": "frame", "bounds": [20, 20, 120, 120], "fill": "#FF00FF"}
    ]}
  ]
})";

class HitTestFixture : public ::testing::Test {
 protected:
  // A failed ASSERT here returns from SetUp, and the test body is then skipped, so tests may use
  // document, db and view without checking them again.
  void SetUp() override {
    ASSERT_TRUE(host.IsRunning()) << host.ErrorText();
    dir = std::filesystem::path(::testing::TempDir()) / ("hit_test_document-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::string error;
    // 48 bytes are 4 x 4 pixels of 3 channels, all of value 200. The file has to exist before the
    // document is opened, because the JSON names it without a folder and dir is handed over with
    // it.
    ASSERT_TRUE(WriteRgbPng((dir / "picture.png").string(), 4, 4, std::vector<uint8>(48, 200), error)) << error;
    std::vector<std::string> errors;
    document = host.OpenDocumentFromJson(kDocument, errors, dir.string());
    ASSERT_TRUE(document) << ::testing::PrintToString(errors);
    // A plain pointer that holds no reference; it comes from document and is used only while
    // document is held.
    db = GetDataBase(document.get());
    view = host.FrontView();
    ASSERT_TRUE(view);
  }

  // Each test runs in its own process; the folder is the process's own.
  void TearDown() override {
    // With an error_code, remove_all reports a failure instead of throwing, so a folder that is
    // left over or was never made does not fail a test.
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
  }


  // Owns the reference that QueryHitTarget returns; when a Hit goes out of scope, the target is
  // released.
  struct Hit {
    InterfacePtr<INxUnknown> target;
    ClassID hitClass;
  };
  // start is what hitClass holds before the call. The default is none of the hit classes, so a
  // class that was never written shows up in a comparison.
  Hit At(NxPoint point, bool pickup, ClassID start = ClassID{0xDEAD}) {
    Hit hit{InterfacePtr<INxUnknown>(), start};
    hit.target.reset(QueryHitTarget(view.get(), point, pickup, hit.hitClass));
    return hit;
  }

  // Declared first and therefore destroyed last: view and document give up their references while
  // the host still exists.
  TestHost host;
  std::filesystem::path dir;
  InterfacePtr<IDocument> document;
  IDataBase* db = nullptr;
  InterfacePtr<IControlView> view;
};

// One point and the answer expected for it. When hits is false only point and pickup matter, since
// the remaining fields are not read for a miss.
struct HitCase {
  const char* what;
  NxPoint point;
  bool pickup;
  bool hits;
  uint32 kind;
  ClassID hitClass;
  PageObjectKind item;           // what the target names
  int32 rangeStart;              // -1: no text range
  std::optional<GridArea> cell;  // the cell recorded on the target
};

// The area of a single cell, with exclusive ends: Cell(1, 1) is {1, 1, 2, 2}.
constexpr GridArea Cell(int32 row, int32 col) { return {row, col, row + 1, col + 1}; }

// Story of T: "Hi\r" 0-2, "Second l" 3-10, the inline's anchor 11, "ine\r" 12-15,
// the table's anchor 16, "A1\r" 17-19, "B2\r" 20-22, closing 23.
const HitCase kCases[] = {
    {"text line", {27, 205}, true, true, 5, kTextTargetClass, PageObjectKind::kTextFrame, 1, {}},
    {"text line, apply", {27, 205}, false, true, 5, kTextTargetClass, PageObjectKind::kTextFrame, 1, {}},
    {"painted frame", {50, 50}, true, true, 1, kLayoutTargetClass, PageObjectKind::kGraphicFrame, -1, {}},
    {"frame's stroke", {150, 70}, true, true, 1, kLayoutTargetClass, PageObjectKind::kGraphicFrame, -1, {}},
    {"inside an unfilled frame", {200, 70}, true, true, 2, kLayoutTargetClass, PageObjectKind::kGraphicFrame, -1, {}},
    {"frame with an image", {350, 70}, true, true, 4, kLayoutTargetClass, PageObjectKind::kGraphicFrame, -1, {}},
    {"frame with an image, apply", {350, 70}, false, true, 4, kLayoutTargetClass, PageObjectKind::kGraphicFrame, -1, {}},
    {"inline graphic", {72, 210}, true, true, 3, kTextTargetClass, PageObjectKind::kTextFrame, 11, {}},
    {"text frame off its text", {200, 290}, true, true, 2, kLayoutTargetClass, PageObjectKind::kTextFrame, -1, {}},
    {"cell with text, on it", {28, 238}, true, true, 3, kTextTargetClass, PageObjectKind::kTextFrame, 17, Cell(0, 0)},
    {"cell with text, off it", {45, 250}, true, true, 6, kTableTargetClass, PageObjectKind::kTextFrame, -1, Cell(0, 0)},
    {"cell without text", {100, 240}, false, true, 6, kTableTargetClass, PageObjectKind::kTextFrame, -1, Cell(0, 1)},
    {"second row's text", {76, 258}, true, true, 3, kTextTargetClass, PageObjectKind::kTextFrame, 20, Cell(1, 1)},
    {"bare table frame (padding)", {22, 230}, true, false, 0, {}, {}, -1, {}},
    {"table hanging out of its text frame", {340, 240}, true, true, 6, kTableTargetClass, PageObjectKind::kTextFrame, -1, Cell(0, 0)},
    // U's story: "Tab\r" 0-3, the table's anchor 4, "X\r" 5-6, closing 7.
    {"text of the hanging table", {306, 225}, false, true, 3, kTextTargetClass, PageObjectKind::kTextFrame, 5, Cell(0, 0)},
    {"grouped frame", {50, 450}, true, true, 1, kLayoutTargetClass, PageObjectKind::kGraphicFrame, -1, {}},
    {"locked frame, pick-up", {500, 70}, true, true, 1, kLayoutTargetClass, PageObjectKind::kGraphicFrame, -1, {}},
    {"locked frame, apply", {500, 70}, false, false, 0, {}, {}, -1, {}},
    {"other spread, pick-up", {50, 1050}, true, true, 1, kLayoutTargetClass, PageObjectKind::kGraphicFrame, -1, {}},
    {"other spread, apply", {50, 1050}, false, false, 0, {}, {}, -1, {}},
    {"empty page", {500, 600}, true, false, 0, {}, {}, -1, {}},
};

// Table T starts at (20, 228) and its padding of 4 puts the first cell at (24, 232)-(74, 252). So
// (100, 240) falls into row 0, column 1, and (76, 258) into row 1, column 1, while (22, 230) is
// still in the padding and hits nothing. Table U's cell is (304, 218)-(364, 248), which is why
// (340, 240) finds it although the text frame ends at 220.
TEST_F(HitTestFixture, EachKindOfItemPickUpAndApply) {
  // A nil answer hands back the class of the last hit that classified.
  ClassID lastClass = kInvalidClass;
  // The order of the table matters, because a miss is expected to hand back the class of the hit
  // before it. The padding case follows a text hit and so expects the text class; moving a row can
  // change what the next miss must return.
  for (const HitCase& c : kCases) {
    SCOPED_TRACE(c.what);
    Hit hit = At(c.point, c.pickup);
    // Ends the whole test on a mismatch, because the checks below use the target without testing
    // it for nil.
    ASSERT_EQ(static_cast<bool>(hit.target), c.hits);
    if (!c.hits) {
      EXPECT_EQ(hit.hitClass, lastClass);
      continue;
    }
    lastClass = c.hitClass;
    EXPECT_EQ(hit.hitClass, c.hitClass);
    EXPECT_EQ(GetClass(hit.target.get()), kHitTargetClass);
    InterfacePtr<IEyeDropperState> state(hit.target.get(), kEyeDropperStateInterfaceID);
    ASSERT_TRUE(state);
    EXPECT_EQ(state->GetState(), c.kind);
    InterfacePtr<IHitTarget> target(hit.target.get(), kHitTargetInterfaceID);
    const PageObject* item = PageModel::Find(db, target->GetItem().GetUID());
    ASSERT_TRUE(item);
    EXPECT_EQ(target->GetItem().GetDataBase(), db);
    EXPECT_EQ(item->kind, c.item);
    // The range interface is expected on page item and table hits too; there it names no item,
    // which is how the absence of a text range is told.
    InterfacePtr<IHitTargetItem> range(hit.target.get(), kHitTargetItemInterfaceID);
    if (c.rangeStart < 0) {
      EXPECT_FALSE(range->GetItem().IsValid());
    } else {
      // The range names the frame's text model, not the frame, and covers one character. At (27,
      // 205) it is 1 to 2, the "i" of "Hi"; on the inline graphic it is 11 to 12, the anchor.
      EXPECT_EQ(range->GetItem(), UIDRef(db, item->textModel));
      EXPECT_EQ(range->GetStart(), c.rangeStart);
      EXPECT_EQ(range->GetEnd(), c.rangeStart + 1);
    }
    InterfacePtr<ITableCellTarget> cell(hit.target.get(), kTableCellTargetInterfaceID);
    // Checked in both directions: a hit outside a table must leave the table unset. Text in a cell
    // records both, so (28, 238) has the range from 17 and cell (0, 0).
    EXPECT_EQ(cell->GetTable().IsValid(), c.cell.has_value());
    if (c.cell) {
      EXPECT_EQ(cell->GetCells(), *c.cell);
      const PageObject* table = PageModel::Find(db, cell->GetTable().GetUID());
      ASSERT_TRUE(table);
      EXPECT_EQ(table->kind, PageObjectKind::kTable);
    }
  }
}

// Spread 2 starts at y 1000, so its frame covers (20, 1020)-(120, 1120) on the pasteboard and
// contains (50, 1050). Once that spread is current, apply finds this frame and no longer the one
// at (50, 50), while pick-up still reaches across spreads.
TEST_F(HitTestFixture, ApplyFindsItemsOnTheCurrentSpreadOnly) {
  const std::vector<UID> spreads = PageModel::Spreads(db);
  ASSERT_EQ(spreads.size(), 2u);
  ASSERT_TRUE(LayoutView::SetCurrentSpread(view.get(), spreads[1]));
  EXPECT_TRUE(At({50, 1050}, false).target);
  EXPECT_FALSE(At({50, 50}, false).target);
  EXPECT_TRUE(At({50, 50}, true).target);
}

TEST_F(HitTestFixture, ReferencesAreBalancedAfterEveryAnswer) {
  const PageObject* frame = nullptr;
  // Each match overwrites the one before, so frame ends as the last text frame in the order
  // returned, and the model count below is watched for that frame's story only.
  for (UID uid : PageModel::PaintOrder(db, PageModel::Spreads(db)[0]))
    if (const PageObject* o = PageModel::Find(db, uid); o->kind == PageObjectKind::kTextFrame) frame = o;
  ASSERT_TRUE(frame);
  Boss* model = static_cast<DataBase*>(db)->Find(frame->textModel);
  ASSERT_TRUE(model);
  // The three baselines are taken before the first hit; each case has to return to them, so a leak
  // shows at the case that caused it and not at the end.
  const int32 modelRefs = model->GetRefCount();
  const int32 viewRefs = Boss::FromObject(view.get())->GetRefCount();
  const std::size_t live = Boss::LiveCount();
  for (const HitCase& c : kCases) {
    SCOPED_TRACE(c.what);
    {
      Hit hit = At(c.point, c.pickup);
      // After a miss there is no target and range stays nil. After a text hit the model reference
      // is given back explicitly, and then range and hit release the target at the closing brace,
      // before the counts are read.
      InterfacePtr<IHitTargetItem> range(hit.target.get(), kHitTargetItemInterfaceID);
      if (range) range->ReleaseItem(kFalse);
    }
    EXPECT_EQ(model->GetRefCount(), modelRefs);
    EXPECT_EQ(Boss::FromObject(view.get())->GetRefCount(), viewRefs);
    EXPECT_EQ(Boss::LiveCount(), live);
  }
}

// Counts the model's references while the target still holds the range, then expects ReleaseItem
// to drop exactly one and to leave the range naming nothing.
TEST_F(HitTestFixture, TextTargetHoldsItsTextModelUntilReleased) {
  Hit hit = At({27, 205}, true);
  InterfacePtr<IHitTargetItem> range(hit.target.get(), kHitTargetItemInterfaceID);
  ASSERT_TRUE(range && range->GetItem().IsValid());
  Boss* model = static_cast<DataBase*>(db)->Find(range->GetItem().GetUID());
  const int32 held = model->GetRefCount();
  range->ReleaseItem(kTrue);
  EXPECT_EQ(model->GetRefCount(), held - 1);
  EXPECT_FALSE(range->GetItem().IsValid());
}

TEST_F(HitTestFixture, FrontViewIsUsedWithoutAView) {
  ClassID hitClass = kInvalidClass;
  InterfacePtr<INxUnknown> target(QueryHitTarget(nullptr, {27, 205}, true, hitClass));
  EXPECT_TRUE(target);
  EXPECT_EQ(hitClass, kTextTargetClass);
}

TEST_F(HitTestFixture, WithoutAnyViewNothingIsHitAndTheClassIsUntouched) {
  // Makes a successful text hit first, so there is a remembered class. Without any view that class
  // must not be handed back either, which the unchanged start value below proves.
  At({27, 205}, true);
  LayoutView::Close(view.get());
  ClassID hitClass{0xDEAD};
  EXPECT_EQ(QueryHitTarget(nullptr, {27, 205}, true, hitClass), nullptr);
  EXPECT_EQ(hitClass, ClassID{0xDEAD});
}

// Comparisons with NaN are false, so a bounds check that only rejects what lies outside would let
// such a point through. NaN is tried in each coordinate, infinity in one and in both, for pick-up
// and apply alike.
TEST_F(HitTestFixture, NonFinitePointsHitNothing) {
  At({50, 50}, true);  // a page item, for the class handed back
  const NxReal nan = std::numeric_limits<NxReal>::quiet_NaN();
  const NxReal inf = std::numeric_limits<NxReal>::infinity();
  for (NxPoint p : {NxPoint{nan, 50}, NxPoint{50, nan}, NxPoint{inf, 50}, NxPoint{-inf, -inf}}) {
    for (bool pickup : {true, false}) {
      Hit hit = At(p, pickup);
      EXPECT_FALSE(hit.target);
      EXPECT_EQ(hit.hitClass, kLayoutTargetClass);
    }
  }
}

TEST_F(HitTestFixture, TheTablePassAsksTheFrontView) {
  // While another document is in front, the table pass asks that document's
  // view: a cell of this view's table is not found, and the text frame that
  // holds it answers as a page item.
  std::vector<std::string> errors;
  InterfacePtr<IDocument> other = host.OpenDocumentFromJson(R"({"spreads": [{"pages": [[0, 0, 600, 800]]}]})", errors);
  ASSERT_TRUE(other) << ::testing::PrintToString(errors);
  // At still passes this fixture's view, which is now behind the new document. The cell at (100,
  // 240) would otherwise be a table hit.
  Hit behind = At({100, 240}, true);
  ASSERT_TRUE(behind.target);
  EXPECT_EQ(behind.hitClass, kLayoutTargetClass);
  InterfacePtr<IEyeDropperState> state(behind.target.get(), kEyeDropperStateInterfaceID);
  EXPECT_EQ(state->GetState(), 2u);
  behind.target.reset();

  // With the other document closed, this view is in front again and the same point answers with
  // the cell.
  ASSERT_TRUE(host.CloseDocument(other.get()));
  Hit inFront = At({100, 240}, true);
  ASSERT_TRUE(inFront.target);
  EXPECT_EQ(inFront.hitClass, kTableTargetClass);
}

TEST_F(HitTestFixture, PaintIsTestedAroundThePointInViewCoordinates) {
  // 1.5 pt inside the stroke's inner edge (152): the 4 x 4 square around the
  // point reaches the stroke at 100 % and no longer at 400 %.
  const NxPoint nearStroke{153.5, 70};
  for (auto [scale, kind] : {std::pair{1.0, 1u}, std::pair{4.0, 2u}}) {
    SCOPED_TRACE(scale);
    LayoutView::SetScale(view.get(), scale);
    // The scroll moves content and view coordinates apart, so a test made at the unconverted point
    // would look at the wrong place.
    LayoutView::SetScroll(view.get(), {100, 10});
    Hit hit = At(nearStroke, true);
    InterfacePtr<IEyeDropperState> state(hit.target.get(), kEyeDropperStateInterfaceID);
    ASSERT_TRUE(state);
    EXPECT_EQ(state->GetState(), kind);
  }
}

// Content goes to the view as (p - scroll) * scale: (10, 20) becomes (0, 0), and back again (2, 4)
// becomes (2 / 2 + 10, 4 / 2 + 20) = (11, 22). The resolution of 144 is 72 times the scale of 2.
TEST_F(HitTestFixture, NonMarkingContextMarksNothingAndPutsThePortBack) {
  LayoutView::SetScale(view.get(), 2.0);
  LayoutView::SetScroll(view.get(), {10, 20});
  const std::size_t live = Boss::LiveCount();
  {
    NonMarkingZebGraphicsContext context(view.get());
    IGraphicsPort* port = context.GetGraphicsPort();
    ASSERT_TRUE(port);
    EXPECT_FALSE(context.IsMarking());
    EXPECT_EQ(context.GetView(), view.get());
    EXPECT_EQ(context.GetClip(), nullptr);
    EXPECT_EQ(context.GetContentToViewMatrix().Transform({10, 20}), NxPoint(0, 0));
    EXPECT_EQ(context.GetViewToContentMatrix().Transform({2, 4}), NxPoint(11, 22));
    EXPECT_EQ(context.GetResolution(), 144.0);
    EXPECT_EQ(Boss::LiveCount(), live + 1);  // its view port
    port->SetTransform({1, 0, 0, 1, 5, 5});
    EXPECT_EQ(port->GetTransform().tx, 5.0);
  }
  // The view port is gone together with the context, even though its transform was changed in
  // between.
  EXPECT_EQ(Boss::LiveCount(), live);
}

// Text inside a cell has to act as text, although its target also records the cell; only a cell
// hit off its text acts as a table.
TEST_F(HitTestFixture, SelectionOfATargetActsOnTheHitsKind) {
  struct Case {
    const char* what;
    NxPoint point;
    ClassID concrete;
  };
  const Case cases[] = {
      {"text line", {27, 205}, kTextTargetClass},
      {"text in a cell", {28, 238}, kTextTargetClass},
      {"cell without text", {100, 240}, kTableTargetClass},
      {"page item", {50, 50}, kLayoutTargetClass},
  };
  InterfacePtr<ISelectionUtils> utils(host.QueryUtils<ISelectionUtils>(kSelectionUtilsInterfaceID));
  ASSERT_TRUE(utils);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Hit hit = At(c.point, true);
    InterfacePtr<INxUnknown> selection(utils->QuerySelectionOf(hit.target.get()));
    ASSERT_TRUE(selection);
    EXPECT_EQ(GetClass(selection.get()), kAbstractSelectionSuiteClass);
    InterfacePtr<IConcreteSuiteList> list(selection.get(), kConcreteSuiteListInterfaceID);
    ASSERT_TRUE(list);
    // The caller owns the returned list, hence the unique_ptr.
    std::unique_ptr<IConcreteSuiteList::SuiteList> suites(list->GetConcreteSuites(kSelectionHitTargetInterfaceID));
    ASSERT_EQ(suites->size(), 1u);
    EXPECT_EQ(GetClass((*suites)[0]), c.concrete);
    // The suite must carry the very target it was made from, so the pointers are compared. The
    // cast relies on the list having been asked for this same interface.
    EXPECT_EQ(static_cast<ISelectionHitTarget*>((*suites)[0])->GetHitTarget(), hit.target.get());
    // An interface that no suite offers gives an empty list, not nil.
    std::unique_ptr<IConcreteSuiteList::SuiteList> none(list->GetConcreteSuites(kTextModelInterfaceID));
    EXPECT_TRUE(none->empty());
  }
  EXPECT_EQ(utils->QuerySelectionOf(nullptr), nullptr);
}

// Two queries must return the same object; a store made anew for each call would lose what was
// picked up between them.
TEST_F(HitTestFixture, EyeDropperStoreIsTheToolsOwn) {
  InterfacePtr<IGenericAttributes> store(QueryEyeDropperToolAttributes());
  ASSERT_TRUE(store);
  InterfacePtr<IGenericAttributes> again(QueryEyeDropperToolAttributes());
  EXPECT_EQ(store.get(), again.get());
  InterfacePtr<IToolBoxUtils> toolBox(host.QueryUtils<IToolBoxUtils>(kToolBoxUtilsInterfaceID));
  InterfacePtr<INxUnknown> tool(toolBox->QueryTool(kEyeDropperToolClass));
  EXPECT_EQ(GetClass(tool.get()), kEyeDropperToolClass);
  EXPECT_EQ(toolBox->QueryTool(ClassID{0x7FFFFFF0}), nullptr);
}

// Asks the view directly, one filter at a time. An item has to pass the filter and also offer the
// required interface; otherwise the search goes on below it. At (100, 240) the same filter thus
// gives the table, or the text frame under it when a text frame's interface is required.
TEST_F(HitTestFixture, ViewHitTestFallsThroughToWhatTheFilterAndInterfaceAllow) {
  struct Case {
    const char* what;
    NxPoint point;
    ClassID filter;
    NxIID required;
    // Decides about groups: at (50, 450), 2 answers with the frame inside the group and 0 with the
    // group as a whole.
    int32 flags;
    std::optional<PageObjectKind> found;
  };
  const Case cases[] = {
      {"a table above its frame", {100, 240}, kHitFilterPickup3Class, kHitItemInterfaceID, 2, PageObjectKind::kTable},
      {"below the table, the first with the interface", {100, 240}, kHitFilterPickup3Class, kTextFrameInterfaceID, 2,
       PageObjectKind::kTextFrame},
      {"no frame lets a table through", {100, 240}, kHitFilterPickup2Class, kTableFrameInterfaceID, 2, {}},
      {"text filter off the lines", {100, 240}, kHitFilterPickup1Class, kHitFrameRefInterfaceID, 2, {}},
      {"text filter on a line", {27, 205}, kHitFilterApply1Class, kHitFrameRefInterfaceID, 2, PageObjectKind::kTextFrame},
      {"image filter takes the image, not its frame", {350, 70}, kHitFilterImagePickupClass, kHitItemInterfaceID, 2,
       PageObjectKind::kImage},
      {"graphic filter takes an inline graphic", {72, 210}, kHitFilterGraphicApplyClass, kHitItemInterfaceID, 2,
       PageObjectKind::kInline},
      {"frame filters find an inline graphic's text", {72, 210}, kHitFilterApply2Class, kHitItemInterfaceID, 2,
       PageObjectKind::kTextFrame},
      {"inside a group", {50, 450}, kHitFilterPickup2Class, kHitItemInterfaceID, 2, PageObjectKind::kGraphicFrame},
      {"a group as a whole", {50, 450}, kHitFilterPickup2Class, kHitItemInterfaceID, 0, PageObjectKind::kGroup},
      {"a class that is no filter", {50, 50}, kHitTargetClass, kHitItemInterfaceID, 2, {}},
  };
  InterfacePtr<ILayoutHitTest> hitTest(view.get(), kLayoutHitTestInterfaceID);
  ASSERT_TRUE(hitTest);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    InterfacePtr<INxUnknown> found(hitTest->HitTest(c.point, c.filter, c.required, c.flags));
    ASSERT_EQ(static_cast<bool>(found), c.found.has_value());
    if (c.found) {
      EXPECT_EQ(PageModel::Find(db, GetUID(found.get()))->kind, *c.found);
    }
  }
}

// The view keeps its list of items between tests; a change of what an item
// paints keeps it, a change of where it lies or how wide its stroke is does not.
TEST_F(HitTestFixture, ViewHitTestFollowsEveryChangeOfGeometry) {
  InterfacePtr<ILayoutHitTest> hitTest(view.get(), kLayoutHitTestInterfaceID);
  ASSERT_TRUE(hitTest);
  // Gives the kind of the topmost item the filter lets through, or nothing for a miss, so one
  // comparison covers both whether and what was hit.
  auto kindAt = [&](NxPoint point) -> std::optional<PageObjectKind> {
    InterfacePtr<INxUnknown> found(hitTest->HitTest(point, kHitFilterPickup2Class, kHitItemInterfaceID, 2));
    if (!found) return std::nullopt;
    return PageModel::Find(db, GetUID(found.get()))->kind;
  };
  InterfacePtr<INxUnknown> hitA(hitTest->HitTest({50, 50}, kHitFilterPickup2Class, kHitItemInterfaceID, 2));
  // The changes below go by UID, so the frame is looked up once here, before anything about it is
  // altered.
  const UID frameA = GetUID(hitA.get());
  ASSERT_NE(frameA, kInvalidUID);
  // 10 pt right of frame A, which ends at 120, and short of frame B, whose stroke begins at 148;
  // only a change to A can make this point hit.
  const NxPoint outside{130, 50};
  ASSERT_FALSE(kindAt(outside));

  ASSERT_TRUE(PageModel::SetFill(db, frameA, true, 0xFF0000FF));
  EXPECT_EQ(kindAt({50, 50}), PageObjectKind::kGraphicFrame);
  EXPECT_FALSE(kindAt(outside));

  // Half of 24 lies outside the bounds, so A reaches 132 and covers x = 130.
  ASSERT_TRUE(PageModel::SetStroke(db, frameA, true, 0xFF000000, 24));  // 12 pt out of the bounds
  EXPECT_EQ(kindAt(outside), PageObjectKind::kGraphicFrame);
  // The weight stays 24 and only the stroke is switched off: a stroke that is not drawn must not
  // widen the frame.
  ASSERT_TRUE(PageModel::SetStroke(db, frameA, false, 0xFF000000, 24));
  EXPECT_FALSE(kindAt(outside));

  ASSERT_TRUE(PageModel::ChangeObject(db, frameA, [](PageObject& o) {
    o.bounds.right = 140;
    return true;
  }));
  EXPECT_EQ(kindAt(outside), PageObjectKind::kGraphicFrame);
  ASSERT_TRUE(PageModel::ChangeObject(db, frameA, [](PageObject& o) {
    // Only the matrix changes here. The bounds of (20, 20)-(140, 120) now lie 600 lower, at (20,
    // 620)-(140, 720), so the old point misses and (130, 650) hits.
    o.toParent = NxMatrix{1, 0, 0, 1, 0, 600};
    return true;
  }));
  EXPECT_FALSE(kindAt(outside));
  EXPECT_EQ(kindAt({130, 650}), PageObjectKind::kGraphicFrame);
}

}  // namespace
