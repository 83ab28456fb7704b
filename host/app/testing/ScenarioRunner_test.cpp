/*
 * Drives ScenarioRunner against a running host with a small tool made for the purpose, and checks
 * the fields, errors and drawing that come back. The fixture registers the tool's parts, ties its
 * tracker to it and opens a one-frame document; each test then hands a JSON script to the runner.
 * A pointer move leads to FillCursor, a release to FillTracker, and their effects are read from
 * the step's fields. Record lists are cleared at the end of the set-up, so what a test finds in
 * them came from its own script.
 */
#include "host/app/testing/ScenarioRunner.h"

#include <gtest/gtest.h>

#include "host/app/page/LayoutViewState.h"
#include "host/app/page/PageModel.h"
#include "host/app/testing/TestHost.h"
#include "host/app/tools/ToolRecords.h"
#include "host/sdk/CmdUtils.h"
#include "host/sdk/HostImplementationIDs.h"
#include "host/sdk/IUsageReporter.h"
#include "host/sdk/ImplementationFunctions.h"
#include "host/sdk/runtime/ClassTable.h"
#include "host/sdk/runtime/ImplementationTable.h"
#include "host/sdk/tool/CTool.h"
#include "host/sdk/tool/CToolCursorProvider.h"
#include "host/sdk/tool/CTracker.h"
#include "host/sdk/tool/ICursorDrawingUtils.h"
#include "host/sdk/tool/ITrackerFactory.h"
#include "host/sdk/page/IControlView.h"

namespace {

// A tool of the test's own: a click fills the frame under it green in the
// sequence "Fill Item" and reports a usage event; over a frame its cursor
// (7) has a drawn part, elsewhere it is plain (8).
constexpr ClassID kFillToolClass{kStandInIdBase + 0x16F1};
constexpr ClassID kFillTrackerClass{kStandInIdBase + 0x16F2};
// These repeat numbers of the class ids above. Class ids go to ClassTable and implementation ids
// to ImplementationTable, so the two do not clash.
constexpr ImplementationID kFillToolImpl{kStandInIdBase + 0x16F1};
constexpr ImplementationID kFillTrackerImpl{kStandInIdBase + 0x16F2};
constexpr ImplementationID kFillCursorImpl{kStandInIdBase + 0x16F3};

// The frame spans 100 to 300 both ways: the scripts use (150, 150) and (250, 250) as points inside
// it and (50, 50) as a point outside.
constexpr const char* kDocument = R"({"name": "Scenario",
  "spreads": [{"pages": [[0, 0, 600, 800]], "items": [
    {"type": "frame", "bounds": [100, 100, 300, 300], "fill": "#FF0000"}]}]})";

IDataBase* DocumentOf(IControlView* view) { return LayoutViewStateOf(view) ? LayoutViewStateOf(view)->db : nullptr; }

// Takes the first item in paint order whose bounds hold the point, or kInvalidUID when there is
// none. With one frame in kDocument there is no overlap to decide.
UID FrameAt(IDataBase* db, const NxPoint& p) {
  for (UID spread : PageModel::Spreads(db))
    for (UID item : PageModel::PaintOrder(db, spread))
      if (PageModel::PasteboardBounds(db, item).Contains(p)) return item;
  return kInvalidUID;
}

// Adds no behaviour of its own: the filling is in FillTracker and the cursor choice in FillCursor,
// joined to this tool by the fixture.
class FillTool final : public CTool {
 public:
  explicit FillTool(INxUnknown* boss) : CTool(boss, 2, kTrue, kFalse) {}
};

class FillTracker final : public CTracker {
 public:
  using CTracker::CTracker;
  // The fill happens at the release, so it is the release point that picks the frame: a press
  // outside and a drag to (250, 250) still fills it. Both ways out end in the base class's
  // EndTracking.
  bool16 EndTracking(IEvent* event) override {
    IDataBase* db = DocumentOf(GetControlView());
    const UID frame = FrameAt(db, GlobalToPasteboard(event->GlobalWhere()));
    if (frame == kInvalidUID) return CTracker::EndTracking(event);
    // The sequence is closed before the base class ends the tracking, and the fill lies between
    // begin and end, so a step reports it under the name "Fill Item".
    ICommandSequence* sequence = CmdUtils::BeginCommandSequence();
    sequence->SetName("Fill Item");
    PageModel::SetFill(db, frame, true, 0xFF00FF00);
    InterfacePtr<IUsageReporter> usage(GetExecutionContextSession(), kUsageReporterInterfaceID);
    if (usage) usage->ReportEvent("FillTool", "Test", "Filled");
    CmdUtils::EndCommandSequence(sequence);
    return CTracker::EndTracking(event);
  }
};

void DrawMark(void* target, uint32* first, uint32* second, uint16* flag, bool16 scale) {
  *flag = 1;
  InterfacePtr<ICursorDrawingUtils> utils(
      static_cast<ICursorDrawingUtils*>(UtilsBoss::QueryUtils(kCursorDrawingUtilsInterfaceID)));
  InterfacePtr<ICursorDrawingPort> port(utils->QueryDrawingPort(target, first, second, 1, scale));
  port->Open();
  port->SetColor(0, 1, 0);
  // Covers x 16 to 24 and y 8 to 16 in opaque green; the first test reads the pixel at (20, 10),
  // which lies inside.
  port->FillRect(NxRect(16, 8, 24, 16));
  port->Close();
  *second = 16;
}

class FillCursor final : public CToolCursorProvider {
 public:
  using CToolCursorProvider::CToolCursorProvider;
  CursorSpec GetCursor(IControlView* view, const tagPOINT& p, uint32 modifiers) override {
    CursorSpec base = CToolCursorProvider::GetCursor(view, p, modifiers);
    // The base class is asked first and its answer stands unless it leaves the choice to the tool.
    if (base.cursorID != kToolDecidesCursorID) return base;
    const bool overFrame = FrameAt(DocumentOf(view), view->WindowToPasteboard(NxPoint(p.x, p.y))) != kInvalidUID;
    // Over the frame the modifiers play no part. Away from it shift decides: (50, 50) gives 9 with
    // shift and 8 without.
    if (overFrame) return CursorSpec(7, kHostPluginID, &DrawMark, 1);
    return CursorSpec((modifiers & kShiftModifier) ? 9 : 8, kHostPluginID);
  }
  // Shift changes the cursor away from the frame.
  bool16 IsCursorOptionA() const override { return kTrue; }
};

template <class T>
void Register(const ImplementationID& id) {
  // Registered under the host's plug-in id, the same one FillCursor puts in its CursorSpec.
  ImplementationTable::Register({kHostPluginID, id, &CreateImplementation<T>, &DestroyImplementation<T>,
                                 &SizeOfImplementation<T>, nullptr, nullptr, nullptr});
}

class ScenarioRunnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure here keeps the test body from running, so the tests may rely on the host and
    // the document.
    ASSERT_TRUE(host.IsRunning()) << host.ErrorText();
    Register<FillTool>(kFillToolImpl);
    Register<FillTracker>(kFillTrackerImpl);
    Register<FillCursor>(kFillCursorImpl);
    // One class carries both the tool and its cursor provider.
    ClassTable::Define({kFillToolClass, "kFillToolClass", kInvalidClass,
                        {{kToolInterfaceID, kFillToolImpl}, {kCursorProviderInterfaceID, kFillCursorImpl}}});
    ClassTable::Define({kFillTrackerClass, "kFillTrackerClass", kInvalidClass,
                        {{kTrackerInterfaceID, kFillTrackerImpl}}});
    InterfacePtr<ITrackerFactory> factory(host.Session(), kTrackerFactoryInterfaceID);
    ASSERT_TRUE(factory);
    // Links the tool to its tracker; without it a press with the fill tool would not reach
    // FillTracker.
    factory->InstallTracker(kTrackerContextClass, kFillToolClass, kFillTrackerClass);
    std::vector<std::string> errors;
    document = host.OpenDocumentFromJson(kDocument, errors);
    ASSERT_TRUE(document) << ::testing::PrintToString(errors);
    // Comes last so that nothing recorded by the set-up is left: two tests expect the cursor
    // records to be empty after their run.
    host.ClearRecords();
  }

  // Declared before document, so it is destroyed after it. The other way round the document would
  // still be referenced at shutdown, which fails the test.
  TestHost host;
  InterfacePtr<IDocument> document;
};

TEST_F(ScenarioRunnerTest, RunsTheScriptThroughTheInputPathAndReportsWhatEachStepChanged) {
  ScenarioRunner runner;
  int reported = 0;
  // Counts its own calls; it runs after each step, notes included, so the tenth step must carry
  // "10".
  runner.AddReporter([&reported](ScenarioStep& step) { step.Add("count", std::to_string(++reported)); });
  const ScenarioReport report = runner.Run(R"({"steps": [
    {"select": "kFillToolClass"},
    {"move": [150, 150]},
    {"move": [50, 50], "modifiers": ["shift"]},
    {"click": [150, 150]},
    {"note": "a drag across the frame"},
    {"press": [50, 50]}, {"drag": [250, 250], "steps": 4}, {"release": null},
    {"select": "kHostToolClass"},
    {"key": "Esc", "modifiers": ["cmd"]}]})");
  ASSERT_TRUE(report.errors.empty()) << report.Text();
  // Press, drag and release share a script line but are three steps, which makes ten.
  ASSERT_EQ(report.steps.size(), 10u) << report.Text();
  const auto& s = report.steps;
  EXPECT_EQ(s[0].action, "select kFillToolClass");
  EXPECT_EQ(s[0].Field("tool"), "kFillToolClass");
  EXPECT_EQ(s[1].Field("cursor"), "7 of plug-in 0x1000001, drawn 32 x 16");
  EXPECT_EQ(s[2].action, "move (50, 50) shift");
  EXPECT_EQ(s[2].Field("cursor"), "9 of plug-in 0x1000001");
  EXPECT_EQ(s[3].Field("sequences"), "\"Fill Item\"");
  EXPECT_EQ(s[3].Field("usage"), "FillTool / Test / Filled");
  // The description's "#FF0000" is reported with its alpha in front, as #FFFF0000.
  EXPECT_NE(s[3].Field("page").find("frame fill #FFFF0000, stroke none -> frame fill #FF00FF00, stroke none"),
            std::string::npos)
      << s[3].Field("page");
  EXPECT_EQ(s[4].action, "note: a drag across the frame");
  EXPECT_TRUE(s[4].Field("cursor").empty());
  EXPECT_EQ(s[6].action, "drag (250, 250) in 4 step(s)");
  // A release over the frame fills it again with the same colour: nothing changes.
  EXPECT_EQ(s[7].Field("sequences"), "\"Fill Item\"");
  // The release has no point, so it happens where the drag ended, at (250, 250), inside the frame
  // that the click already turned green.
  EXPECT_TRUE(s[7].Field("page").empty());
  EXPECT_EQ(s[8].Field("tool"), "kHostToolClass");
  EXPECT_EQ(s[9].action, "key Esc cmd");
  EXPECT_EQ(s[9].Field("count"), "10");
  ASSERT_TRUE(report.lastDrawing);
  EXPECT_EQ(report.lastDrawing->PixelAt(20, 10), 0xFF00FF00u);
  // The text counts steps from 1, so s[3] is "step 4".
  EXPECT_NE(report.Text().find("step 4: click (150, 150)\n"), std::string::npos) << report.Text();
}

TEST_F(ScenarioRunnerTest, AModifierKeyAsksAProviderThatDependsOnItAgain) {
  const ScenarioReport report = ScenarioRunner().Run(R"({"steps": [
    {"move": [50, 50]},
    {"keyDown": "Shift", "modifiers": ["shift"]},
    {"select": "kFillToolClass"},
    {"move": [50, 50], "modifiers": ["shift"]},
    {"keyUp": "Shift"},
    {"key": "Q"}]})");
  ASSERT_TRUE(report.errors.empty()) << report.Text();
  ASSERT_EQ(report.steps.size(), 6u);
  // The host's own tool does not depend on the keys: no new cursor.
  EXPECT_EQ(report.steps[0].Field("cursor"), "2 of plug-in 0x1000001");
  EXPECT_TRUE(report.steps[1].Field("cursor").empty());
  EXPECT_EQ(report.steps[3].Field("cursor"), "9 of plug-in 0x1000001");
  // The pointer has not moved since the step before; letting go of shift alone turns 9 into 8.
  EXPECT_EQ(report.steps[4].Field("cursor"), "8 of plug-in 0x1000001");
  EXPECT_EQ(report.steps[5].Field("cursor"), "8 of plug-in 0x1000001");
}

// The whole script is checked before the first step runs. In the third case the move is valid, yet
// no step is reported because the one after it is wrong.
TEST_F(ScenarioRunnerTest, AFaultyScriptRunsNothingAndSaysWhereItIsWrong) {
  struct Case {
    const char* script;
    const char* error;
  };
  // Places count from 0. The two large numbers fail at different stages: 1e400 does not fit a
  // double and is refused as JSON, while 1e9 is read and then refused as a coordinate.
  const Case cases[] = {
      {R"({"steps": [)", "script: not JSON at offset"},
      {R"({"steps": {}})", "script: must be an object with one member"},
      {R"({"steps": [{"move": [1, 2]}, {"hop": [1, 2]}]})", "steps[1].hop: is not a step"},
      {R"({"steps": [{"move": [1, 2], "press": [1, 2]}]})", "steps[0]: has two actions, move and press"},
      {R"({"steps": [{"modifiers": ["shift"]}]})", "steps[0]: has no action"},
      {R"({"steps": [{"press": [1]}]})", "steps[0].press: must be a point"},
      {R"({"steps": [{"press": [1, 1e400]}]})", "script: not JSON"},
      {R"({"steps": [{"press": [1, 1e9]}]})", "steps[0].press: must be a point"},
      {R"({"steps": [{"key": "Tab"}]})", "steps[0].key: must be one character or a key's name"},
      {R"({"steps": [{"key": "Q", "modifiers": ["meta"]}]})", "steps[0].modifiers[0]: must be shift, alt or cmd"},
      {R"({"steps": [{"move": [1, 2], "clicks": 2}]})", "steps[0].clicks: goes with press or click only"},
      {R"({"steps": [{"drag": [1, 2], "steps": 0}]})", "steps[0].steps: must be 1 to 1000"},
      {R"({"steps": [{"select": "kNoSuchClass"}]})", "steps[0].select: must name a defined class"},
  };
  ScenarioRunner runner;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    const ScenarioReport report = runner.Run(c.script);
    // Must be fatal, since front() on an empty list is undefined.
    ASSERT_FALSE(report.errors.empty());
    // rfind from position 0 tests for a prefix, so the message may go on after the expected text.
    EXPECT_EQ(report.errors.front().rfind(c.error, 0), 0u) << report.errors.front();
    EXPECT_TRUE(report.steps.empty());
  }
  EXPECT_TRUE(ToolRecords::Cursors().empty());
}

// kSpreadClass is a defined class, so the script passes the check that refuses kNoSuchClass and
// fails only when run. The failed select stays in the report as its one step, and the move after
// it does not run.
TEST_F(ScenarioRunnerTest, SelectingWhatIsNoToolStopsTheRun) {
  const ScenarioReport report =
      ScenarioRunner().Run(R"({"steps": [{"select": "kSpreadClass"}, {"move": [10, 10]}]})");
  ASSERT_EQ(report.errors.size(), 1u);
  EXPECT_EQ(report.errors[0], "select kSpreadClass: not a tool of the toolbox");
  EXPECT_EQ(report.steps.size(), 1u);
  EXPECT_TRUE(ToolRecords::Cursors().empty());
}

}  // namespace
