/*
 * Drives the host's pointer and keyboard path against a running TestHost: each test feeds input
 * through UserInput and reads the outcome back from ToolRecords, the EventDispatcher or ToolState.
 * The fixture opens a one-frame document and clears the records, so tests can compare whole lists.
 * Watchers and rollovers live on a test's stack while the dispatcher knows them by address, so
 * each must be out of the dispatcher before its scope ends. A gesture likewise stays open in
 * UserInput's static state until a release or an abort, so tests finish the ones they start.
 */
#include "host/app/tools/UserInput.h"

#include <gtest/gtest.h>

#include <functional>

#include "host/app/page/LayoutView.h"
#include "host/app/page/LayoutViewState.h"
#include "host/app/testing/PlainObject.h"
#include "host/app/testing/TestHost.h"
#include "host/app/tools/EventDispatcher.h"
#include "host/app/tools/HostTool.h"
#include "host/app/tools/ToolRecords.h"
#include "host/sdk/HostImplementationIDs.h"
#include "host/sdk/PersistUtils.h"
#include "host/sdk/runtime/ToolState.h"
#include "host/sdk/tool/AcquireModalCursor.h"
#include "host/sdk/tool/KeyState.h"
#include "host/sdk/tool/PageItemRolloverMouseWatcher.h"

namespace {

constexpr const char* kDocument = R"({"name": "Input",
  "spreads": [{"pages": [[0, 0, 600, 800]], "items": [
    {"type": "frame", "bounds": [100, 100, 300, 300], "fill": "#FF0000"}]}]})";

using Gestures = std::vector<std::string>;

// A watcher of the test's own: records the types it gets, answers mask, and
// runs react on each event.
class Watcher final : public PlainObject<IEventWatcher> {
 public:
  // answer is what WatchEvent returns, and it replaces the mask given to AddEventWatcher after the
  // first event. The two may differ on purpose.
  explicit Watcher(EventTypeMask answer) : PlainObject({kEventWatcherInterfaceID}), answer(answer) {}
  EventTypeMask WatchEvent(IEvent* event) override {
    // Recorded before react runs, so an event still counts when the reaction handles it or changes
    // the registered watchers. Reading the shift state here shows that the modifiers were updated
    // before the dispatch.
    types.push_back(event->GetType());
    shiftSeen.push_back(IsShiftKeyPressed() != kFalse);
    if (react) react(event);
    return answer;
  }
  // Tests register with the dispatcher directly, so there is nothing to start or stop.
  void StartWatching() override {}
  void StopWatching() override {}

  EventTypeMask answer;
  std::vector<int32> types;
  std::vector<bool> shiftSeen;
  std::function<void(IEvent*)> react;
};

class UserInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(host.IsRunning()) << host.ErrorText();
    std::vector<std::string> errors;
    document = host.OpenDocumentFromJson(kDocument, errors);
    ASSERT_TRUE(document) << ::testing::PrintToString(errors);
    view = host.FrontView();
    ASSERT_TRUE(view);
    dispatcher = GetEventDispatcher();
    ASSERT_NE(dispatcher, nullptr);
    // Drops what start-up and opening the document may have recorded; the tests check exact counts
    // and positions.
    host.ClearRecords();
  }

  // Presses at the first point and moves through the rest without releasing, so the caller has to
  // end or abort the gesture. Needs at least one point, as the first is read unchecked.
  void Drag(std::initializer_list<tagPOINT> points, uint32 modifiers = 0) {
    auto it = points.begin();
    UserInput::Press(view.get(), *it, modifiers);
    for (++it; it != points.end(); ++it) UserInput::Move(view.get(), *it, modifiers);
  }

  // Declared first so that it is destroyed last: the document and view pointers below let go while
  // the host still exists.
  TestHost host;
  InterfacePtr<IDocument> document;
  InterfacePtr<IControlView> view;
  EventDispatcher* dispatcher = nullptr;
};

TEST_F(UserInputTest, GestureOfTheActiveToolRunsBeginContinueEndAndItsMarquee) {
  // The second point repeats the press, so it continues the gesture without counting as moved and
  // draws no marquee.
  Drag({{100, 100}, {100, 100}, {130, 140}, {150, 160}});
  EXPECT_TRUE(UserInput::IsTracking());
  UserInput::Release({150, 160}, 0);
  EXPECT_FALSE(UserInput::IsTracking());
  EXPECT_EQ(ToolRecords::HostToolGestures(),
            (Gestures{"begin 100,100", "continue 100,100", "continue 130,140 moved", "continue 150,160 moved",
                      "end 150,160"}));
  const auto& marquees = ToolRecords::Marquees();
  // Two moved steps make four records: every rectangle is drawn, then taken away with the same
  // coordinates, and the last one is gone once the gesture has ended.
  ASSERT_EQ(marquees.size(), 4u);
  const NxRect first(100, 100, 130, 140), second(100, 100, 150, 160);
  EXPECT_TRUE(marquees[0].rect == first && marquees[0].draw && marquees[0].view == view.get());
  EXPECT_TRUE(marquees[1].rect == first && !marquees[1].draw);
  EXPECT_TRUE(marquees[2].rect == second && marquees[2].draw);
  EXPECT_TRUE(marquees[3].rect == second && !marquees[3].draw);
}

TEST_F(UserInputTest, EscAbortsAGestureUnlessAWatcherHandledIt) {
  // Both passes share one fixture, so the records are cleared and a fresh watcher is registered
  // each time.
  for (bool watcherHandles : {false, true}) {
    SCOPED_TRACE(watcherHandles ? "handled by a watcher" : "not handled");
    host.ClearRecords();
    Watcher watcher(EventTypeBit(kKeyDownEvent));
    if (watcherHandles) watcher.react = [](IEvent* e) { e->SetEventHandledState(kEventHandled); };
    dispatcher->AddEventWatcher(&watcher, EventTypeBit(kKeyDownEvent));
    Drag({{110, 110}, {140, 150}});
    UserInput::KeyDown(kVirtualEscapeKey, 0);
    // The watcher sees Esc before the tracker does. If it marks the key handled, the gesture goes
    // on and the last record is still the move.
    EXPECT_EQ(UserInput::IsTracking(), watcherHandles);
    EXPECT_EQ(ToolRecords::HostToolGestures().back(), watcherHandles ? "continue 140,150 moved" : "abort 140,150");
    if (!watcherHandles) {
      EXPECT_FALSE(ToolRecords::Marquees().back().draw);
    }
    // Ends the gesture that survives in the handled pass; after an abort there is none left to
    // end.
    UserInput::Release({140, 150}, 0);
    dispatcher->RemoveEventWatcher(&watcher, 0x0FFFFFFE);
  }
}

TEST_F(UserInputTest, DragOutsideTheViewScrollsItAndContinuesAtThePointer) {
  // The frame is 400 wide, so x 450 lies outside while y 100 stays within the height of 300.
  // Scrolling by 51 brings the old position to window x 399, just inside the right edge, and
  // leaves y alone.
  LayoutView::SetFrame(view.get(), NxRect(0, 0, 400, 300));
  Drag({{100, 100}, {450, 100}});
  UserInput::Release({450, 100}, 0);
  EXPECT_EQ(LayoutViewStateOf(view.get())->scroll, NxPoint(51, 0));
  // The pointer at window x 450 now lies over pasteboard x 501.
  EXPECT_EQ(ToolRecords::HostToolGestures(),
            (Gestures{"begin 100,100", "autoscroll 501,100", "continue 501,100 moved", "end 501,100"}));
}

TEST_F(UserInputTest, WatchersGetTheTypesOfTheirMaskAndTheirAnswerBecomesTheMask) {
  Watcher keys(EventTypeBit(kKeyDownEvent) | EventTypeBit(kKeyUpEvent));
  Watcher pointer(EventTypeBit(kLButtonDn));  // answers only presses from now on
  // This mask only has to let the key types through at first; the check of MaskOf below expects
  // the watcher's answer in its place.
  dispatcher->AddEventWatcher(&keys, 0x450000);
  dispatcher->AddEventWatcher(&pointer, EventTypeBit(kMouseMove) | EventTypeBit(kLButtonDn));
  // The first move reaches pointer, whose answer then leaves out kMouseMove. The second move is
  // therefore not delivered, and its list holds one move and one press.
  UserInput::Move(view.get(), {10, 10}, 0);
  UserInput::Move(view.get(), {20, 10}, 0);
  // Shift is given with the key going down but not with it coming up, hence true and then false in
  // shiftSeen.
  UserInput::KeyDown(VirtualKey('Q'), kShiftModifier);
  UserInput::KeyUp(VirtualKey('Q'), 0);
  UserInput::Press(view.get(), {20, 10}, 0);
  UserInput::Release({20, 10}, 0);
  EXPECT_EQ(keys.types, (std::vector<int32>{kKeyDownEvent, kKeyUpEvent}));
  EXPECT_EQ(keys.shiftSeen, (std::vector<bool>{true, false}));
  EXPECT_EQ(pointer.types, (std::vector<int32>{kMouseMove, kLButtonDn}));
  EXPECT_EQ(dispatcher->MaskOf(&keys), EventTypeBit(kKeyDownEvent) | EventTypeBit(kKeyUpEvent));

  // Taking away all types but one keeps the watcher; the wide mask takes it out.
  dispatcher->RemoveEventWatcher(&keys, EventTypeBit(kKeyUpEvent));
  EXPECT_EQ(dispatcher->MaskOf(&keys), EventTypeBit(kKeyDownEvent));
  dispatcher->RemoveEventWatcher(&keys, 0x0FFFFFFE);
  dispatcher->RemoveEventWatcher(&pointer, 0x0FFFFFFE);
  EXPECT_EQ(dispatcher->EventWatcherCount(), 0u);
  // With no watcher registered the key reaches nobody, so the list stays at its two earlier
  // entries.
  UserInput::KeyDown(VirtualKey('Q'), 0);
  EXPECT_EQ(keys.types.size(), 2u);
}

TEST_F(UserInputTest, WatchersComingAndGoingDuringADispatch) {
  Watcher second(EventTypeBit(kKeyDownEvent));
  Watcher late(EventTypeBit(kKeyDownEvent));
  Watcher first(EventTypeBit(kKeyDownEvent));
  first.react = [&](IEvent*) {
    // second is registered behind first, so it is removed before its turn and must not be called.
    // late joins during the same dispatch and has to wait for the next event.
    dispatcher->RemoveEventWatcher(&second, 0x0FFFFFFE);
    dispatcher->AddEventWatcher(&late, EventTypeBit(kKeyDownEvent));
  };
  Watcher quitter(0);  // answers no types: unregistered after its call
  // Registered ahead of the others, so that its removal in mid-dispatch would show if it made the
  // dispatcher pass over first.
  dispatcher->AddEventWatcher(&quitter, EventTypeBit(kKeyDownEvent));
  dispatcher->AddEventWatcher(&first, EventTypeBit(kKeyDownEvent));
  dispatcher->AddEventWatcher(&second, EventTypeBit(kKeyDownEvent));
  UserInput::KeyDown(VirtualKey('A'), 0);
  EXPECT_EQ(quitter.types.size(), 1u);
  EXPECT_EQ(first.types.size(), 1u);
  EXPECT_TRUE(second.types.empty());
  EXPECT_TRUE(late.types.empty());
  // Without this the next key would remove second and add late once more.
  first.react = nullptr;
  UserInput::KeyDown(VirtualKey('A'), 0);
  EXPECT_EQ(quitter.types.size(), 1u);
  EXPECT_EQ(late.types.size(), 1u);
  // Only these two are still registered: quitter went through its empty answer and second was
  // removed by first.
  dispatcher->RemoveEventWatcher(&first, 0x0FFFFFFE);
  dispatcher->RemoveEventWatcher(&late, 0x0FFFFFFE);
}

TEST_F(UserInputTest, APressAWatcherHandledStartsNoGesture) {
  Watcher watcher(EventTypeBit(kLButtonDn));
  watcher.react = [](IEvent* e) { e->SetEventHandledState(kEventHandled); };
  dispatcher->AddEventWatcher(&watcher, EventTypeBit(kLButtonDn));
  // Watchers get the press before any tracker is made, so a handled press leaves no begin record
  // and needs no release.
  UserInput::Press(view.get(), {100, 100}, 0);
  EXPECT_FALSE(UserInput::IsTracking());
  EXPECT_TRUE(ToolRecords::HostToolGestures().empty());
  dispatcher->RemoveEventWatcher(&watcher, 0x0FFFFFFE);
}

TEST_F(UserInputTest, CursorIsTheToolsInsideTheViewAndAModalOneWhileHeld) {
  LayoutView::SetFrame(view.get(), NxRect(0, 0, 400, 300));
  const CursorSpec hostTool(kHostToolCursorID, kHostPluginID);
  const CursorSpec held(128, PluginID(0xBA01));
  const CursorSpec changed(135, PluginID(0xBA01));
  UserInput::Move(view.get(), {50, 50}, 0);
  // The view is passed, yet x 450 is beyond its width of 400, so the arrow is expected just as for
  // the nil view in the next move.
  UserInput::Move(view.get(), {450, 50}, 0);
  UserInput::Move(nullptr, {5, 5}, 0);
  {
    // Holds the cursor for this block only. ChangeCursor swaps it while held, and leaving the
    // block gives the choice back to the tool.
    AcquireModalCursor modal(held, 3);
    UserInput::Move(view.get(), {50, 50}, 0);
    modal.ChangeCursor(changed);
    UserInput::Move(view.get(), {60, 50}, 0);
  }
  UserInput::Move(view.get(), {70, 50}, 0);
  const auto& cursors = ToolRecords::Cursors();
  // One record for each of the six moves, so the indexes below follow their order.
  ASSERT_EQ(cursors.size(), 6u);
  EXPECT_EQ(cursors[0].cursor, hostTool);
  EXPECT_EQ(cursors[1].cursor, ArrowCursor());
  EXPECT_EQ(cursors[2].cursor, ArrowCursor());
  EXPECT_TRUE(cursors[3].cursor == held && cursors[3].modal);
  EXPECT_TRUE(cursors[4].cursor == changed && cursors[4].modal);
  EXPECT_TRUE(cursors[5].cursor == hostTool && !cursors[5].modal);
  EXPECT_EQ(UserInput::CurrentCursor(), hostTool);
}

// A rollover watcher of the test's own: the item under every point is item,
// highlighted when wants says so.
class Rollover final : public PageItemRolloverMouseWatcher {
 public:
  explicit Rollover(INxUnknown* boss) : PageItemRolloverMouseWatcher(boss) {}
  UIDRef GetItemUnderPoint(IControlView*, const NxPoint& point) override {
    // Keeps the point so that a test can tell whether the watcher was asked at all, whatever item
    // it answers.
    points.push_back(point);
    return item;
  }
  bool16 WantsRollover() override { return wants ? kTrue : kFalse; }
  UIDRef item;
  bool wants = true;
  std::vector<NxPoint> points;
};

TEST_F(UserInputTest, RolloverWatcherHighlightsWhatItWantsWhileItWatches) {
  // Declared before the rollover, which is built on it, so that it also outlives it.
  PlainObject<INxUnknown> boss({});
  Rollover rollover(&boss);
  rollover.item = UIDRef(GetDataBase(document.get()), UID(7));
  UserInput::Move(view.get(), {10, 10}, 0);
  EXPECT_TRUE(rollover.points.empty());

  rollover.StartWatching();
  // A second start must not register the watcher twice; the count stays 1.
  rollover.StartWatching();
  EXPECT_EQ(dispatcher->MouseWatcherCount(), 1u);
  UserInput::Move(view.get(), {20, 30}, 0);
  EXPECT_EQ(rollover.points, (std::vector<NxPoint>{{20, 30}}));
  EXPECT_EQ(PageItemRolloverMouseWatcher::fHitItemRef, rollover.item);
  EXPECT_EQ(ToolState::GetRolloverItem(), rollover.item);
  // An unwanted item is still remembered as the hit item, but ToolState no longer gives it as the
  // rollover.
  rollover.wants = false;
  UserInput::Move(view.get(), {25, 30}, 0);
  EXPECT_EQ(PageItemRolloverMouseWatcher::fHitItemRef, rollover.item);
  EXPECT_EQ(ToolState::GetRolloverItem(), kInvalidUIDRef);

  // No rollover during a gesture.
  rollover.wants = true;
  Drag({{100, 100}, {120, 120}});
  UserInput::Release({120, 120}, 0);
  // The two points come from the moves to 20,30 and 25,30; the drag and its release add none.
  EXPECT_EQ(rollover.points.size(), 2u);

  const uint32 invalidations = ToolState::GetRolloverInvalidations();
  rollover.StopWatching();
  EXPECT_EQ(ToolState::GetRolloverInvalidations(), invalidations + 1);
  EXPECT_EQ(dispatcher->MouseWatcherCount(), 0u);
  // The hit item is static and so outlives this rollover; it is emptied here to leave nothing for
  // later tests.
  PageItemRolloverMouseWatcher::ClearCache();
  EXPECT_EQ(PageItemRolloverMouseWatcher::fHitItemRef, kInvalidUIDRef);
}

}  // namespace
