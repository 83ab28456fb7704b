// The eyedropper's gestures through the host's input path and the real
// module: a pick-up from one frame and an apply to another as the filters
// allow, Alt re-picks, drags, the defaults of a click on nothing, and the
// command sequence of each gesture.
#include "eyedropper/EyeDropperToolTracker.h"

#include <cmath>

#include <gtest/gtest.h>

#include "eyedropper/EyeDropperIDs.h"
#include "eyedropper/IEyeAttrFilter.h"
#include "host/app/attributes/ApplyAttributesCmd.h"
#include "host/app/attributes/AttributeTesting.h"
#include "host/app/attributes/EyeDropperSuites.h"
#include "host/app/attributes/GraphicAttributeUtils.h"
#include "host/app/attributes/PageAttributes.h"
#include "host/app/page/LayoutView.h"
#include "host/app/page/PageModel.h"
#include "host/app/page/PageObject.h"
#include "host/app/testing/TestHost.h"
#include "host/app/tools/ToolBoxUtils.h"
#include "host/app/tools/UserInput.h"
#include "host/sdk/PersistUtils.h"
#include "host/sdk/attr/AttributeIDs.h"
#include "host/sdk/attr/IActiveSelectionUtils.h"
#include "host/sdk/attr/IAttributeUID.h"
#include "host/sdk/attr/IAttributeValue.h"
#include "host/sdk/WLocaleSetting.h"
#include "host/sdk/tool/IEvent.h"
#include "host/sdk/tool/VirtualKey.h"
#include "host/sdk/tool/ToolIDs.h"

namespace {

// Each point is the middle of its frame, A spanning 100 to 300 and B 400 to 600 across. The third
// lies on the 800 by 800 page but outside both frames, so a press there hits no item.
constexpr NxPoint kFrameA{200, 200};
constexpr NxPoint kFrameB{500, 200};
constexpr NxPoint kNothing{700, 700};

class EyeDropperTrackerTest : public ::testing::Test {
 protected:
  // Makes both frames, gives only A a weight and a tint, activates the eyedropper and clears the
  // host's records last, so that the commands run here don't count among a gesture's sequences.
  void SetUp() override {
    ASSERT_TRUE(host.IsRunning()) << host.ErrorText();
    document = host.OpenDocument();
    ASSERT_TRUE(document);
    db = ::GetDataBase(document.get());
    const UID spread = PageModel::AddSpread(db, NxMatrix(), {NxRect(0, 0, 800, 800)});
    a = PageModel::AddGraphicFrame(db, spread, NxRect(100, 100, 300, 300), NxMatrix(), {});
    b = PageModel::AddGraphicFrame(db, spread, NxRect(400, 100, 600, 300), NxMatrix(), {});
    ASSERT_NE(a, kInvalidUID);
    ASSERT_NE(b, kInvalidUID);
    // Filled, so that a press inside hits them.
    ASSERT_TRUE(PageModel::SetFill(db, a, true, 0xFF336699));
    ASSERT_TRUE(PageModel::SetFill(db, b, true, 0xFF996633));
    // Only A gets a stroke weight and a fill tint. B starts with no weight at all, which lets a
    // test tell an apply (B gains 3.0) from a pick-up (B still has none).
    ASSERT_EQ(ApplyAttributesToItems(UIDList(UIDRef(db, a)),
                                     attrtest::MakeList({NewRealAttribute(kStrokeWeightAttrClass, 3.0),
                                                         NewRealAttribute(kFillTintAttrClass, 40.0)})),
              kSuccess);
    view = LayoutView::Open(document.get());
    ASSERT_TRUE(view);
    InterfacePtr<INxUnknown> tool(GetToolBox()->QueryTool(kEyeDropperToolClass));
    InterfacePtr<ITool> asTool(tool, kToolInterfaceID);
    ASSERT_TRUE(asTool && GetToolBox()->SetActiveTool(asTool.get(), kActiveToolTypeClass));
    // The store is an interface of the tool itself, so the tests read and clear the same entries
    // that the gestures fill.
    store = InterfacePtr<IGenericAttributes>(tool, kGenericAttributesInterfaceID);
    ASSERT_TRUE(store);
    host.ClearRecords();
  }

  tagPOINT Window(const NxPoint& at) {
    // Window points are whole pixels, so the transformed point is rounded to the nearest one. A
    // plain cast would cut 149.6 to 149 and could move a point near an edge off its target.
    const NxPoint w = view->PasteboardToWindow(at);
    return tagPOINT{static_cast<LONG>(std::lround(w.x)), static_cast<LONG>(std::lround(w.y))};
  }
  // Press and release fall on one point with no move between them, so the gesture ends without a
  // drag. The move beforehand brings the pointer there, as a user's mouse would.
  void Click(const NxPoint& at, uint32 modifiers = 0) {
    UserInput::Move(view.get(), Window(at), modifiers);
    UserInput::Press(view.get(), Window(at), modifiers);
    UserInput::Release(Window(at), modifiers);
  }
  // A single move with the button down makes the drag. The release comes at the point of that
  // move, so the end point and the last tracked point are the same.
  void Drag(const NxPoint& from, const NxPoint& to, uint32 modifiers = 0) {
    UserInput::Move(view.get(), Window(from), modifiers);
    UserInput::Press(view.get(), Window(from), modifiers);
    UserInput::Move(view.get(), Window(to), modifiers);
    UserInput::Release(Window(to), modifiers);
  }

  // The item's value of the class; NaN when it has none.
  NxReal RealOf(UID item, const ClassID& cls) {
    const AttributeBossList* list = pageattr::GraphicAttributesOf(db, item);
    InterfacePtr<IAttributeValue> v(list ? static_cast<IAttributeValue*>(list->QueryByClassID(cls, kAttributeValueInterfaceID))
                                         : nullptr);
    // NaN equals nothing, itself included, so an EXPECT_EQ on a missing attribute fails instead of
    // passing by chance. A test that expects the attribute to be missing must use isnan.
    return v ? v->GetReal() : std::nan("");
  }
  std::vector<std::u16string> SequenceNames() {
    std::vector<std::u16string> names;
    // Sequences opened inside another have a greater depth and are left out, so a gesture counts
    // once however many the commands within it open.
    for (const SequenceRecord& s : host.Sequences())
      if (s.depth == 0) names.push_back(s.name);
    return names;
  }
  InterfacePtr<IEyeAttrFilter> Filter(const NxIID& iid) { return host.QuerySessionPreferences<IEyeAttrFilter>(iid); }

  // Members are destroyed in reverse order, so the host, declared first, outlives every interface
  // pointer below it. Moving it down would release those pointers after the host is gone.
  TestHost host;
  InterfacePtr<IDocument> document;
  IDataBase* db = nullptr;
  UID a = kInvalidUID;
  UID b = kInvalidUID;
  InterfacePtr<IControlView> view;
  InterfacePtr<IGenericAttributes> store;
};

TEST_F(EyeDropperTrackerTest, FrameBTakesFromFrameAWhatTheFiltersAllow) {
  struct Case {
    bool strokeOn;
    bool fillOn;
  };
  // With stroke on and fill off, for example, B must end with A's weight 3.0 but keep its own tint
  // 100.0. Turning off one filter at a time shows that neither stands in for the other.
  for (const Case c : {Case{true, true}, Case{true, false}, Case{false, true}}) {
    SCOPED_TRACE(::testing::Message() << "stroke " << c.strokeOn << " fill " << c.fillOn);
    Filter(kEyeStrokeAttrFilterInterfaceID)->SetEnabled(c.strokeOn);
    Filter(kEyeFillAttrFilterInterfaceID)->SetEnabled(c.fillOn);
    // B is put back in each round because the round before has changed it. Its 1.0 and 100.0
    // differ from A's 3.0 and 40.0, so each check shows where the value came from.
    ASSERT_EQ(ApplyAttributesToItems(UIDList(UIDRef(db, b)),
                                     attrtest::MakeList({NewRealAttribute(kStrokeWeightAttrClass, 1.0),
                                                         NewRealAttribute(kFillTintAttrClass, 100.0)})),
              kSuccess);
    // The apply of the round before leaves the store loaded, and a click on A would then apply to
    // it instead of picking up.
    store->Clear();
    // Drops the records of the reset above, so that the names compared below come from the two
    // clicks alone.
    host.ClearRecords();
    Click(kFrameA);
    // Two entries are the least that count as a pick-up; the cursor cases of the tool's own test
    // treat a single entry as an empty store.
    EXPECT_GE(store->GetCount(), 2u);
    Click(kFrameB);
    EXPECT_EQ(RealOf(b, kStrokeWeightAttrClass), c.strokeOn ? 3.0 : 1.0);
    EXPECT_EQ(RealOf(b, kFillTintAttrClass), c.fillOn ? 40.0 : 100.0);
    // Picking up must leave the source frame as it was.
    EXPECT_EQ(RealOf(a, kStrokeWeightAttrClass), 3.0);
    // One sequence per gesture, each closed.
    EXPECT_EQ(SequenceNames(), (std::vector<std::u16string>{u"Pickup Attributes", u"Apply Attributes"}));
    // This goes through nested sequences as well, which SequenceNames leaves out.
    for (const SequenceRecord& s : host.Sequences()) EXPECT_TRUE(s.ended);
  }
}

TEST_F(EyeDropperTrackerTest, AltClickPicksUpAgainAndADragRePicksAtTheLastPoint) {
  // Loads the store from B, which has no stroke weight yet. The Alt click below therefore meets a
  // loaded store, the state in which a plain click would apply.
  Click(kFrameB);
  ASSERT_GE(store->GetCount(), 2u);
  // Alt with a loaded store picks up from A instead of applying to it.
  Click(kFrameA, kOptionAltModifier);
  EXPECT_EQ(RealOf(a, kStrokeWeightAttrClass), 3.0);
  Click(kFrameB);
  // B had no weight before, so its 3.0 can only have come from the Alt click on A. It also shows
  // that the store was replaced and not left with B's own attributes.
  EXPECT_EQ(RealOf(b, kStrokeWeightAttrClass), 3.0);

  // A pick-up drag from B (now weight 3) to a fresh weight on A: the store
  // holds what lies under the release.
  ASSERT_EQ(ApplyAttributesToItems(UIDList(UIDRef(db, a)),
                                   attrtest::MakeList({NewRealAttribute(kStrokeWeightAttrClass, 7.0)})),
            kSuccess);
  // The last click was an apply and left the store loaded. Emptied, it makes the drag a pick-up
  // gesture.
  store->Clear();
  // The press picks up B's 3.0 and the move over A picks up again, now 7.0. Had only the press
  // counted, the final check would find 3.0.
  Drag(kFrameB, kFrameA);
  // B is changed after the drag to a value that is neither 3.0 nor 7.0, so what it holds at the
  // end must have come from the store.
  ASSERT_EQ(ApplyAttributesToItems(UIDList(UIDRef(db, b)),
                                   attrtest::MakeList({NewRealAttribute(kStrokeWeightAttrClass, 1.0)})),
            kSuccess);
  Click(kFrameB);
  EXPECT_EQ(RealOf(b, kStrokeWeightAttrClass), 7.0);
}

TEST_F(EyeDropperTrackerTest, AnApplyOnNothingClearsTheStoreSoTheNextClickPicksUp) {
  Click(kFrameA);
  ASSERT_GE(store->GetCount(), 2u);
  // With a loaded store this click is an apply, though it finds nothing to apply to. It is still
  // recorded under that name, and it leaves the store empty.
  Click(kNothing);
  EXPECT_EQ(store->GetCount(), 0u);
  EXPECT_EQ(SequenceNames().back(), u"Apply Attributes");
  Click(kFrameB);
  EXPECT_EQ(SequenceNames().back(), u"Pickup Attributes");
  EXPECT_GE(store->GetCount(), 2u);
  // A second apply would have given B the weight 3.0 picked up from A; that B still has none
  // confirms that the click only picked up.
  EXPECT_TRUE(std::isnan(RealOf(b, kStrokeWeightAttrClass)));
}

TEST_F(EyeDropperTrackerTest, EmptyPickUpClickGivesTheSelectionTheDefaults) {
  struct Case {
    uint32 modifiers;
    bool metric;
    NxReal weight;  // NaN: the stroke part does not run
    NxReal tint;    // NaN: the fill part does not run
  };
  const NxReal none = std::nan("");
  // The host's fill is active at start.
  for (const Case c : {Case{0, false, 1.0, -1.0}, Case{0, true, 0.2834645669291339, -1.0},
                       Case{kShiftModifier, false, none, -1.0}}) {
    SCOPED_TRACE(::testing::Message() << "modifiers " << c.modifiers << " metric " << c.metric);
    // The starting 9.0 and 50.0 match no expected default, so a value that was left alone can be
    // told from one that was reset. Each round needs them set again.
    ASSERT_EQ(ApplyAttributesToItems(UIDList(UIDRef(db, b)),
                                     attrtest::MakeList({NewRealAttribute(kStrokeWeightAttrClass, 9.0),
                                                         NewRealAttribute(kFillTintAttrClass, 50.0)})),
              kSuccess);
    // The first word of the locale, 1 or 0 here, decides which default stroke weight the click
    // gives.
    WLocaleSetting::SetLocale(NxLocaleID{static_cast<uint16>(c.metric ? 1 : 0), 0});
    InterfacePtr<IActiveSelectionUtils> utils(
        static_cast<IActiveSelectionUtils*>(UtilsBoss::QueryUtils(kActiveSelectionUtilsInterfaceID)));
    InterfacePtr<ISelectionManager> selection(utils->QueryActiveSelection());
    ASSERT_TRUE(selection);
    // The defaults go to the selected items and not to what lies under the pointer, so B must be
    // selected even though the click lands elsewhere.
    selection->SelectItems(UIDList(UIDRef(db, b)));
    // The store must be empty for the click to be a pick-up. A loaded one would make it an apply
    // on nothing, which only empties the store.
    store->Clear();
    Click(kNothing, c.modifiers);
    // The locale is set through a static call and not through the fixture, so it is put back
    // before the checks and no later round or test inherits the metric setting.
    WLocaleSetting::SetLocale(NxLocaleID{});
    // NaN can't be compared with EXPECT_EQ, hence the branch. With Shift only the active one of
    // fill and stroke is reset; fill is active, so the weight stays at 9.0 while the tint still
    // changes.
    if (std::isnan(c.weight))
      EXPECT_EQ(RealOf(b, kStrokeWeightAttrClass), 9.0);
    else
      EXPECT_EQ(RealOf(b, kStrokeWeightAttrClass), c.weight);
    EXPECT_EQ(RealOf(b, kFillTintAttrClass), c.tint);
  }
}

TEST_F(EyeDropperTrackerTest, APickUpNothingAtThePointCanTakeEmptiesTheStore) {
  const UID spread = PageModel::Spreads(db).front();
  // The table hangs in a text frame whose own text is empty. Its first cell is 100 wide and 40
  // high from the frame's corner at (100, 600), so the click at (150, 620) falls in the middle of
  // it.
  const UID holder = PageModel::AddTextFrame(db, spread, NxRect(100, 600, 400, 700), NxMatrix(), {}, {u""});
  ASSERT_NE(PageModel::AddTable(db, holder, {100, 100}, {40}, {{u"a", u"b"}}), kInvalidUID);
  // With the table filter off no suite picks up in a cell.
  for (const bool tableOn : {true, false}) {
    SCOPED_TRACE(tableOn);
    Filter(kEyeTableAttrFilterInterfaceID)->SetEnabled(tableOn);
    store->Clear();
    // Loads the store first, so that an empty store after the next click is the work of the failed
    // pick-up and not just the state it began in.
    Click(kFrameA);
    ASSERT_GE(store->GetCount(), 2u);
    // Alt makes this a pick-up although the store is loaded; without it the click would apply A's
    // attributes to the cell.
    Click(NxPoint(150, 620), kOptionAltModifier);
    if (tableOn)
      EXPECT_GE(store->GetCount(), 2u);
    else
      EXPECT_EQ(store->GetCount(), 0u);
    // So the next click picks up again rather than applying an empty pick-up.
    Click(kFrameB);
    // The name shows which way the click on B went. With the filter on, the store still holds a
    // pick-up and B gets an apply; with it off, the store is empty and B is picked up from.
    EXPECT_EQ(SequenceNames().back(), tableOn ? u"Apply Attributes" : u"Pickup Attributes");
  }
}

TEST_F(EyeDropperTrackerTest, AnApplyInAnotherDocumentCarriesTheSwatchAlong) {
  const UID red = attrtest::AddSwatch(db, u"Red", 1, 0, 0);
  ASSERT_EQ(ApplyAttributesToItems(UIDList(UIDRef(db, a)), attrtest::MakeList({NewUIDAttribute(kFillColorAttrClass, red)})),
            kSuccess);
  Click(kFrameA);
  InterfacePtr<IDocument> other = host.OpenDocument("Target");
  IDataBase* odb = ::GetDataBase(other.get());
  const UID ospread = PageModel::AddSpread(odb, NxMatrix(), {NxRect(0, 0, 400, 400)});
  GraphicAttributes filled;
  // The frame is filled for the same reason as the fixture's two: a press inside an unfilled one
  // might not hit it.
  filled.hasFill = true;
  const UID target = PageModel::AddGraphicFrame(odb, ospread, NxRect(0, 0, 100, 100), NxMatrix(), filled);
  InterfacePtr<IControlView> otherView = LayoutView::Open(other.get());
  ASSERT_TRUE(otherView);
  // The fixture's Window and Click work on the first document's view, so the point is converted
  // and the mouse events are sent here by hand with the second view.
  const NxPoint w = otherView->PasteboardToWindow(NxPoint(50, 50));
  const tagPOINT at{static_cast<LONG>(std::lround(w.x)), static_cast<LONG>(std::lround(w.y))};
  UserInput::Move(otherView.get(), at, 0);
  UserInput::Press(otherView.get(), at, 0);
  UserInput::Release(at, 0);
  InterfacePtr<IAttributeUID> fill(static_cast<IAttributeUID*>(
      pageattr::GraphicAttributesOf(odb, target)->QueryByClassID(kFillColorAttrClass, kAttributeUIDInterfaceID)));
  ASSERT_TRUE(fill);
  // A swatch of the target document, not the source's UID.
  EXPECT_EQ(odb->GetClass(fill->GetUIDValue()), db->GetClass(red));
  // A UID has meaning only within its own database, so the resolved colour is checked too: the
  // swatch made from 1, 0, 0 gives opaque red, 0xFFFF0000.
  EXPECT_EQ(PageModel::Find(odb, target)->attributes.fillArgb, 0xFFFF0000u);
}

// A text frame whose first word has a blue text colour, and a target frame of black text.
class EyeDropperTextTrackerTest : public EyeDropperTrackerTest {
 protected:
  void SetUp() override {
    // The base must run first, since it makes the host, the database and the view that the text
    // frames need.
    EyeDropperTrackerTest::SetUp();
    const UID spread = PageModel::Spreads(db).front();
    from = PageModel::AddTextFrame(db, spread, NxRect(100, 400, 700, 440), NxMatrix(), {}, {u"Source text"});
    to = PageModel::AddTextFrame(db, spread, NxRect(100, 500, 700, 540), NxMatrix(), {}, {u"Target text here"});
    ASSERT_NE(from, kInvalidUID);
    ASSERT_NE(to, kInvalidUID);
    toModel = PageModel::Find(db, to)->textModel;
    const UID blue = attrtest::AddSwatch(db, u"Blue", 0, 0, 1);
    // The range 0 to 6 covers the six letters of "Source", so a click over character 1 meets the
    // blue text.
    ASSERT_EQ(ApplyAttributesToText(UIDRef(db, PageModel::Find(db, from)->textModel), 0, 6, false,
                                    attrtest::MakeList({NewUIDAttribute(kTextColorAttrClass, blue)}), kInvalidUID),
              kSuccess);
    // Cleared a second time, because the colour command above ran after the base had cleared the
    // records.
    host.ClearRecords();
  }
  // The pasteboard point over character index of the frame's first line.
  NxPoint OverChar(UID frame, int32 index) {
    // The half added to index aims at the middle of a character. The 100 and 507 belong to a frame
    // with its corner at (100, 500), so this suits only the target frame; the source frame has its
    // own helper below.
    return PageModel::InnerToPasteboard(db, frame).Transform(NxPoint(100 + (index + 0.5) * kCharWidth, 507));
  }
  NxPoint OverFromChar(int32 index) {
    return PageModel::InnerToPasteboard(db, from).Transform(NxPoint(100 + (index + 0.5) * kCharWidth, 407));
  }
  uint32 ColourAt(int32 index) { return PageModel::Find(db, toModel)->charArgb[static_cast<std::size_t>(index)]; }

  UID from = kInvalidUID;
  UID to = kInvalidUID;
  UID toModel = kInvalidUID;
};

TEST_F(EyeDropperTextTrackerTest, TextClickAndDragApplyWhatWasPickedUp) {
  Click(OverFromChar(1));
  ASSERT_GE(store->GetCount(), 2u);
  // A click applies to the characters the hit names; a drag from the press
  // on to character 9 to everything between.
  Drag(OverChar(to, 0), OverChar(to, 9));
  // Character 5 lies strictly between the press and the release, so its colour shows that the
  // whole range was taken and not just the two ends. Character 12, the h of "here", lies past the
  // end and stays black.
  for (int32 i : {0, 5, 9}) EXPECT_EQ(ColourAt(i), 0xFF0000FFu) << i;
  EXPECT_EQ(ColourAt(12), 0xFF000000u);
  EXPECT_EQ(SequenceNames(), (std::vector<std::u16string>{u"Pickup Attributes", u"Apply Attributes"}));
}

TEST_F(EyeDropperTextTrackerTest, EscDuringAnApplyDragChangesNothing) {
  Click(OverFromChar(1));
  ASSERT_GE(store->GetCount(), 2u);
  UserInput::Move(view.get(), Window(OverChar(to, 0)), 0);
  UserInput::Press(view.get(), Window(OverChar(to, 0)), 0);
  UserInput::Move(view.get(), Window(OverChar(to, 9)), 0);
  // No release follows: the key alone has to end the gesture.
  UserInput::KeyDown(kVirtualEscapeKey, 0);
  EXPECT_FALSE(UserInput::IsTracking());
  // Character 0 lay under the press itself, so it must be black again or still, just like those
  // the drag passed over.
  for (int32 i : {0, 5, 9}) EXPECT_EQ(ColourAt(i), 0xFF000000u) << i;
  // The aborted gesture's sequence is closed all the same.
  for (const SequenceRecord& s : host.Sequences()) EXPECT_TRUE(s.ended);
}

TEST_F(EyeDropperTrackerTest, APickUpRemembersItsDocumentAndItsCloseEmptiesTheStore) {
  // This document takes no part in the pick-up. Closing it first shows that only the close of the
  // source document empties the store.
  InterfacePtr<IDocument> other = host.OpenDocument("Other");
  Click(kFrameA);
  INxUnknown* source = nullptr;
  ASSERT_TRUE(store->GetInterface(kSourceDocumentTag, &source, 1));
  EXPECT_EQ(::GetUIDRef(source), ::GetUIDRef(document.get()));
  INxUnknown* sourceView = nullptr;
  ASSERT_TRUE(store->GetInterface(kSourceViewTag, &sourceView, 1));
  EXPECT_EQ(sourceView, static_cast<INxUnknown*>(view.get()));
  ASSERT_TRUE(host.CloseDocument(other.get()));
  EXPECT_GE(store->GetCount(), 2u);
  // Lets go of the fixture's own reference to the view before the document it shows is closed.
  view = InterfacePtr<IControlView>();
  ASSERT_TRUE(host.CloseDocument(document.get()));
  EXPECT_EQ(store->GetCount(), 0u);
}

}  // namespace
