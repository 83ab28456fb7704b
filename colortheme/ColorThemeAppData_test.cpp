/*
 * Checks the theme state through its interface on a test host: what is stored, which announcements
 * go out and which usage events are reported. The first test runs a table of cases, where a case
 * prepares the state, then starts counting, performs one action and compares the counts. The other
 * tests cover usage reporting, the tolerance of the pick point, the picked and used flags, and
 * reads beyond the stored records.
 */
#include "colortheme/ColorThemeAppData.h"

#include <functional>

#include <gtest/gtest.h>

#include "colortheme/ColorThemeTesting.h"

namespace {

using State = IColorThemeAppData;

// Two colours against one in kBlue, so the two themes already differ in length and are never taken
// for equal.
const TqVector<ColorArray> kRed = Theme({{1, 0, 0}, {0.5, 0, 0}});
const TqVector<ColorArray> kBlue = Theme({{0, 0, 1}});

// Lists the kinds in record order, so that a case can check position as well as presence.
std::vector<ThemeKind> Kinds(State* s) {
  std::vector<ThemeKind> kinds;
  for (uint32 i = 0; i < s->GetThemeCount(); ++i) kinds.push_back(s->GetThemeKindAt(i));
  return kinds;
}

// One row of the table. setUp and check may be empty; what setUp announces or reports is not
// counted.
struct StateCase {
  const char* name;
  std::function<void(State*)> setUp;
  std::function<void(State*)> act;
  // Expected counts in this order, which the rows rely on: 0, 1, 0, 1 means one data change and
  // one usage event.
  std::size_t modeChanges, dataChanges, resets, usageEvents;
  std::function<void(State*)> check;
};

TEST(ColorThemeAppData, AnnouncesRealChangesOnly) {
  const std::vector<StateCase> cases = {
      {"same kind", nullptr, [](State* s) { s->SetActiveThemeKind(kThemeKindColorful); }, 0, 0, 0, 0, nullptr},
      {"new kind", nullptr, [](State* s) { s->SetActiveThemeKind(kThemeKindAnalogous); }, 0, 1, 0, 1,
       [](State* s) { EXPECT_EQ(s->GetActiveThemeKind(), kThemeKindAnalogous); }},
      {"same index", nullptr, [](State* s) { s->SetSelectedColorIndex(0); }, 0, 0, 0, 0, nullptr},
      {"new index", nullptr, [](State* s) { s->SetSelectedColorIndex(3); }, 0, 1, 0, 0,
       [](State* s) { EXPECT_EQ(s->GetSelectedColorIndex(), 3u); }},
      {"same mode", nullptr, [](State* s) { s->SetToolMode(kColorThemeModePick); }, 0, 0, 0, 0, nullptr},
      {"new mode", nullptr, [](State* s) { s->SetToolMode(kColorThemeModeApply); }, 1, 0, 0, 0, nullptr},
      {"any mode value", nullptr, [](State* s) { s->SetToolMode(static_cast<ColorThemeToolMode>(7)); }, 1, 0, 0, 0,
       [](State* s) { EXPECT_EQ(s->GetToolMode(), 7u); }},
      {"pick point and direct add announce nothing", nullptr,
       [](State* s) {
         // Neither call may announce: both values are stored silently, even though they differ
         // from the defaults.
         s->SetPickPoint({3, 4});
         s->SetDirectAdd(kTrue);
       },
       0, 0, 0, 0, [](State* s) { EXPECT_EQ(s->GetPickPoint(), NxPoint(3, 4)); }},
      {"new theme", nullptr, [](State* s) { s->SetThemeColors(kThemeKindDark, kRed); }, 0, 1, 0, 0,
       [](State* s) { EXPECT_EQ(Kinds(s), std::vector<ThemeKind>{kThemeKindDark}); }},
      {"same colours again replace in place and announce",
       [](State* s) {
         // Two records are needed to tell replacing from removing and appending, which would give
         // Deep, Dark instead of Dark, Deep.
         s->SetThemeColors(kThemeKindDark, kRed);
         s->SetThemeColors(kThemeKindDeep, kBlue);
       },
       [](State* s) { s->SetThemeColors(kThemeKindDark, kRed); }, 0, 1, 0, 0,
       [](State* s) { EXPECT_EQ(Kinds(s), (std::vector<ThemeKind>{kThemeKindDark, kThemeKindDeep})); }},
      {"equal theme of another kind, not active: nothing stored",
       [](State* s) { s->SetThemeColors(kThemeKindDark, kRed); },
       [](State* s) { s->SetThemeColors(kThemeKindDeep, Theme({{1, 0, 5e-9}, {0.5, 0, 0}})); }, 0, 0, 0, 0,
       [](State* s) {
         // The blue component differs by 5e-9, below the tolerance of 1e-8, so the themes are
         // equal. Deep isn't the active kind, so Dark keeps its record.
         EXPECT_EQ(Kinds(s), std::vector<ThemeKind>{kThemeKindDark});
         EXPECT_TRUE(s->GetThemeColors(kThemeKindDeep).empty());
       }},
      {"equal theme for the active kind takes the older one's place at the end",
       [](State* s) {
         // Colorful is the active kind by default, so giving it the colours of Dark takes the path
         // that erases the older record.
         s->SetThemeColors(kThemeKindDark, kRed);
         s->SetThemeColors(kThemeKindDeep, kBlue);
       },
       [](State* s) { s->SetThemeColors(kThemeKindColorful, kRed); }, 0, 1, 0, 0,
       [](State* s) {
         // Dark is erased from the front and Colorful is appended after Deep.
         EXPECT_EQ(Kinds(s), (std::vector<ThemeKind>{kThemeKindDeep, kThemeKindColorful}));
         // The count follows the active kind, whose new record holds the two colours of kRed.
         EXPECT_EQ(s->GetActiveColorCount(), 2u);
       }},
      {"a difference of exactly 1e-8 makes another theme",
       [](State* s) { s->SetThemeColors(kThemeKindDark, Theme({{0, 0, 0}})); },
       [](State* s) { s->SetThemeColors(kThemeKindDeep, Theme({{0, 0, 1e-8}})); }, 0, 1, 0, 0,
       [](State* s) { EXPECT_EQ(s->GetThemeCount(), 2u); }},
      {"three and four components never compare equal",
       [](State* s) { s->SetThemeColors(kThemeKindDark, Theme({{0, 0, 0}})); },
       [](State* s) { s->SetThemeColors(kThemeKindDeep, Theme({{0, 0, 0, 0}})); }, 0, 1, 0, 0,
       [](State* s) { EXPECT_EQ(s->GetThemeCount(), 2u); }},
      {"themes of different lengths never compare equal",
       [](State* s) { s->SetThemeColors(kThemeKindDark, kRed); },
       [](State* s) { s->SetThemeColors(kThemeKindDeep, Theme({{1, 0, 0}})); }, 0, 1, 0, 0,
       [](State* s) { EXPECT_EQ(s->GetThemeCount(), 2u); }},
      {"reset of an empty list announces; kind, index and mode stay",
       [](State* s) {
         // All three values differ from their defaults, so a reset that restored the defaults
         // would be noticed.
         s->SetActiveThemeKind(kThemeKindTriad);
         s->SetSelectedColorIndex(2);
         s->SetToolMode(kColorThemeModeApply);
       },
       [](State* s) { s->ResetThemes(); }, 0, 0, 1, 0,
       [](State* s) {
         EXPECT_EQ(s->GetActiveThemeKind(), kThemeKindTriad);
         EXPECT_EQ(s->GetSelectedColorIndex(), 2u);
         EXPECT_EQ(s->GetToolMode(), kColorThemeModeApply);
       }},
      {"reset removes every record",
       [](State* s) {
         s->SetThemeColors(kThemeKindDark, kRed);
         s->SetThemeColors(kThemeKindDeep, kBlue);
       },
       [](State* s) { s->ResetThemes(); }, 0, 0, 1, 0,
       [](State* s) {
         EXPECT_EQ(s->GetThemeCount(), 0u);
         // The value for "no such kind", the same one a caller gets when the kind was never
         // stored.
         EXPECT_EQ(s->IndexOfThemeKind(kThemeKindDark), 0xFFFFFFFFu);
         // Position 0 is already past the end of an empty list, which gives the zero kind.
         EXPECT_EQ(s->GetThemeKindAt(0), 0);
       }},
  };
  for (const StateCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new host for each row, so that no state or count carries over from the row before.
    TestHost host;
    ASSERT_TRUE(host.IsRunning()) << host.ErrorText();
    InterfacePtr<State> state = QueryState(host);
    ASSERT_TRUE(state);
    if (c.setUp) c.setUp(state.get());
    // Must come after setUp, or the announcements made there would be counted as well.
    StateWatcher watcher(host);
    // Drops usage events from setUp. The row that first selects Triad expects 0 events and would
    // otherwise see 1.
    host.ClearRecords();
    c.act(state.get());
    EXPECT_EQ(watcher.ModeChanges(), c.modeChanges);
    EXPECT_EQ(watcher.DataChanges(), c.dataChanges);
    EXPECT_EQ(watcher.Resets(), c.resets);
    EXPECT_EQ(host.UsageEvents().size(), c.usageEvents);
    if (c.check) c.check(state.get());
  }
}

TEST(ColorThemeAppData, KindChangeReportsAfterTheValueIsStored) {
  TestHost host;
  ASSERT_TRUE(host.IsRunning()) << host.ErrorText();
  InterfacePtr<State> state = QueryState(host);
  state->SetActiveThemeKind(kThemeKindMuted);
  const std::vector<UsageRecord> expected = {{"ColorThemeTool", "ColorThemeTool", "Active Mood Change"}};
  // One event for one change of kind.
  EXPECT_EQ(host.UsageEvents(), expected);
  // With reporting off the change and its announcement still happen.
  host.SetUsageReporting(false);
  // Created after the change to Muted, so the single data change expected below belongs to Shades.
  StateWatcher watcher(host);
  state->SetActiveThemeKind(kThemeKindShades);
  EXPECT_EQ(state->GetActiveThemeKind(), kThemeKindShades);
  EXPECT_EQ(watcher.DataChanges(), 1u);
  // Still only the event from Muted; the second change added none.
  EXPECT_EQ(host.UsageEvents(), expected);
}

TEST(ColorThemeAppData, PickPointMovesOnlyBy1e8OrMore) {
  TestHost host;
  ASSERT_TRUE(host.IsRunning()) << host.ErrorText();
  InterfacePtr<State> state = QueryState(host);
  state->SetPickPoint({10, 20});
  // Both axes move by 5e-9, under the tolerance, so the stored point must stay exactly as it was.
  state->SetPickPoint({10 + 5e-9, 20 - 5e-9});
  EXPECT_EQ(state->GetPickPoint(), NxPoint(10, 20));
  // Only y moves, by 2e-8; one axis over the tolerance is enough to replace the whole point.
  state->SetPickPoint({10, 20 + 2e-8});
  EXPECT_EQ(state->GetPickPoint(), NxPoint(10, 20 + 2e-8));
}

TEST(ColorThemeAppData, OnceUsedAPickedThemeNeverCountsAsUnusedAgain) {
  TestHost host;
  ASSERT_TRUE(host.IsRunning()) << host.ErrorText();
  InterfacePtr<State> state = QueryState(host);
  EXPECT_FALSE(state->IsThemePickedNotUsed());
  state->SetThemePicked();
  EXPECT_TRUE(state->IsThemePickedNotUsed());
  // A reset clears the records but not the flags, so the picked theme still counts as unused.
  state->ResetThemes();
  EXPECT_TRUE(state->IsThemePickedNotUsed());
  state->SetThemeUsed();
  // Picking again after use changes nothing, because the used flag is never cleared.
  state->SetThemePicked();
  EXPECT_FALSE(state->IsThemePickedNotUsed());
}

TEST(ColorThemeAppData, ReadsPastTheRecordsAnswerNothing) {
  TestHost host;
  ASSERT_TRUE(host.IsRunning()) << host.ErrorText();
  InterfacePtr<State> state = QueryState(host);
  // Bright isn't the active kind, which is why the active colour count below is 0 although a theme
  // is stored.
  state->SetThemeColors(kThemeKindBright, kBlue);
  EXPECT_EQ(state->GetThemeKindAt(0), kThemeKindBright);
  EXPECT_EQ(state->GetThemeKindAt(1), 0);
  // The "not found" index passed straight back as a position must also be handled as out of range.
  EXPECT_EQ(state->GetThemeKindAt(0xFFFFFFFF), 0);
  EXPECT_EQ(state->GetActiveColorCount(), 0u);
  // A copy: changing it leaves the stored theme alone.
  TqVector<ColorArray> copy = state->GetThemeColors(kThemeKindBright);
  // Blue's first component is 0, so reading 0.0 from the state afterwards shows that the change
  // stayed in the copy.
  copy[0][0] = 0.25;
  EXPECT_EQ(state->GetThemeColors(kThemeKindBright)[0][0], 0.0);
}

}  // namespace
