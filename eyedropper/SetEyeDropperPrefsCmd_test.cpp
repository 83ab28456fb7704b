// The preferences command, run through the host on the session filters.
#include "eyedropper/EyeDropperIDs.h"
#include "eyedropper/EyeDropperTesting.h"
#include "eyedropper/ISetEyeDropperPrefsCmdData.h"
#include "host/sdk/CmdUtils.h"

namespace {

// The position of a filter here is also its position in the vector that AllStates() returns.
const NxIID kAllFilters[] = {
    kEyeStrokeAttrFilterInterfaceID,  kEyeFillAttrFilterInterfaceID,    kEyeCharAttrFilterInterfaceID,
    kEyeParaAttrFilterInterfaceID,    kEyeObjectAttrFilterInterfaceID,  kCJKEyeCharAttrFilterInterfaceID,
    kCJKEyeParaAttrFilterInterfaceID, kMEEyeCharAttrFilterInterfaceID,  kMEEyeParaAttrFilterInterfaceID,
    kEyeTableAttrFilterInterfaceID,
};

// Runs the command through the host and compares the states of the session filters before and
// after.
class SetEyeDropperPrefsCmdTest : public EyeDropperHostTest {
 protected:
  // A filter that cannot be had reads as a default FilterState, so a comparison still runs and no
  // null pointer is used.
  FilterState StateOf(const NxIID& iid) {
    auto filter = SessionFilter(iid);
    if (!filter) return {};
    // The leading :: is needed: this member hides the free function of the same name.
    return ::StateOf(filter.get());
  }

  std::vector<FilterState> AllStates() {
    std::vector<FilterState> states;
    for (const NxIID& iid : kAllFilters) states.push_back(StateOf(iid));
    return states;
  }

  // Creates, fills and runs one command; setStyle < 0 leaves the style flag alone.
  ErrorCode Run(const NxIID& filter, std::vector<uint32> classes, bool16 enabled, int setStyle) {
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kSetEyeDropperPrefsCmdClass));
    EXPECT_TRUE(cmd);
    InterfacePtr<ISetEyeDropperPrefsCmdData> data(cmd.get(), kSetEyeDropperPrefsCmdDataInterfaceID);
    EXPECT_TRUE(data);
    // EXPECT_TRUE records a failure but does not leave the function, so this return keeps null
    // pointers from being used below.
    if (!cmd || !data) return kFailure;
    for (uint32 id : classes) data->AppendClass(ClassID(id));
    if (setStyle >= 0) data->SetStyleIncluded(setStyle ? kTrue : kFalse);
    data->Set(filter, enabled);
    return CmdUtils::ProcessCommand(cmd.get());
  }
};

// Each pass takes its expected states from the current ones, so what earlier passes wrote is
// already included, and then replaces entry i alone. Comparing the whole vector catches a write
// that reaches a second filter as well as one that is missing.
TEST_F(SetEyeDropperPrefsCmdTest, WritesEachFilterAndOnlyThatOne) {
  for (std::size_t i = 0; i < std::size(kAllFilters); ++i) {
    SCOPED_TRACE(testing::Message() << std::hex << kAllFilters[i].Get());
    std::vector<FilterState> expected = AllStates();
    // 28260 stands in the list twice to show that order and duplicates both survive.
    expected[i] = {{28260, 6955, 28260}, false, false};
    EXPECT_EQ(Run(kAllFilters[i], {28260, 6955, 28260}, kFalse, 0), kSuccess);
    EXPECT_TRUE(AllStates() == expected);
  }
}

// Both flags are switched off first; otherwise the test could not tell a flag that the command set
// from one that was on already.
TEST_F(SetEyeDropperPrefsCmdTest, EmptyListAndFlagsOn) {
  auto para = SessionFilter(kEyeParaAttrFilterInterfaceID);
  ASSERT_TRUE(para);
  para->SetEnabled(false);
  para->SetStyleIncluded(false);
  EXPECT_EQ(Run(kEyeParaAttrFilterInterfaceID, {}, kTrue, 1), kSuccess);
  EXPECT_TRUE(StateOf(kEyeParaAttrFilterInterfaceID) == (FilterState{{}, true, true}));
}

// The data's own style flag starts as kTrue and Do always passes it on, so leaving it unset does
// not preserve the filter's value: false becomes true here.
TEST_F(SetEyeDropperPrefsCmdTest, StyleFlagLeftUnsetTurnsTheStyleOn) {
  auto stroke = SessionFilter(kEyeStrokeAttrFilterInterfaceID);
  ASSERT_TRUE(stroke);
  stroke->SetStyleIncluded(false);
  EXPECT_EQ(Run(kEyeStrokeAttrFilterInterfaceID, {28261}, kTrue, -1), kSuccess);
  EXPECT_TRUE(StateOf(kEyeStrokeAttrFilterInterfaceID) == (FilterState{{28261}, true, true}));
}

// Do returns before its first write when no session filter answers to the id, so neither a state
// nor a pre-dirty record may appear, and the result is still kSuccess.
TEST_F(SetEyeDropperPrefsCmdTest, UnknownFilterIdsChangeNothingAndStillSucceed) {
  const std::vector<FilterState> before = AllStates();
  for (NxIID unknown : {kInvalidInterfaceID, NxIID(0x12345), NxIID(0xBA07)}) {
    EXPECT_EQ(Run(unknown, {6955}, kFalse, 0), kSuccess) << unknown.Get();
  }
  EXPECT_TRUE(AllStates() == before);
  EXPECT_TRUE(host.PreDirties().empty());
}

// The counts rest on a filter staying silent when a flag is set to the value it already has. The
// first run gives 5 notices, three for the list and two for the flags; the second gives 3, all
// from the list.
TEST_F(SetEyeDropperPrefsCmdTest, EveryChangeIsAnnouncedByTheFilterAndTheCommandIsNamed) {
  auto character = SessionFilter(kEyeCharAttrFilterInterfaceID);
  ASSERT_TRUE(character);
  // Records left from the setup would otherwise be added to the counts below.
  host.ClearRecords();
  // Clear, two appends, enabled off, style off; nothing of the command's own.
  EXPECT_EQ(Run(kEyeCharAttrFilterInterfaceID, {6955, 6914}, kFalse, 0), kSuccess);
  EXPECT_EQ(NoticesFor(character.get()), 5u);
  EXPECT_EQ(host.PreDirties().size(), 5u);
  // ASSERT rather than EXPECT, because the lines below index the first command.
  ASSERT_EQ(host.Commands().size(), 1u);
  EXPECT_EQ(host.Commands()[0].cls, kSetEyeDropperPrefsCmdClass);
  EXPECT_EQ(host.Commands()[0].name, u"Set EyeDropper Preferences");
  EXPECT_EQ(host.Commands()[0].result, kSuccess);
  // The same state again: the list is rebuilt, the flags stay.
  host.ClearRecords();
  EXPECT_EQ(Run(kEyeCharAttrFilterInterfaceID, {6955, 6914}, kFalse, 0), kSuccess);
  EXPECT_EQ(NoticesFor(character.get()), 3u);
}

// This command is created but not processed, so the values read first are the data's defaults.
TEST_F(SetEyeDropperPrefsCmdTest, DataStartsEmptyAndReadsNothingOutsideItsList) {
  InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kSetEyeDropperPrefsCmdClass));
  ASSERT_TRUE(cmd);
  EXPECT_EQ(cmd->GetUndoability(), ICommand::kRegularUndo);
  EXPECT_EQ(cmd->GetTarget(), ICommand::kSessionTarget);
  InterfacePtr<ISetEyeDropperPrefsCmdData> data(cmd.get(), kSetEyeDropperPrefsCmdDataInterfaceID);
  ASSERT_TRUE(data);
  EXPECT_EQ(data->GetClassCount(), 0);
  EXPECT_EQ(data->IsEnabled(), kFalse);
  EXPECT_EQ(data->IsStyleIncluded(), kTrue);
  EXPECT_EQ(data->GetFilterInterfaceID(), kInvalidInterfaceID);
  for (int i = 0; i < 6; ++i) data->AppendClass(ClassID(100 + i));  // past the four inline slots
  EXPECT_EQ(data->GetClassCount(), 6);
  EXPECT_EQ(data->GetClassAt(5), ClassID(105));
  // Six classes have the indexes 0 to 5, so 6 is the first one past the end.
  EXPECT_EQ(data->GetClassAt(6), kInvalidClass);
  EXPECT_EQ(data->GetClassAt(-1), kInvalidClass);
  // The data answers for its boss.
  InterfacePtr<INxUnknown> boss(data.get(), kNxUnknownInterfaceID);
  InterfacePtr<INxUnknown> cmdBoss(cmd.get(), kNxUnknownInterfaceID);
  // Both sides were asked for the same interface, so equal pointers show that the command and its
  // data sit on one boss.
  EXPECT_EQ(boss.get(), cmdBoss.get());
}

}  // namespace
