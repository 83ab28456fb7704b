// The abstract eyedropper suite's dispatch over scripted concrete suites.
#include "eyedropper/EyeDropperSuite.h"

#include <functional>

#include <gtest/gtest.h>

#include "eyedropper/EyeDropperIDs.h"
#include "host/app/suites/ScriptedEyeDropperSuite.h"
#include "host/app/suites/ScriptedSuites.h"
#include "host/app/testing/TestHost.h"

namespace {

using Script = ScriptedEyeDropperSuite::Script;
using Log = std::vector<std::string>;

// Scripts a suite for the pick-up cases: can answers CanPickupAttributes and result is what
// PickupAttributes returns. Fields not set here keep Script's defaults, so a case states just what
// its rule depends on.
Script Picks(bool16 can, ErrorCode result = 0) {
  Script s;
  s.canPickup = can;
  s.pickupResult = result;
  return s;
}

// The same split for apply. A non-zero result lets a case show where the walk over the suites
// ends.
Script Applies(bool16 can, ErrorCode result = 0) {
  Script s;
  s.canApply = can;
  s.applyResult = result;
  return s;
}

// can and answer are separate because a suite may be able to begin and still refuse: Begins(kTrue,
// kFalse) is asked, called, and returns kFalse.
Script Begins(bool16 can, bool16 answer) {
  Script s;
  s.canBeginApply = can;
  s.beginAnswer = answer;
  return s;
}

// endAnswer matters where tracking is true, since EndApply is expected to reach tracking suites
// alone.
Script Tracks(bool16 tracking, bool16 endAnswer = kTrue) {
  Script s;
  s.isApplyTracking = tracking;
  s.endAnswer = endAnswer;
  return s;
}

// Owns what one case needs. Each scripted suite writes to log through a pointer, so a Suites
// object must not be copied or moved after Make; log is declared first and therefore outlives the
// suites when the members are destroyed.
struct Suites {
  Log log;
  std::vector<InterfacePtr<IEyeDropperSuite>> suites;
  InterfacePtr<INxUnknown> selection;
  InterfacePtr<IEyeDropperSuite> abstract;

  // Suites named a, b, c, ... first to last, of class A unless classes says otherwise.
  void Make(const std::vector<Script>& scripts, const std::vector<ClassID>& classes = {}) {
    // Plain pointers for building the selection; the InterfacePtrs in suites hold on to the
    // objects.
    std::vector<INxUnknown*> raw;
    for (std::size_t i = 0; i < scripts.size(); ++i) {
      // classes may be shorter than scripts: with two scripts and one class, the second suite
      // falls back to class A.
      const ClassID cls = i < classes.size() ? classes[i] : kScriptedEyeDropperSuiteClassA;
      // The name is one letter counted from 'a', so index 2 gives "c" and its calls appear in the
      // log as "c.CanApplyAttributes".
      suites.push_back(NewScriptedEyeDropperSuite(std::string(1, static_cast<char>('a' + i)), scripts[i], &log, cls));
      raw.push_back(suites.back().get());
    }
    selection.reset(NewScriptedSelection(raw));
    // The suite under test is obtained from the selection by interface ID, as a client would do;
    // the tests assert that it exists.
    abstract = InterfacePtr<IEyeDropperSuite>(selection, kEyeDropperSuiteInterfaceID);
  }
};

// One scripted list of suites, one call, and the result and exact log expected from it.
struct DispatchCase {
  const char* name;
  std::vector<Script> suites;  // first to last; named a, b, c
  // Returns int32 so that bool16 answers and error codes share one result column.
  std::function<int32(IEyeDropperSuite*)> call;
  int32 result;
  Log log;
};

// The whole log is compared, so a case fails on a wrong order or an extra call as well as on a
// missing one.
TEST(EyeDropperSuite, DispatchesLastToFirstByEachOperationsRule) {
  const NxPoint p(5, 5);
  // Scripts are listed first to last but logs run last to first. With results 0, 5, 0, c returns
  // 0, b returns 5 and a is not even asked. In the refusal case b's kFalse leaves a still asked
  // CanBeginApply but not begun; in the end case a is likewise asked whether it tracks but not
  // ended.
  const std::vector<DispatchCase> cases = {
      {"apply results 0, 5, 0 in walk order stop at the 5",
       {Applies(kTrue, 0), Applies(kTrue, 5), Applies(kTrue, 0)},
       [&](IEyeDropperSuite* s) { return s->ApplyAttributes(nullptr, kFalse, p, nullptr, nullptr); }, 5,
       {"c.CanApplyAttributes", "c.ApplyAttributes", "b.CanApplyAttributes", "b.ApplyAttributes"}},
      {"pick-up only where the suite can", {Picks(kTrue, 3), Picks(kFalse, 4)},
       [&](IEyeDropperSuite* s) { return s->PickupAttributes(nullptr, kFalse, p, nullptr, nullptr); }, 3,
       {"b.CanPickupAttributes", "a.CanPickupAttributes", "a.PickupAttributes"}},
      {"no suite can pick up: 0 and none asked", {Picks(kFalse, 9)},
       [&](IEyeDropperSuite* s) { return s->PickupAttributes(nullptr, kFalse, p, nullptr, nullptr); }, 0,
       {"a.CanPickupAttributes"}},
      {"can-pick-up until the first true", {Picks(kTrue), Picks(kTrue), Picks(kFalse)},
       [&](IEyeDropperSuite* s) { return s->CanPickupAttributes(kFalse, p); }, kTrue,
       {"c.CanPickupAttributes", "b.CanPickupAttributes"}},
      {"can-apply false when none can", {Applies(kFalse), Applies(kFalse)},
       [&](IEyeDropperSuite* s) { return s->CanApplyAttributes(nullptr, kFalse, p); }, kFalse,
       {"b.CanApplyAttributes", "a.CanApplyAttributes"}},
      {"begin over two tracking suites: a refusal stops the calls",
       {Begins(kTrue, kTrue), Begins(kTrue, kFalse)},
       [](IEyeDropperSuite* s) { return s->BeginApply(nullptr, nullptr, nullptr, nullptr); }, kFalse,
       {"b.CanBeginApply", "b.BeginApply", "a.CanBeginApply"}},
      {"begin skips suites that cannot", {Begins(kTrue, kTrue), Begins(kFalse, kFalse)},
       [](IEyeDropperSuite* s) { return s->BeginApply(nullptr, nullptr, nullptr, nullptr); }, kTrue,
       {"b.CanBeginApply", "a.CanBeginApply", "a.BeginApply"}},
      {"can-begin until true", {Begins(kTrue, kTrue), Begins(kTrue, kTrue)},
       [](IEyeDropperSuite* s) { return s->CanBeginApply(); }, kTrue, {"b.CanBeginApply"}},
      {"tracking until true", {Tracks(kTrue), Tracks(kFalse)},
       [](IEyeDropperSuite* s) { return s->IsApplyTracking(); }, kTrue, {"b.IsApplyTracking", "a.IsApplyTracking"}},
      {"end over the tracking suites", {Tracks(kTrue, kFalse), Tracks(kFalse), Tracks(kTrue, kFalse)},
       [](IEyeDropperSuite* s) { return s->EndApply(nullptr, nullptr); }, kFalse,
       {"c.IsApplyTracking", "c.EndApply", "b.IsApplyTracking", "a.IsApplyTracking"}},
      {"continue, auto-scroll and abort reach every tracking suite", {Tracks(kTrue), Tracks(kFalse)},
       [&](IEyeDropperSuite* s) {
         // These calls return nothing, so the case returns 0 and the log carries the check.
         // Tracking is asked again for each call, which is why both IsApplyTracking entries appear
         // three times.
         s->ContinueApply(p, kTrue, nullptr);
         s->AutoScrollApply(tagPOINT{1, 2}, nullptr);
         s->AbortApply(nullptr, nullptr);
         return 0;
       },
       0,
       {"b.IsApplyTracking", "a.IsApplyTracking", "a.ContinueApply", "b.IsApplyTracking", "a.IsApplyTracking",
        "a.AutoScrollApply", "b.IsApplyTracking", "a.IsApplyTracking", "a.AbortApply"}},
      {"a selection without eyedropper suites", {},
       [&](IEyeDropperSuite* s) {
         CursorSpec spec(kToolDecidesCursorID, PluginID{});
         const ClassID cls = kScriptedEyeDropperSuiteClassA;
         // A single non-zero answer gives -1, which no correct run can produce.
         if (s->CanPickupAttributes(kFalse, p) || s->CanApplyAttributes(nullptr, kFalse, p) || s->CanBeginApply() ||
             s->IsApplyTracking() || s->GetCursor(spec, kFalse, &cls) ||
             s->PickupAttributes(nullptr, kFalse, p, nullptr, nullptr) ||
             s->ApplyAttributes(nullptr, kFalse, p, nullptr, nullptr))
           return -1;
         s->ContinueApply(p, kTrue, nullptr);
         // The weights tell the two answers apart: 1 means that only BeginApply was true, 2 only
         // EndApply, and 3 both, as expected.
         return s->BeginApply(nullptr, nullptr, nullptr, nullptr) + 2 * s->EndApply(nullptr, nullptr);
       },
       3, {}},
  };
  // Host and suites are new for each case, so nothing carries over. A failed ASSERT ends the whole
  // test, while a failed EXPECT goes on to the next case.
  for (const DispatchCase& c : cases) {
    SCOPED_TRACE(c.name);
    TestHost host;
    ASSERT_TRUE(host.IsRunning()) << host.ErrorText();
    Suites s;
    s.Make(c.suites);
    ASSERT_TRUE(s.abstract);
    EXPECT_EQ(c.call(s.abstract.get()), c.result);
    EXPECT_EQ(s.log, c.log);
  }
}

// The default id equals the one the CursorSpec starts with, so Cursor(kTrue) scripts a suite that
// answers true without choosing a cursor.
Script Cursor(bool16 answer, int32 id = kToolDecidesCursorID) {
  Script s;
  s.cursorAnswer = answer;
  s.cursorID = id;
  return s;
}

// classes runs parallel to suites; hitClass is the class under the mouse that decides which of
// them may be asked.
struct CursorCase {
  const char* name;
  std::vector<Script> suites;
  std::vector<ClassID> classes;
  ClassID hitClass;
  // bool16 rather than bool, so that a modifier value of 2 reaches GetCursor unchanged.
  bool16 shift;
  bool16 answer;
  int32 cursor;  // the CursorSpec's id afterwards
  Log log;
};

// A suite of another class must leave no trace in the log: with classes A and B and a hit on A, b
// is missing although it would have answered 300.
TEST(EyeDropperSuite, CursorsComeOnlyFromSuitesOfTheHitClass) {
  const ClassID A = kScriptedEyeDropperSuiteClassA, B = kScriptedEyeDropperSuiteClassB;
  const std::vector<CursorCase> cases = {
      {"a suite of another class is never asked", {Cursor(kTrue, 200), Cursor(kTrue, 300)}, {A, B}, A, kFalse,
       kTrue, 200, {"a.GetCursor"}},
      {"a suite's own cursor stays", {Cursor(kTrue, 300)}, {B}, B, kTrue, kTrue, 300, {"a.GetCursor"}},
      {"true without a cursor: the picked cursor", {Cursor(kTrue)}, {A}, A, kFalse, kTrue, kEyeDropperPickedCursor,
       {"a.GetCursor"}},
      // Shift arrives as the provider's modifier bit (2), not as 1.
      {"true without a cursor under Shift: the picked Shift cursor", {Cursor(kTrue)}, {A}, A, 2, kTrue,
       kEyeDropperPickedShiftCursor, {"a.GetCursor"}},
      {"no suite answers: false, the CursorSpec untouched", {Cursor(kFalse), Cursor(kFalse)}, {A, A}, A, kFalse, kFalse,
       kToolDecidesCursorID, {"b.GetCursor", "a.GetCursor"}},
      {"no suite of the hit class", {Cursor(kTrue, 200)}, {A}, B, kFalse, kFalse, kToolDecidesCursorID, {}},
  };
  for (const CursorCase& c : cases) {
    SCOPED_TRACE(c.name);
    TestHost host;
    ASSERT_TRUE(host.IsRunning()) << host.ErrorText();
    Suites s;
    s.Make(c.suites, c.classes);
    ASSERT_TRUE(s.abstract);
    // Starting from a known id shows whether a refused request left the CursorSpec alone.
    CursorSpec spec(kToolDecidesCursorID, PluginID{});
    EXPECT_EQ(s.abstract->GetCursor(spec, c.shift, &c.hitClass), c.answer);
    EXPECT_EQ(spec.cursorID, c.cursor);
    // Cases that expect a cursor also check its plug-in, which starts out as an empty PluginID.
    if (c.cursor > 0) {
      EXPECT_EQ(spec.plugIn, kEyeDropperPluginID);
    }
    EXPECT_EQ(s.log, c.log);
  }
}

}  // namespace
