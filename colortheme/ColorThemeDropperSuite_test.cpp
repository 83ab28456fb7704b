// The abstract colour-theme suite's dispatch over scripted concrete suites.
#include "colortheme/ColorThemeDropperSuite.h"

#include <functional>

#include <gtest/gtest.h>

#include "colortheme/ColorThemeIDs.h"
#include "host/app/suites/ScriptedSuites.h"
#include "host/app/testing/TestHost.h"

namespace {

using Script = ScriptedColorThemeSuite::Script;
using Log = std::vector<std::string>;

// The flags script the answers to the two can-apply questions, the results what the applies
// return. Both results default to 0, which lets dispatch go on to the next suite; a nonzero one,
// such as the 7 given to b's fill, ends the walk and becomes the result, so a is not even asked.
Script Can(bool16 stroke, bool16 fill, ErrorCode strokeResult = 0, ErrorCode fillResult = 0) {
  Script s;
  s.canApplyStroke = stroke;
  s.canApplyFill = fill;
  s.strokeResult = strokeResult;
  s.fillResult = fillResult;
  return s;
}

// The two flags separate two ways of saying no. A suite with can false is passed over and leaves
// the overall answer alone; a suite with can true and answer false makes the result false and
// keeps BeginApply from the suites after it.
Script Begins(bool16 can, bool16 answer) {
  Script s;
  s.canBeginApply = can;
  s.beginAnswer = answer;
  return s;
}

// The end answer defaults to true, so cases about tracking alone can leave it out.
Script Tracks(bool16 tracking, bool16 endAnswer = kTrue) {
  Script s;
  s.isApplyTracking = tracking;
  s.endAnswer = endAnswer;
  return s;
}

// One row of the table. The call returns int32 so that questions, error codes and void operations
// fit the same type; rows for void operations return 0 and rest on the log alone. The log is
// compared whole, so an extra, absent or misplaced call fails the row.
struct DispatchCase {
  const char* name;
  std::vector<Script> suites;  // first to last; named a, b, c
  std::function<int32(IColorThemeDropperSuite*)> call;
  int32 result;
  Log log;
};

// With three suites in the begin row, c begins and answers true, b begins and answers false, and a
// is still asked whether it can begin but is not begun: five log entries and a false result. The
// end row stops in the same way, asking b and a about tracking after c's false answer.
TEST(ColorThemeDropperSuite, DispatchesLastToFirstByEachOperationsRule) {
  const NxPoint p(5, 5);
  const std::vector<DispatchCase> cases = {
      {"fill on both, last first", {Can(kFalse, kTrue), Can(kFalse, kTrue)},
       [&](IColorThemeDropperSuite* s) { return s->ApplyFill(p, nullptr); }, 0,
       {"b.CanApplyFill", "b.ApplyFill", "a.CanApplyFill", "a.ApplyFill"}},
      {"a failing last suite stops the fill", {Can(kFalse, kTrue), Can(kFalse, kTrue, 0, 7)},
       [&](IColorThemeDropperSuite* s) { return s->ApplyFill(p, nullptr); }, 7, {"b.CanApplyFill", "b.ApplyFill"}},
      {"stroke only where it can", {Can(kTrue, kFalse, 3), Can(kFalse, kTrue)},
       [&](IColorThemeDropperSuite* s) { return s->ApplyStroke(p, nullptr); }, 3,
       {"b.CanApplyStroke", "a.CanApplyStroke", "a.ApplyStroke"}},
      {"none can apply", {Can(kFalse, kFalse, 5, 5)},
       [&](IColorThemeDropperSuite* s) { return s->ApplyFill(p, nullptr); }, 0, {"a.CanApplyFill"}},
      {"the first true answer to can-stroke", {Can(kTrue, kFalse), Can(kTrue, kFalse), Can(kFalse, kFalse)},
       [&](IColorThemeDropperSuite* s) { return s->CanApplyStroke(p); }, kTrue,
       {"c.CanApplyStroke", "b.CanApplyStroke"}},
      {"begin stops calling after a false answer", {Begins(kTrue, kTrue), Begins(kTrue, kFalse), Begins(kTrue, kTrue)},
       [](IColorThemeDropperSuite* s) { return s->BeginApply(nullptr, nullptr); }, kFalse,
       {"c.CanBeginApply", "c.BeginApply", "b.CanBeginApply", "b.BeginApply", "a.CanBeginApply"}},
      {"begin skips suites that cannot", {Begins(kTrue, kTrue), Begins(kFalse, kFalse)},
       [](IColorThemeDropperSuite* s) { return s->BeginApply(nullptr, nullptr); }, kTrue,
       {"b.CanBeginApply", "a.CanBeginApply", "a.BeginApply"}},
      {"can-begin until true", {Begins(kTrue, kTrue), Begins(kTrue, kTrue)},
       [](IColorThemeDropperSuite* s) { return s->CanBeginApply(); }, kTrue, {"b.CanBeginApply"}},
      {"tracking until true", {Tracks(kTrue), Tracks(kFalse)},
       [](IColorThemeDropperSuite* s) { return s->IsApplyTracking(); }, kTrue,
       {"b.IsApplyTracking", "a.IsApplyTracking"}},
      {"end over the tracking suites", {Tracks(kTrue, kFalse), Tracks(kFalse), Tracks(kTrue, kFalse)},
       [](IColorThemeDropperSuite* s) { return s->EndApply(nullptr); }, kFalse,
       {"c.IsApplyTracking", "c.EndApply", "b.IsApplyTracking", "a.IsApplyTracking"}},
      {"continue reaches every tracking suite", {Tracks(kTrue), Tracks(kFalse), Tracks(kTrue)},
       [&](IColorThemeDropperSuite* s) {
         s->ContinueApply(p, kTrue);
         return 0;
       },
       0, {"c.IsApplyTracking", "c.ContinueApply", "b.IsApplyTracking", "a.IsApplyTracking", "a.ContinueApply"}},
      {"abort and auto-scroll reach every tracking suite", {Tracks(kTrue, kFalse), Tracks(kTrue, kFalse)},
       [&](IColorThemeDropperSuite* s) {
         // The scripted suites go on answering true to the tracking question after the abort, so
         // the auto-scroll walks both of them again.
         s->AbortApply(nullptr);
         s->AutoScrollApply(p);
         return 0;
       },
       0,
       {"b.IsApplyTracking", "b.AbortApply", "a.IsApplyTracking", "a.AbortApply", "b.IsApplyTracking",
        "b.AutoScrollApply", "a.IsApplyTracking", "a.AutoScrollApply"}},
      {"an empty selection refuses nothing", {},
       [&](IColorThemeDropperSuite* s) {
         // Folds eight calls into one number. A true answer or nonzero error gives -1; otherwise
         // the sum is 3 only when both calls answer true, while 1 would mean begin alone and 2 end
         // alone.
         return (s->CanApplyStroke(p) || s->CanApplyFill(p) || s->CanBeginApply() || s->IsApplyTracking() ||
                 s->ApplyFill(p, nullptr) || s->ApplyStroke(p, nullptr))
                    ? -1
                    : s->BeginApply(nullptr, nullptr) + 2 * s->EndApply(nullptr);
       },
       3, {}},
  };
  for (const DispatchCase& c : cases) {
    SCOPED_TRACE(c.name);
    TestHost host;
    // A fatal assertion leaves the whole test, so a host that doesn't start also ends the rows
    // after it.
    ASSERT_TRUE(host.IsRunning()) << host.ErrorText();
    // Declared ahead of the suites, which are given its address, so that it is destroyed after
    // their pointers.
    Log log;
    std::vector<InterfacePtr<IColorThemeDropperSuite>> suites;
    // Carries the same pointers in the same order for the selection, while the vector above holds
    // the references.
    std::vector<INxUnknown*> raw;
    for (std::size_t i = 0; i < c.suites.size(); ++i) {
      suites.push_back(NewScriptedColorThemeSuite(std::string(1, static_cast<char>('a' + i)), c.suites[i], &log));
      ASSERT_TRUE(suites.back());
      raw.push_back(suites.back().get());
    }
    InterfacePtr<INxUnknown> selection(NewScriptedSelection(raw));
    InterfacePtr<IColorThemeDropperSuite> abstract(selection, kColorThemeDropperSuiteInterfaceID);
    ASSERT_TRUE(abstract);
    // The call has to run before the log is compared, since it is what fills it.
    EXPECT_EQ(c.call(abstract.get()), c.result);
    EXPECT_EQ(log, c.log);
  }
}

}  // namespace
