// The colour theme preferences and their command, through the host.
#include "colortheme/IColorThemeToolPrefs.h"

#include <gtest/gtest.h>

#include "colortheme/ColorThemeIDs.h"
#include "colortheme/ISetColorThemeToolPrefsCmdData.h"
#include "host/app/testing/TestHost.h"
#include "host/sdk/CmdUtils.h"
#include "host/sdk/MemoryStream.h"
#include "host/sdk/PersistUtils.h"

namespace {

// gtest builds a new fixture for each test, so host and prefs are made anew every time. host is
// declared before prefs, so the interface pointer is released while the host still exists.
class ColorThemeToolPrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(host.IsRunning()) << host.ErrorText();
    prefs = host.QuerySessionPreferences<IColorThemeToolPrefs>(kColorThemeToolPrefsInterfaceID);
    ASSERT_TRUE(prefs);
  }

  // Runs the set command from creation to processing. The command data must read kFalse and 0
  // before Set, which shows that nothing is carried over from an earlier command.
  ErrorCode RunCommand(bool16 ignore, int32 mode) {
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kSetColorThemeToolPrefsCmdClass));
    InterfacePtr<ISetColorThemeToolPrefsCmdData> data(cmd, kSetColorThemeToolPrefsCmdDataInterfaceID);
    EXPECT_TRUE(data);
    // EXPECT_TRUE doesn't leave the function, so a null data pointer has to be turned away before
    // it is used.
    if (!data) return kFailure;
    EXPECT_EQ(data->GetIgnoreTransparency(), kFalse);
    EXPECT_EQ(data->GetSwatchColorMode(), 0);
    data->Set(ignore, mode);
    return CmdUtils::ProcessCommand(cmd.get());
  }

  TestHost host;
  InterfacePtr<IColorThemeToolPrefs> prefs;
};

TEST_F(ColorThemeToolPrefsTest, StartAsAutoWithTransparency) {
  EXPECT_EQ(prefs->GetIgnoreTransparency(), kFalse);
  EXPECT_EQ(prefs->GetSwatchColorMode(), kSwatchColorModeAuto);
}

TEST_F(ColorThemeToolPrefsTest, SettersAnnounceOnlyRealChangesWithTheMonitorOff) {
  host.ClearRecords();
  prefs->SetIgnoreTransparency(kFalse);
  prefs->SetSwatchColorMode(kSwatchColorModeAuto);
  EXPECT_TRUE(host.PreDirties().empty());

  prefs->SetIgnoreTransparency(kTrue);
  prefs->SetSwatchColorMode(kSwatchColorModeRGB);
  // Two setters with a real change give two records; the calls above that repeated the defaults
  // gave none.
  ASSERT_EQ(host.PreDirties().size(), 2u);
  for (const PreDirtyRecord& r : host.PreDirties()) {
    EXPECT_EQ(r.implID, kColorThemeToolPrefsImpl);
    // The implementation is the interface object itself (single inheritance).
    EXPECT_EQ(r.impl, static_cast<const void*>(prefs.get()));
    EXPECT_EQ(r.allowModification, kFalse);
    EXPECT_FALSE(r.monitorEnabled);
  }
  EXPECT_EQ(prefs->GetIgnoreTransparency(), kTrue);
  EXPECT_EQ(prefs->GetSwatchColorMode(), kSwatchColorModeRGB);
  // The monitor is on again afterwards.
  InterfacePtr<IWorkspace> workspace = host.SessionWorkspace();
  EXPECT_NE(GetDataBase(workspace.get())->IsChangesMonitorEnabled(), kFalse);
}

TEST_F(ColorThemeToolPrefsTest, StreamHoldsTheFlagThenA32BitMode) {
  prefs->SetIgnoreTransparency(kTrue);
  // A negative mode shows that the sign survives the trip through the stream.
  prefs->SetSwatchColorMode(static_cast<SwatchColorMode>(-3));
  const std::vector<uint8> bytes = TestHost::Save(prefs.get());

  // Both are reset so that the checks after Load can't pass on values left over from before Save.
  prefs->SetIgnoreTransparency(kFalse);
  prefs->SetSwatchColorMode(kSwatchColorModeAuto);
  ASSERT_EQ(TestHost::Load(prefs.get(), bytes), StreamState::kGood);
  EXPECT_EQ(prefs->GetIgnoreTransparency(), kTrue);
  // A stored value outside 0-2 stays what it was.
  EXPECT_EQ(static_cast<int32>(prefs->GetSwatchColorMode()), -3);

  // The raw form, through the object's own ReadWrite.
  MemoryStream stream(std::vector<uint8>{1, 2, 0, 0, 0});
  // The bytes are a flag of 1, then 2, 0, 0, 0 with the low byte first, which makes mode 2. The
  // flag is cleared here so that kTrue can only come from the stream.
  prefs->SetIgnoreTransparency(kFalse);
  prefs->ReadWrite(&stream, kColorThemeToolPrefsImpl);
  EXPECT_EQ(prefs->GetIgnoreTransparency(), kTrue);
  EXPECT_EQ(prefs->GetSwatchColorMode(), kSwatchColorModeRGB);
}

TEST_F(ColorThemeToolPrefsTest, ShortOrBadStreamsKeepBothValues) {
  // This mode differs from the 2 in the damaged bytes, so a mode taken from them would show.
  prefs->SetSwatchColorMode(kSwatchColorModeCMYK);
  const std::vector<std::vector<uint8>> damaged = {
      {1, 2, 0},           // the mode cut short
      {7, 2, 0, 0, 0},     // not a flag byte
      {},
  };
  for (const std::vector<uint8>& bytes : damaged) {
    MemoryStream stream(bytes);
    prefs->ReadWrite(&stream, kColorThemeToolPrefsImpl);
    EXPECT_NE(stream.GetState(), StreamState::kGood);
    // In the first case the flag byte 1 is complete and only the mode runs out; even so, the flag
    // must not reach the object.
    EXPECT_EQ(prefs->GetIgnoreTransparency(), kFalse);
    EXPECT_EQ(prefs->GetSwatchColorMode(), kSwatchColorModeCMYK);
  }
}

TEST_F(ColorThemeToolPrefsTest, CommandSetsBothAsASessionCommand) {
  host.ClearRecords();
  EXPECT_EQ(RunCommand(kTrue, kSwatchColorModeCMYK), kSuccess);
  EXPECT_EQ(prefs->GetIgnoreTransparency(), kTrue);
  EXPECT_EQ(prefs->GetSwatchColorMode(), kSwatchColorModeCMYK);
  ASSERT_EQ(host.Commands().size(), 1u);
  EXPECT_EQ(host.Commands()[0].cls, kSetColorThemeToolPrefsCmdClass);
  EXPECT_EQ(host.Commands()[0].name, u"Set Color Theme Tool Preferences");
  // Both values differ from the defaults, so each setter announces once: two records for one
  // command.
  EXPECT_EQ(host.PreDirties().size(), 2u);

  // The same values again: the command runs, nothing is announced.
  host.ClearRecords();
  EXPECT_EQ(RunCommand(kTrue, kSwatchColorModeCMYK), kSuccess);
  EXPECT_EQ(host.Commands().size(), 1u);
  EXPECT_TRUE(host.PreDirties().empty());
}

TEST_F(ColorThemeToolPrefsTest, CommandTargetsTheSessionAndIsARegularUndoStep) {
  InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kSetColorThemeToolPrefsCmdClass));
  ASSERT_TRUE(cmd);
  // The item list is empty and the command data keeps its initial kFalse and 0; the command must
  // still succeed and aim at the session.
  cmd->SetItemList(UIDList());
  ASSERT_EQ(CmdUtils::ProcessCommand(cmd.get()), kSuccess);
  EXPECT_EQ(cmd->GetTarget(), ICommand::kSessionTarget);
  EXPECT_EQ(cmd->GetUndoability(), ICommand::kRegularUndo);
}

}  // namespace
