// The eyedropper in the stand-in host, single-threaded, each pair in one run:
//
// ApplyClicks: 1,000 apply clicks, one on each of 1,000 frames (press and
// release through the host's input path: hit test, suites, the command),
// against the host's attribute-apply command run once per frame with the
// same attributes: x_host is the clicks' time over the commands'.
//
// DragApply: a drag-apply across a story of 100,000 characters in 1,000
// runs, against the host's text command applying the same attributes to the
// whole story: x_host is the drag's time over the command's.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "eyedropper/EyeDropperIDs.h"
#include "eyedropper/IGenericAttributes.h"
#include "host/app/attributes/ApplyAttributesCmd.h"
#include "host/app/attributes/GraphicAttributeUtils.h"
#include "host/app/core/StandInHost.h"
#include "host/app/page/LayoutView.h"
#include "host/app/page/PageModel.h"
#include "host/app/page/PageObject.h"
#include "host/app/tools/ToolBoxUtils.h"
#include "host/app/tools/UserInput.h"
#include "host/sdk/PersistUtils.h"
#include "host/sdk/attr/AttributeIDs.h"
#include "host/sdk/tool/ITool.h"

namespace {

constexpr int kFrames = 1000;
constexpr int kChars = 100000;
// Must divide kChars exactly: 100,000 / 1,000 gives runs of 100 characters, and the loops that
// format them use the integer quotient.
constexpr int kRuns = 1000;
// Keeps the story clear of the grid, whose last row ends at 50 + 24 * 45 + 40 = 1170, and of the
// source text at 1900 to 1940.
constexpr NxReal kStoryTop = 2000;

using Clock = std::chrono::steady_clock;
double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

// Uses up one reference to each attribute, so pass fresh ones from NewRealAttribute and don't
// touch the pointers afterwards.
AttributeBossList ListOf(std::initializer_list<INxUnknown*> attributes) {
  AttributeBossList list;
  for (INxUnknown* a : attributes) {
    list.ApplyAttribute(a);
    a->Release();
  }
  return list;
}

// One host: a source frame and 1,000 frames in a grid, and a one-line story
// of 100,000 characters in 1,000 runs, the eyedropper active.
struct Session {
  StandInHost host;
  InterfacePtr<IDocument> document;
  InterfacePtr<IControlView> view;
  IDataBase* db = nullptr;
  UID source = kInvalidUID;
  UID sourceText = kInvalidUID;
  UID story = kInvalidUID;
  UIDList frames;
  // Set last in the constructor, so the benchmarks test it to learn whether the setup ran to its
  // end; it stays null when the host does not start.
  InterfacePtr<IGenericAttributes> store;

  Session() {
    if (!host.Start({TINTORO_MODULE_PATH})) {
      for (const std::string& e : host.Errors()) std::fprintf(stderr, "%s\n", e.c_str());
      return;
    }
    document = host.OpenDocument("Bench");
    db = GetDataBase(document.get());
    frames = UIDList(db);
    // The width has to hold the one-line story, kChars * kCharWidth + 10, so check it when kChars
    // grows.
    const UID spread = PageModel::AddSpread(db, NxMatrix(), {NxRect(0, 0, 700000, 4000)});
    GraphicAttributes filled;
    filled.hasFill = true;
    source = PageModel::AddGraphicFrame(db, spread, NxRect(0, 0, 40, 40), NxMatrix(), filled);
    // The same two values as the list in ApplyClicks. Change them together, or the clicks and the
    // commands no longer apply the same attributes.
    ApplyAttributesToItems(UIDList(UIDRef(db, source)), ListOf({NewRealAttribute(kStrokeWeightAttrClass, 3.0),
                                                                NewRealAttribute(kFillTintAttrClass, 40.0)}));
    // 40 columns at a pitch of 45, leaving 5 between frames. Frame 41 is in column 1 of row 1, at
    // (95, 95). Starting at 50 keeps the grid off the source frame, which ends at 40.
    for (int i = 0; i < kFrames; ++i) {
      const NxReal x = 50 + (i % 40) * 45.0, y = 50 + (i / 40) * 45.0;
      frames.Append(PageModel::AddGraphicFrame(db, spread, NxRect(x, y, x + 40, y + 40), NxMatrix(), filled));
    }
    sourceText = PageModel::AddTextFrame(db, spread, NxRect(0, kStoryTop - 100, 600, kStoryTop - 60), NxMatrix(), {},
                                         {u"Source"});
    const UID storyFrame = PageModel::AddTextFrame(db, spread, NxRect(0, kStoryTop, kChars * kCharWidth + 10, kStoryTop + 40),
                                                   NxMatrix(), {}, {std::u16string(kChars, u'x')});
    story = PageModel::Find(db, storyFrame)->textModel;
    // Formats every second run: 0 to 100, 200 to 300, up to 99,800 to 99,900. The 500 runs between
    // keep their first size, which makes 1,000 in all.
    for (int r = 0; r < kRuns; r += 2)
      ApplyAttributesToText(UIDRef(db, story), r * (kChars / kRuns), (r + 1) * (kChars / kRuns), false,
                            ListOf({NewRealAttribute(kPointSizeAttrClass, 14.0)}), kInvalidUID);
    // 0 to 6 is the whole of "Source", so the pick finds 20 points wherever it lands in the word.
    ApplyAttributesToText(UIDRef(db, PageModel::Find(db, sourceText)->textModel), 0, 6, false,
                          ListOf({NewRealAttribute(kPointSizeAttrClass, 20.0)}), kInvalidUID);
    view = LayoutView::Open(document.get());
    LayoutView::SetFrame(view.get(), {0, 0, 1e7, 1e7});
    ToolBoxUtils* toolbox = GetToolBox();
    InterfacePtr<INxUnknown> boss(toolbox->QueryTool(kEyeDropperToolClass));
    InterfacePtr<ITool> tool(boss, kToolInterfaceID);
    toolbox->SetActiveTool(tool.get(), kActiveToolTypeClass);
    // Taken from the same boss as the active tool, so clearing it clears what that tool picked up.
    store = InterfacePtr<IGenericAttributes>(boss, kGenericAttributesInterfaceID);
  }
  // The interfaces are released before the shutdown, while the host that made them still runs.
  ~Session() {
    store.reset();
    view.reset();
    document.reset();
    host.ShutDown();
  }

  // Rounds to the nearest pixel: 19.7 becomes 20, where a plain cast would give 19.
  tagPOINT Window(const NxPoint& p) const {
    const NxPoint w = view->PasteboardToWindow(p);
    return tagPOINT{static_cast<LONG>(std::lround(w.x)), static_cast<LONG>(std::lround(w.y))};
  }
  // A press and release where the pointer already is (no cursor update).
  void Click(const NxPoint& at) {
    UserInput::Press(view.get(), Window(at), 0);
    UserInput::Release(Window(at), 0);
  }
  // Works from the frame's current bounds; frame 0, from 50 to 90 both ways, gives (70, 70).
  // ApplyClicks calls it inside the timed loop, so its cost counts with the clicks.
  NxPoint FrameCentre(int i) const {
    const NxRect r = PageModel::PasteboardBounds(db, frames.At(i));
    return NxPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  }
  // The middle of a character, 7 below the story's top. It relies on each character being
  // kCharWidth wide: index 3 gives 3.5 * kCharWidth.
  NxPoint OverChar(int index) const { return NxPoint((index + 0.5) * kCharWidth, kStoryTop + 7); }
};

// Shared by both benchmarks, so whatever one changes in the document is there for the next. Held
// by pointer so that main can end it at a chosen moment.
std::unique_ptr<Session> gSession;
Session& GetSession() {
  if (!gSession) gSession = std::make_unique<Session>();
  return *gSession;
}

void ApplyClicks(benchmark::State& state) {
  Session& s = GetSession();
  if (!s.store) return state.SkipWithError("no host");
  double clicks = 0, commands = 0;
  const AttributeBossList list = ListOf({NewRealAttribute(kStrokeWeightAttrClass, 3.0),
                                         NewRealAttribute(kFillTintAttrClass, 40.0)});
  for (auto _ : state) {
    // With the store empty, the click at the source frame's centre picks up its attributes afresh.
    // Both steps come before the clock starts, leaving only the applying clicks in the time.
    s.store->Clear();
    s.Click(NxPoint(20, 20));
    auto start = Clock::now();
    for (int i = 0; i < kFrames; ++i) s.Click(s.FrameCentre(i));
    const double c = Seconds(start);
    start = Clock::now();
    // Runs on the frames just clicked, with the values they were given, one command per frame to
    // match one click per frame.
    for (int i = 0; i < kFrames; ++i) ApplyAttributesToItems(UIDList(s.frames.GetRef(i)), list);
    const double h = Seconds(start);
    clicks += c;
    commands += h;
    state.SetIterationTime(c);
  }
  // A ratio of totals over all iterations, not a mean of ratios: 600 ms of clicks against 200 ms
  // of commands gives 3.
  state.counters["x_host"] = clicks / commands;
  state.counters["host_ms"] = commands * 1000 / state.iterations();
}

void DragApply(benchmark::State& state) {
  Session& s = GetSession();
  if (!s.store) return state.SkipWithError("no host");
  double drags = 0, commands = 0;
  const AttributeBossList list = ListOf({NewRealAttribute(kPointSizeAttrClass, 20.0)});
  // Inside the source text's frame: 2000 - 93 is 1907, 7 below its top at 1900, and x falls
  // between the third and fourth letters.
  const NxPoint sourcePoint(3 * kCharWidth, kStoryTop - 93);
  for (auto _ : state) {
    s.store->Clear();
    s.Click(sourcePoint);
    auto start = Clock::now();
    // The pointer is still over the source after the pick, so it moves to the first character
    // before the press. One more move, straight to the last character, then spans the whole story.
    UserInput::Move(s.view.get(), s.Window(s.OverChar(0)), 0);
    UserInput::Press(s.view.get(), s.Window(s.OverChar(0)), 0);
    UserInput::Move(s.view.get(), s.Window(s.OverChar(kChars - 1)), 0);
    UserInput::Release(s.Window(s.OverChar(kChars - 1)), 0);
    const double d = Seconds(start);
    start = Clock::now();
    ApplyAttributesToText(UIDRef(s.db, s.story), 0, kChars, false, list, kInvalidUID);
    const double h = Seconds(start);
    drags += d;
    commands += h;
    state.SetIterationTime(d);
    // Back to 1,000 runs for the next round.
    state.PauseTiming();
    // The command has left the whole story at 20 points. Setting every second run back to 14 makes
    // neighbours differ again, so the next drag also meets 1,000 runs.
    for (int r = 0; r < kRuns; r += 2)
      ApplyAttributesToText(UIDRef(s.db, s.story), r * (kChars / kRuns), (r + 1) * (kChars / kRuns), false,
                            ListOf({NewRealAttribute(kPointSizeAttrClass, 14.0)}), kInvalidUID);
    state.ResumeTiming();
  }
  state.counters["x_host"] = drags / commands;
  state.counters["host_ms"] = commands * 1000 / state.iterations();
}

// Only the time passed to SetIterationTime is reported; the host commands run in the same
// iteration and show up in the counters alone.
BENCHMARK(ApplyClicks)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(DragApply)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // Ends the host while the program's statics still exist, which leaving it to gSession's own
  // destructor would not ensure. Does nothing when no benchmark made a session.
  gSession.reset();
  return 0;
}
