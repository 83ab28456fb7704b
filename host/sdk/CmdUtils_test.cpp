/*
 * Checks how CmdUtils creates and runs commands, passes error codes between nested ones and groups
 * them into sequences. The fixture defines small command classes, most of them paired with a data
 * object on the same boss: a test sets there how the command shall fail, runs it through
 * ProcessCommand and reads back what the command saw. Return values, the global error code and
 * HostRecords are then compared with what is expected. The error code and the translations are
 * global, so TearDown resets them.
 */
#include "host/sdk/CmdUtils.h"

#include <gtest/gtest.h>

#include "host/sdk/Command.h"
#include "host/sdk/ErrorUtils.h"
#include "host/sdk/InterfacePtr.h"
#include "host/sdk/runtime/ObjectModelTesting.h"

namespace {

constexpr uint32 kTestCmdImpl = 0x40, kTestCmdDataImpl = 0x41, kUnnamedCmdImpl = 0x42, kOuterCmdImpl = 0x43;
constexpr uint32 kTestCmdDataIID = 0x50;
constexpr uint32 kTestCmdClass = 0x60, kUnnamedCmdClass = 0x61, kNotACommandClass = 0x62, kOuterCmdClass = 0x63;

// Carries settings into a command and observations out of it. Test and command reach the same
// object by querying the boss, so settings must be in place before ProcessCommand is called.
class ITestCmdData : public INxUnknown {
 public:
  ErrorCode failWith = kSuccess;
  int does = 0;
  int notifies = 0;
  ErrorCode codeAtDo = kSuccess;  // the global code when Do started

  // For the outer command: what it runs and what it saw.
  bool nestNil = false;         // runs a nil command instead of a TestCmd
  ErrorCode nestedFailWith = kSuccess;
  ErrorCode failAfter = kSuccess;  // set after the nested command returned
  // What ProcessCommand returned for the nested command; codeAfterNested is the global code at
  // that moment, and the two differ when the outer command had failed before.
  ErrorCode nestedResult = kSuccess;
  ErrorCode codeAfterNested = kSuccess;
  // Copied from the nested command's data, which the test itself cannot reach.
  ErrorCode nestedCodeAtDo = kSuccess;
};

class TestCmdData : public CNxUnknown<ITestCmdData> {
 public:
  using CNxUnknown<ITestCmdData>::CNxUnknown;
};

class TestCmd : public Command {
 public:
  explicit TestCmd(INxUnknown* boss) : Command(boss) {}

 protected:
  void Do() override {
    InterfacePtr<ITestCmdData> data(this, NxIID(kTestCmdDataIID));
    ++data->does;
    // Read before failWith is applied, so it shows the code ProcessCommand left for Do and not
    // this command's own failure.
    data->codeAtDo = ErrorUtils::NxGetGlobalErrorCode();
    if (data->failWith != kSuccess) ErrorUtils::NxSetGlobalErrorCode(data->failWith);
  }
  void DoNotify() override {
    InterfacePtr<ITestCmdData> data(this, NxIID(kTestCmdDataIID));
    ++data->notifies;
  }
  NxString* CreateName() override { return new NxString("Test Command"); }
};

// Fails with failWith (if any), runs one nested command, then fails with failAfter (if any).
class OuterCmd : public TestCmd {
 public:
  using TestCmd::TestCmd;

 protected:
  // Does not call TestCmd::Do, so does and codeAtDo keep their initial values for an outer
  // command; DoNotify and the name are inherited.
  void Do() override {
    InterfacePtr<ITestCmdData> data(this, NxIID(kTestCmdDataIID));
    if (data->failWith != kSuccess) ErrorUtils::NxSetGlobalErrorCode(data->failWith);
    // With nestNil both pointers are nil, hence the tests of nestedData, and ProcessCommand
    // receives the nil command.
    InterfacePtr<ICommand> nested(data->nestNil ? nullptr : CmdUtils::CreateCommand(ClassID(kTestCmdClass)));
    InterfacePtr<ITestCmdData> nestedData(nested, NxIID(kTestCmdDataIID));
    if (nestedData) nestedData->failWith = data->nestedFailWith;
    data->nestedResult = CmdUtils::ProcessCommand(nested.get());
    data->codeAfterNested = ErrorUtils::NxGetGlobalErrorCode();
    if (nestedData) data->nestedCodeAtDo = nestedData->codeAtDo;
    // Overwrites whatever code the nested command left, which is how a failure after a nested
    // success is produced.
    if (data->failAfter != kSuccess) ErrorUtils::NxSetGlobalErrorCode(data->failAfter);
  }
};

// Has no CreateName of its own, so its record is expected to hold an empty name.
class UnnamedCmd : public Command {
 public:
  explicit UnnamedCmd(INxUnknown* boss) : Command(boss) {}

 protected:
  void Do() override {}
};

class CmdUtilsTest : public ObjectModelTest {
 protected:
  void SetUp() override {
    ObjectModelTest::SetUp();
    Register<TestCmd>(kTestCmdImpl);
    Register<TestCmdData>(kTestCmdDataImpl);
    Register<UnnamedCmd>(kUnnamedCmdImpl);
    Register<OuterCmd>(kOuterCmdImpl);
    Define(kTestCmdClass, {{kCommandInterfaceID, ImplementationID(kTestCmdImpl)}, Entry(kTestCmdDataIID, kTestCmdDataImpl)});
    Define(kUnnamedCmdClass, {{kCommandInterfaceID, ImplementationID(kUnnamedCmdImpl)}});
    Define(kOuterCmdClass,
           {{kCommandInterfaceID, ImplementationID(kOuterCmdImpl)}, Entry(kTestCmdDataIID, kTestCmdDataImpl)});
    // Has the data interface but no ICommand, so CreateCommand must return nil for it.
    Define(kNotACommandClass, {Entry(kTestCmdDataIID, kTestCmdDataImpl)});
    // The translation differs from the source text, so a recorded name shows whether it was
    // translated.
    TranslationTable::Set("Test Command", u"Translated Command");
  }
  void TearDown() override {
    TranslationTable::Clear();
    ErrorUtils::NxSetGlobalErrorCode(kSuccess);
    ObjectModelTest::TearDown();
  }
  // Creates, runs and releases one command. The counters are copied out because the command's data
  // is not reachable after the return. A class without that data ignores failWith and leaves
  // lastDoes and lastNotifies as they were.
  ErrorCode Run(ClassID cls, ErrorCode failWith = kSuccess) {
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(cls));
    EXPECT_TRUE(cmd);
    InterfacePtr<ITestCmdData> data(cmd, NxIID(kTestCmdDataIID));
    if (data) data->failWith = failWith;
    const ErrorCode result = CmdUtils::ProcessCommand(cmd.get());
    if (data) {
      lastDoes = data->does;
      lastNotifies = data->notifies;
    }
    return result;
  }
  int lastDoes = 0;
  int lastNotifies = 0;
};

// For the case 42, Do runs once and sets 42, DoNotify is skipped, and 42 is both returned and left
// as the global code, with nothing remaining of the 99 set before.
TEST_F(CmdUtilsTest, ProcessRunsDoOnceAndReportsTheResult) {
  struct Case {
    ErrorCode failWith;
    int notifies;
  };
  for (const Case& c : {Case{kSuccess, 1}, Case{kFailure, 0}, Case{42, 0}}) {
    ErrorUtils::NxSetGlobalErrorCode(99);  // an earlier failure does not fail this command
    EXPECT_EQ(Run(ClassID(kTestCmdClass), c.failWith), c.failWith);
    EXPECT_EQ(lastDoes, 1);
    EXPECT_EQ(lastNotifies, c.notifies);
    EXPECT_EQ(ErrorUtils::NxGetGlobalErrorCode(), c.failWith);
  }
  const auto& commands = HostRecords::Commands();
  ASSERT_EQ(commands.size(), 3u);
  EXPECT_EQ(commands[0].cls, ClassID(kTestCmdClass));
  EXPECT_EQ(commands[0].name, u"Translated Command");
  // No sequence is open here, which the record shows as -1.
  EXPECT_EQ(commands[0].sequence, -1);
  EXPECT_EQ(commands[2].result, 42);
}

// Neither failure hides the other: the nested command reports its own, the
// outer one keeps its earlier one, else takes the nested one's.
TEST_F(CmdUtilsTest, NestedCommandsStartClearAndTheFirstFailureStays) {
  struct Case {
    ErrorCode outerBefore, nestedFails, outerAfter;
    bool nestNil;
    ErrorCode nestedResult, codeAfterNested, outerResult;
    int outerNotifies;
  };
  // In the row with 5 and 7 the outer command sets 5, ProcessCommand saves it and clears the code,
  // the nested command fails with 7 and gets 7 back, and the saved 5 is restored. So nestedResult
  // is 7, while codeAfterNested and outerResult are 5. Only the first row leaves no error, so only
  // there is the outer command notified.
  const Case cases[] = {
      {kSuccess, kSuccess, kSuccess, false, kSuccess, kSuccess, kSuccess, 1},
      {kSuccess, 7, kSuccess, false, 7, 7, 7, 0},
      {5, kSuccess, kSuccess, false, kSuccess, 5, 5, 0},
      {5, 7, kSuccess, false, 7, 5, 5, 0},
      {kSuccess, kSuccess, 9, false, kSuccess, kSuccess, 9, 0},
      {kSuccess, kSuccess, kSuccess, true, kFailure, kFailure, kFailure, 0},
      {5, kSuccess, kSuccess, true, kFailure, 5, 5, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "outer " << c.outerBefore << ", nested " << c.nestedFails << ", after "
                                    << c.outerAfter << (c.nestNil ? ", nil nested" : ""));
    ErrorUtils::NxSetGlobalErrorCode(99);  // stale: neither command sees it
    // Leaves only this case's commands in the list compared below.
    HostRecords::Clear();
    InterfacePtr<ICommand> outer(CmdUtils::CreateCommand(ClassID(kOuterCmdClass)));
    InterfacePtr<ITestCmdData> data(outer, NxIID(kTestCmdDataIID));
    data->failWith = c.outerBefore;
    data->nestedFailWith = c.nestedFails;
    data->failAfter = c.outerAfter;
    data->nestNil = c.nestNil;
    EXPECT_EQ(CmdUtils::ProcessCommand(outer.get()), c.outerResult);
    EXPECT_EQ(ErrorUtils::NxGetGlobalErrorCode(), c.outerResult);
    EXPECT_EQ(data->nestedResult, c.nestedResult);
    EXPECT_EQ(data->codeAfterNested, c.codeAfterNested);
    // Holds even where the outer command had already set 5. With a nil nested command it is merely
    // the field's initial value.
    EXPECT_EQ(data->nestedCodeAtDo, kSuccess);
    EXPECT_EQ(data->notifies, c.outerNotifies);
    std::vector<ErrorCode> recorded;
    for (const CommandRecord& r : HostRecords::Commands()) recorded.push_back(r.result);
    // A nil command adds no record, so only the outer one is listed.
    if (c.nestNil) {
      EXPECT_EQ(recorded, (std::vector<ErrorCode>{c.outerResult}));
    } else {
      // The nested record comes first, because a command is recorded after its Execute returns and
      // the outer Execute contains the whole nested run.
      EXPECT_EQ(recorded, (std::vector<ErrorCode>{c.nestedResult, c.outerResult}));
    }
  }
  // Back at the top level a stale code is again ignored.
  ErrorUtils::NxSetGlobalErrorCode(99);
  EXPECT_EQ(Run(ClassID(kTestCmdClass)), kSuccess);
  EXPECT_EQ(ErrorUtils::NxGetGlobalErrorCode(), kSuccess);
}

TEST_F(CmdUtilsTest, OnlyCommandClassesMakeCommands) {
  EXPECT_EQ(CmdUtils::CreateCommand(ClassID(kNotACommandClass)), nullptr);
  // This class was never defined, unlike the one above, which exists but is no command.
  EXPECT_EQ(CmdUtils::CreateCommand(ClassID(0x9999)), nullptr);
  EXPECT_EQ(CmdUtils::ProcessCommand(nullptr), kFailure);
  EXPECT_TRUE(HostRecords::Commands().empty());
}

TEST_F(CmdUtilsTest, SequencesRecordNamesOrderAndNesting) {
  {
    CmdUtils::SequencePtr outer;
    outer->SetName("Apply Color");
    Run(ClassID(kTestCmdClass));
    // While this inner sequence is open, commands are recorded under it; once it ends they go to
    // the outer one again.
    ICommandSequence* inner = CmdUtils::BeginCommandSequence();
    Run(ClassID(kUnnamedCmdClass));
    EXPECT_EQ(CmdUtils::EndCommandSequence(inner), kSuccess);
    Run(ClassID(kTestCmdClass));
  }
  // The scope above has closed the outer sequence, so this command belongs to none.
  Run(ClassID(kTestCmdClass));
  const auto& sequences = HostRecords::Sequences();
  ASSERT_EQ(sequences.size(), 2u);
  EXPECT_EQ(sequences[0].name, u"Apply Color");
  EXPECT_EQ(sequences[0].depth, 0);
  EXPECT_TRUE(sequences[0].ended);
  EXPECT_EQ(sequences[1].name, u"");
  EXPECT_EQ(sequences[1].depth, 1);
  EXPECT_TRUE(sequences[1].ended);
  std::vector<int32> where;
  std::vector<std::u16string> names;
  for (const CommandRecord& c : HostRecords::Commands()) {
    where.push_back(c.sequence);
    names.push_back(c.name);
  }
  // Outer, inner, outer again, then outside: the sequence index of each command in the order they
  // ran.
  EXPECT_EQ(where, (std::vector<int32>{0, 1, 0, -1}));
  EXPECT_EQ(names[1], u"") << "a command without a name";
  EXPECT_EQ(CmdUtils::EndCommandSequence(nullptr), kFailure);
}

TEST_F(CmdUtilsTest, ClearingRecordsInsideASequenceLeavesLaterRecordsAlone) {
  ICommandSequence* old = CmdUtils::BeginCommandSequence();
  // Starts a new generation of records while old still holds an index into the former one. Without
  // the generation check in CommandSequence, naming or ending old could change the record of
  // fresh.
  HostRecords::Clear();
  CmdUtils::SequencePtr fresh;
  old->SetName("Old");
  // Succeeds although the record is gone, since the sequence object itself remembers whether it
  // was ended.
  EXPECT_EQ(CmdUtils::EndCommandSequence(old), kSuccess);
  ASSERT_EQ(HostRecords::Sequences().size(), 1u);
  EXPECT_EQ(HostRecords::Sequences()[0].name, u"");
  EXPECT_FALSE(HostRecords::Sequences()[0].ended);
}

}  // namespace
