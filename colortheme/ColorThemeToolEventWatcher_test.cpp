// The colour theme tool's keys as the user presses them with the tool
// selected: stepping colours and themes, Esc, the direct-add key, and
// Cmd/Ctrl pausing the rollover highlight.
#include <gtest/gtest.h>

#include "colortheme/ColorThemeIDs.h"
#include "colortheme/ColorThemeTesting.h"
#include "colortheme/ColorThemeToolTesting.h"
#include "host/app/tools/ToolBoxUtils.h"
#include "host/sdk/HostClassIDs.h"
#include "host/sdk/runtime/ToolState.h"
#include "host/sdk/tool/IMouseWatcher.h"

namespace {

// Starts each test with three stored themes and empty records, so what a test reads from the
// records comes from its own actions.
class KeyTest : public ColorThemeToolTest {
 protected:
  void SetUp() override {
    ColorThemeToolTest::SetUp();
    StoreThemes();
    host.ClearRecords();
  }

  // Three themes of five, two and five colours.
  void StoreThemes() {
    state->SetThemeColors(kThemeKindColorful, kFiveColors);
    state->SetThemeColors(kThemeKindBright, Theme({{1, 0, 0}, {0, 1, 0}}));
    state->SetThemeColors(kThemeKindDark, Theme({{0.5, 0, 0}, {0, 0.5, 0}, {0, 0, 0.5}, {0.5, 0.5, 0}, {0, 0, 0}}));
  }

  // Reaches the watcher through the tool's boss, under the same interface ID that SetRollover
  // queries, so the tests see the object that the keys pause.
  InterfacePtr<IMouseWatcher> Rollover() const {
    InterfacePtr<INxUnknown> tool(GetToolBox()->QueryTool(kColorThemeToolClass));
    return InterfacePtr<IMouseWatcher>(tool, kColorThemeToolMouseWatcherInterfaceID);
  }
};

// Both the theme and the colour index are checked in every row, so a step along one that disturbs
// the other fails.
TEST_F(KeyTest, ArrowsStepColoursAndThemesInApplyModeOnly) {
  struct Case {
    const char* name;
    ColorThemeToolMode mode;
    ThemeKind active;
    uint32 index;
    VirtualKey key;
    ThemeKind wantActive;
    uint32 wantIndex;
    // True where the key should move the active theme. That records exactly one event, while a
    // colour step records none.
    bool moodChange;
  };
  // The themes sit at positions 0, 1 and 2 in the order stored. Down from the dark theme gives (2
  // + 1) % 3 = 0, the colorful one, and Up from the colorful theme gives (0 - 1 + 3) % 3 = 2, the
  // dark one.
  const Case cases[] = {
      {"Left from the first colour", kColorThemeModeApply, kThemeKindColorful, 0, kVirtualLeftArrowKey,
       kThemeKindColorful, 4, false},
      {"Right from the last colour", kColorThemeModeApply, kThemeKindColorful, 4, kVirtualRightArrowKey,
       kThemeKindColorful, 0, false},
      {"Right", kColorThemeModeApply, kThemeKindColorful, 1, kVirtualRightArrowKey, kThemeKindColorful, 2, false},
      {"Down from the last theme", kColorThemeModeApply, kThemeKindDark, 3, kVirtualDownArrowKey, kThemeKindColorful, 3,
       true},
      {"Up from the first theme", kColorThemeModeApply, kThemeKindColorful, 1, kVirtualUpArrowKey, kThemeKindDark, 1,
       true},
      {"Down keeps the index", kColorThemeModeApply, kThemeKindColorful, 1, kVirtualDownArrowKey, kThemeKindBright, 1,
       true},
      {"arrows in pick mode", kColorThemeModePick, kThemeKindColorful, 1, kVirtualRightArrowKey, kThemeKindColorful, 1,
       false},
      {"Down in pick mode", kColorThemeModePick, kThemeKindColorful, 1, kVirtualDownArrowKey, kThemeKindColorful, 1,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    state->SetToolMode(c.mode);
    state->SetActiveThemeKind(c.active);
    state->SetSelectedColorIndex(c.index);
    // Setting up the row can record events of its own; clearing them here leaves only those caused
    // by the key.
    host.ClearRecords();
    // Covers the press and the release, which is why two application updates are expected below.
    Key(c.key);
    EXPECT_EQ(state->GetActiveThemeKind(), c.wantActive);
    EXPECT_EQ(state->GetSelectedColorIndex(), c.wantIndex);
    EXPECT_EQ(Events(), c.moodChange ? std::vector<std::string>{"Active Mood Change"} : std::vector<std::string>{});
    // Every key event asks the application to update, handled or not.
    EXPECT_EQ(ToolRecords::ApplicationUpdates(), 2u);
  }
}

// With one theme the step would land on the same position, (0 + 1) % 1 = 0. The empty event list
// shows that the active kind isn't even set again.
TEST_F(KeyTest, OneStoredThemeDoesNotStep) {
  // Drops the three themes stored by SetUp so that exactly one remains.
  state->ResetThemes();
  state->SetThemeColors(kThemeKindColorful, kFiveColors);
  state->SetActiveThemeKind(kThemeKindColorful);
  state->SetToolMode(kColorThemeModeApply);
  host.ClearRecords();
  Key(kVirtualDownArrowKey);
  Key(kVirtualUpArrowKey);
  EXPECT_EQ(state->GetActiveThemeKind(), kThemeKindColorful);
  EXPECT_TRUE(Events().empty());
}

// Pick mode has its own row because Esc drops the themes there as well, although there is no apply
// mode to leave.
TEST_F(KeyTest, EscLeavesApplyModeAndDropsTheThemesUnlessAPopupIsOpen) {
  struct Case {
    const char* name;
    ColorThemeToolMode mode;
    bool popup;
    uint32 themesAfter;
  };
  for (const Case& c : {Case{"apply", kColorThemeModeApply, false, 0}, Case{"pick", kColorThemeModePick, false, 0},
                        Case{"popup open", kColorThemeModeApply, true, 3}}) {
    SCOPED_TRACE(c.name);
    // Stored again for each row, since Esc in the row before may have dropped them.
    StoreThemes();
    state->SetToolMode(c.mode);
    // Any object will do as the popup, because KeyDown only tests whether one is open.
    InterfacePtr<INxUnknown> popup(host.CreateObject<INxUnknown>(kClassIDListDataClass, kNxUnknownInterfaceID));
    ToolState::SetOpenPopupWindow(c.popup ? popup.get() : nullptr);
    Key(kVirtualEscapeKey);
    // Cleared before the local popup pointer goes out of scope, so the host state doesn't keep a
    // pointer to a released object.
    ToolState::SetOpenPopupWindow(nullptr);
    EXPECT_EQ(state->GetThemeCount(), c.themesAfter);
    EXPECT_EQ(state->GetToolMode(), c.popup ? c.mode : kColorThemeModePick);
  }
}

TEST_F(KeyTest, TheDirectAddKeyHoldsTheFlagWhileDownButNotWithCmd) {
  struct Case {
    const char* name;
    uint16 locale;
    VirtualKey key;
    uint32 modifiers;
    bool16 whileDown;
    // False for a key that isn't the direct-add key under the row's locale; its release must leave
    // the flag alone.
    bool releaseClears;
  };
  const Case cases[] = {
      {"Q", 0x0000, VirtualKey(u'Q'), 0, kTrue, true},
      {"Q with Cmd", 0x0000, VirtualKey(u'Q'), kCommandModifier, kFalse, true},
      {"1 is ordinary", 0x0000, VirtualKey(u'1'), 0, kFalse, false},
      {"Japanese: 1", 0x0001, VirtualKey(u'1'), 0, kTrue, true},
      {"Japanese: Q is ordinary", 0x0001, VirtualKey(u'Q'), 0, kFalse, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The locale changes between rows without selecting the tool again, which works because the
    // key is looked up for every event.
    host.SetLocale(c.locale);
    state->SetDirectAdd(kFalse);
    KeyDown(c.key, c.modifiers);
    EXPECT_EQ(state->GetDirectAdd(), c.whileDown);
    // Released with no modifier test.
    state->SetDirectAdd(kTrue);
    // The flag was just set by hand, so the release is tested even in rows where the press left it
    // off, such as Q with Cmd.
    KeyUp(c.key, c.modifiers);
    EXPECT_EQ(state->GetDirectAdd(), c.releaseClears ? kFalse : kTrue);
  }
}

// Checks the watching state before, during and after the hold, so a rollover that was never on
// can't pass as paused.
TEST_F(KeyTest, CmdPausesTheRolloverUntilItsRelease) {
  InterfacePtr<IMouseWatcher> rollover = Rollover();
  ASSERT_TRUE(rollover);
  EXPECT_TRUE(rollover->IsWatching());
  KeyDown(kVirtualCmdKey, kCommandModifier);
  EXPECT_FALSE(rollover->IsWatching());
  KeyUp(kVirtualCmdKey, 0);
  EXPECT_TRUE(rollover->IsWatching());
}

TEST_F(KeyTest, KeysAreLeftAloneWhileTheHostHoldsAlertsBackOrTheToolIsNotSelected) {
  state->SetToolMode(kColorThemeModeApply);
  state->SetActiveThemeKind(kThemeKindColorful);
  // Right from index 1 would give 2 in apply mode, so an index still at 1 proves the key was
  // ignored.
  state->SetSelectedColorIndex(1);
  host.SetAlertSuppressed(true);
  Key(kVirtualRightArrowKey);
  // Lifted before the second half, so that the tool selection alone accounts for the ignored key
  // there.
  host.SetAlertSuppressed(false);
  EXPECT_EQ(state->GetSelectedColorIndex(), 1u);
  SelectTool(kHostToolClass);
  Key(kVirtualRightArrowKey);
  EXPECT_EQ(state->GetSelectedColorIndex(), 1u);
}

}  // namespace
