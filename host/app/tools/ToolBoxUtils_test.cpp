/*
 * Checks that the toolbox makes each tool once, changes the active tool in a fixed order and
 * deselects it at shut-down. The test tool and the observer both write to one list of strings, so
 * a test compares a single sequence of calls across them. The fixture defines the test class when
 * the host is already running, so InstallTools has not seen it and the toolbox makes its tool at
 * the first query.
 */
#include "host/app/tools/ToolBoxUtils.h"

#include <gtest/gtest.h>

#include "host/app/testing/PlainObject.h"
#include "host/app/testing/TestHost.h"
#include "host/sdk/HostImplementationIDs.h"
#include "host/sdk/IObserver.h"
#include "host/sdk/ISubject.h"
#include "host/sdk/ImplementationFunctions.h"
#include "host/sdk/runtime/ClassTable.h"
#include "host/sdk/runtime/ImplementationTable.h"
#include "host/sdk/tool/CTool.h"
#include "host/sdk/tool/IToolManager.h"

namespace {

// Lies in the tool area's id range but clear of 0x1641 to 0x164D, which the host's tool classes
// use.
constexpr ClassID kTestToolClass{kStandInIdBase + 0x16F0};
constexpr ImplementationID kTestToolImpl{kStandInIdBase + 0x16F0};

// The object model makes TestTool from its boss alone, so the list reaches it through this global,
// which SetUp points at the fixture's calls.
std::vector<std::string>* gCalls = nullptr;

class TestTool final : public CTool {
 public:
  explicit TestTool(INxUnknown* boss) : CTool(boss, 1, kTrue, kFalse) {}
  void Select() override {
    CTool::Select();
    gCalls->push_back("select");
  }
  void Deselect() override {
    CTool::Deselect();
    gCalls->push_back("deselect");
  }
};

// Hears the tool changes: the change, and the active tool when it was announced.
class ToolChangeObserver final : public PlainObject<IObserver> {
 public:
  ToolChangeObserver() : PlainObject({kObserverInterfaceID}) {}
  void AutoAttach() override {}
  void AutoDetach() override {}
  void Update(const ClassID& change, ISubject*, const NxIID& protocol, void* changedBy) override {
    if (protocol != kToolChangeProtocol) return;
    gCalls->push_back(change == kToolChangeMessage ? "change" : "other change");
    // The cast from void* holds because AnnounceToolChange passes an ITool* under this protocol.
    auto* tool = static_cast<ITool*>(changedBy);
    gCalls->push_back(tool && tool->IsSelected() ? "to a selected tool" : "to no selected tool");
  }
  void LazyUpdate(ISubject*, const NxIID&) override {}
  NxIID GetAttachIID() const override { return kObserverInterfaceID; }
};

class ToolBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(host.IsRunning()) << host.ErrorText();
    gCalls = &calls;
    // The class below names its implementation only by id, so both entries must be there before
    // the toolbox can make the tool.
    ImplementationTable::Register({kHostPluginID, kTestToolImpl, &CreateImplementation<TestTool>,
                                   &DestroyImplementation<TestTool>, &SizeOfImplementation<TestTool>, nullptr,
                                   nullptr, nullptr});
    ClassTable::Define({kTestToolClass, "kTestToolClass", kInvalidClass, {{kToolInterfaceID, kTestToolImpl}}});
    toolbox = host.QueryUtils<IToolBoxUtils>(kToolBoxUtilsInterfaceID);
    ASSERT_TRUE(toolbox);
    InterfacePtr<IApplication> app(host.Session()->QueryApplication());
    InterfacePtr<IToolManager> manager(app.get(), kToolManagerInterfaceID);
    ASSERT_TRUE(manager);
    changeObject.reset(manager->QueryToolChangeObject());
    subject = InterfacePtr<ISubject>(changeObject.get(), kSubjectInterfaceID);
    ASSERT_TRUE(subject);
    // Attached after the start, so the activation of the host's own tool is not in calls.
    subject->AttachObserver(&observer, kToolChangeProtocol);
  }
  void TearDown() override {
    // The subject is nil if SetUp stopped early or the shut-down test has already let it go.
    if (subject) subject->DetachObserver(&observer, kToolChangeProtocol);
  }

  InterfacePtr<ITool> Tool(const ClassID& cls) {
    InterfacePtr<INxUnknown> boss(toolbox->QueryTool(cls));
    return InterfacePtr<ITool>(boss.get(), kToolInterfaceID);
  }

  // The order of these members matters, as they are destroyed in reverse: the observer and the
  // interface pointers go before the host, and calls outlives the host, whose end may still
  // deselect a test tool that writes to it.
  std::vector<std::string> calls;
  TestHost host;
  InterfacePtr<IToolBoxUtils> toolbox;
  InterfacePtr<INxUnknown> changeObject;
  InterfacePtr<ISubject> subject;
  ToolChangeObserver observer;
};

TEST_F(ToolBoxTest, TheHostsToolIsActiveAtTheStartAndMadeOnce) {
  InterfacePtr<ITool> active(toolbox->QueryActiveTool(kActiveToolTypeClass));
  ASSERT_TRUE(active);
  EXPECT_EQ(active->GetToolClass(), kHostToolClass);
  EXPECT_EQ(active->IsSelected(), kTrue);
  // The same pointer from both queries shows that the active tool is the toolbox's cached one, not
  // a second object.
  EXPECT_EQ(active.get(), Tool(kHostToolClass).get());
  EXPECT_EQ(active->GetName(), NxString("Selection Tool"));
  EXPECT_EQ(active->GetToolWidget().frame, NxRect(0, 0, 26, 22));
  EXPECT_EQ(InterfacePtr<ITool>(toolbox->QueryActiveTool(ClassID(1))).get(), nullptr);
  EXPECT_EQ(toolbox->QueryTool(ClassID(0x7FFFFFF0)), nullptr);
}

TEST_F(ToolBoxTest, ChangingTheActiveToolDeselectsTheOldSelectsTheNewAndAnnouncesIt) {
  InterfacePtr<ITool> hostTool = Tool(kHostToolClass);
  InterfacePtr<ITool> testTool = Tool(kTestToolClass);
  ASSERT_TRUE(testTool);
  EXPECT_EQ(toolbox->SetActiveTool(testTool.get(), kActiveToolTypeClass), kTrue);
  EXPECT_EQ(hostTool->IsSelected(), kFalse);
  // No "deselect" here: the old tool is the host's, which does not write to the list.
  EXPECT_EQ(calls, (std::vector<std::string>{"select", "change", "to a selected tool"}));

  // Made active again: selected again and announced again.
  calls.clear();
  toolbox->SetActiveTool(testTool.get(), kActiveToolTypeClass);
  EXPECT_EQ(calls, (std::vector<std::string>{"deselect", "select", "change", "to a selected tool"}));

  calls.clear();
  // The tool's own type is not ClassID(1). Both refusals come before the old tool is touched, so
  // calls stays empty and the test tool stays active.
  EXPECT_EQ(toolbox->SetActiveTool(testTool.get(), ClassID(1)), kFalse);
  EXPECT_EQ(toolbox->SetActiveTool(nullptr, kActiveToolTypeClass), kFalse);
  EXPECT_TRUE(calls.empty());
  InterfacePtr<ITool> active(toolbox->QueryActiveTool(kActiveToolTypeClass));
  EXPECT_EQ(active.get(), testTool.get());

  toolbox->SetActiveTool(hostTool.get(), kActiveToolTypeClass);
  // No "select" here, again because the host's tool does not record its calls.
  EXPECT_EQ(calls, (std::vector<std::string>{"deselect", "change", "to a selected tool"}));
  EXPECT_EQ(testTool->IsSelected(), kFalse);
}

TEST_F(ToolBoxTest, ShutDownDeselectsTheActiveTool) {
  InterfacePtr<ITool> testTool = Tool(kTestToolClass);
  toolbox->SetActiveTool(testTool.get(), kActiveToolTypeClass);
  // The test lets go of its references first, so that none is left when the host takes its objects
  // down.
  testTool.reset();
  calls.clear();
  subject->DetachObserver(&observer, kToolChangeProtocol);
  subject.reset();
  changeObject.reset();
  toolbox.reset();
  host.Host().ShutDown();
  // One entry, though RemoveTools runs at the stop and again in the toolbox's destructor: the
  // second run finds no active tool.
  EXPECT_EQ(calls, (std::vector<std::string>{"deselect"}));
  EXPECT_TRUE(host.Host().Errors().empty()) << ::testing::PrintToString(host.Host().Errors());
}

}  // namespace
