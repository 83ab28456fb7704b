/*
 * Runs the graphic-state commands and the scripted suite objects inside a started TestHost. The
 * command tests fill the data interfaces on a command's boss, process the command, then read the
 * result back from the document's graphic state. The last test sets answers on the host-side
 * classes and checks them through the public interfaces.
 */
#include "host/app/commands/GraphicStateCommands.h"

#include <gtest/gtest.h>

#include "host/app/commands/GraphicItemTest.h"
#include "host/app/commands/SelectionItemList.h"
#include "host/app/commands/SelectionTarget.h"
#include "host/app/testing/TestHost.h"
#include "host/sdk/CmdUtils.h"
#include "host/sdk/GfxStylesUtils.h"
#include "host/sdk/HostClassIDs.h"
#include "host/sdk/IGraphicApplyUtils.h"
#include "host/sdk/IPersistObject.h"
#include "host/sdk/PersistUtils.h"
#include "host/sdk/runtime/Boss.h"

namespace {

// Each test gets a fresh host with one open document, whose graphic state starts with nothing
// applied, so exact counts can be checked.
class GraphicStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(host.IsRunning()) << host.ErrorText();
    document = host.OpenDocument("Doc");
    db = GetDataBase(document.get());
    utils = host.QueryUtils<IGraphicApplyUtils>(kGraphicApplyUtilsInterfaceID);
    ASSERT_TRUE(utils);
    // Fetched once here, so that tests see what a command adds to the same object.
    state.reset(static_cast<IGraphicStateData*>(utils->QueryGraphicStateObject(db, kGraphicStateDataInterfaceID)));
    ASSERT_TRUE(state);
  }
  // Any counted object can stand in for an attribute.
  InterfacePtr<INxUnknown> NewAttribute() {
    return host.CreateObject<INxUnknown>(kGraphicItemClass, kNxUnknownInterfaceID);
  }

  // Declared first so it is destroyed last: members go in reverse order, and the pointers below
  // must let go of their objects while the host still exists.
  TestHost host{{TEST_MODULE_PATH}};
  InterfacePtr<IDocument> document;
  IDataBase* db = nullptr;
  InterfacePtr<IGraphicApplyUtils> utils;
  InterfacePtr<IGraphicStateData> state;
};

TEST_F(GraphicStateTest, GraphicStateObjectIsTheDocumentsWorkspace) {
  // Comparing UIDRefs checks both the database and the UID within it.
  EXPECT_EQ(GetUIDRef(state.get()), document->GetDocWorkSpace());
  InterfacePtr<IWorkspace> session = host.SessionWorkspace();
  InterfacePtr<INxUnknown> sessionState(
      utils->QueryGraphicStateObject(GetDataBase(session.get()), kGraphicStateDataInterfaceID));
  // The session's database is not a document's, so its root object answers, and that is the
  // session workspace itself.
  EXPECT_EQ(GetUIDRef(sessionState.get()), GetUIDRef(session.get()));
  EXPECT_EQ(utils->QueryGraphicStateObject(nullptr, kGraphicStateDataInterfaceID), nullptr);
}

TEST_F(GraphicStateTest, AttributeListCommandAppliesItsCountOfTheList) {
  InterfacePtr<INxUnknown> a = NewAttribute(), b = NewAttribute();
  // Kept as a plain pointer so that reading the reference count later does not add to it.
  Boss* boss = Boss::FromObject(a.get());
  {
    IGraphicStyleAttributeBossList list;
    list.AddAttribute(a.get());
    list.AddAttribute(b.get());
    InterfacePtr<ICommand> cmd(GfxStylesUtils::CreateAndInitAttrGfxStateCommand(kApplyGfxStateAttrsCmdClass, 1, kFalse, db));
    ASSERT_TRUE(cmd);
    InterfacePtr<IApplyGfxStateAttrsCmdData> data(cmd, kApplyGfxStateAttrsCmdDataInterfaceID);
    // Supplies the list, which the creating call was not given. The count of 1 is less than the
    // two attributes, so only a should be applied.
    data->Set(&list, 1, kTrue);
    EXPECT_EQ(CmdUtils::ProcessCommand(cmd.get()), kSuccess);
  }
  ASSERT_EQ(state->GetAppliedLists().size(), 1u);
  EXPECT_EQ(state->GetAppliedLists()[0].GetAttributeCount(), 1);
  EXPECT_EQ(state->GetAppliedLists()[0].GetAttributeAt(0), a.get());
  // The inner block has ended, so the references of the local list, the command and its data are
  // gone and only two remain.
  EXPECT_EQ(boss->GetRefCount(), 2) << "ours and the graphic state's";
  ASSERT_EQ(host.Commands().size(), 1u);
  EXPECT_EQ(host.Commands()[0].cls, kApplyGfxStateAttrsCmdClass);
  // Without a database there is no graphic state to aim at, so no command is made.
  EXPECT_EQ(GfxStylesUtils::CreateAndInitAttrGfxStateCommand(kApplyGfxStateAttrsCmdClass, 1, kFalse, nullptr), nullptr);
}

TEST_F(GraphicStateTest, UIDAttributeCommandAppliesToItsTarget) {
  InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kApplyAttributeUIDCmdClass));
  InterfacePtr<IApplyAttributeUIDCmdData> data(cmd, kApplyAttributeUIDCmdDataInterfaceID);
  InterfacePtr<IGfxStateTargetCmdData> target(cmd, kGfxStateTargetCmdDataInterfaceID);
  ASSERT_TRUE(data && target);
  InterfacePtr<IPersistObject> stateObject(
      static_cast<IPersistObject*>(utils->QueryGraphicStateObject(db, kPersistInterfaceID)));
  ASSERT_TRUE(stateObject);
  EXPECT_EQ(stateObject->GetUIDRef(), GetUIDRef(state.get()));
  stateObject->PreDirty();
  // PreDirty was called through the persist interface but is counted through the state pointer,
  // which shows that both belong to one object.
  EXPECT_EQ(host.PreDirtyCount(state.get()), 1u);
  // The two Set overloads fill different halves: this one names the object, the next gives the
  // options.
  target->Set(db, stateObject->GetUIDRef().GetUID());
  target->Set(kTrue, kFalse);
  data->Set(ClassID(6913), UIDRef(db, UID(42)), kTrue, kFalse);
  EXPECT_EQ(CmdUtils::ProcessCommand(cmd.get()), kSuccess);
  ASSERT_EQ(state->GetAppliedUIDs().size(), 1u);
  const AppliedAttributeUID& applied = state->GetAppliedUIDs()[0];
  EXPECT_EQ(applied.attributeClass, ClassID(6913));
  EXPECT_EQ(applied.value, UIDRef(db, UID(42)));
  // The first two values come from the attribute data and the last two from the target data, so
  // this checks that Do merged them.
  EXPECT_EQ((std::vector<bool16>{applied.flag, applied.secondFlag, applied.firstOption, applied.secondOption}),
            (std::vector<bool16>{kTrue, kFalse, kTrue, kFalse}));

  // Its target data was never set, so Do finds no object and fails; the count below stays at 1.
  InterfacePtr<ICommand> aimless(CmdUtils::CreateCommand(kApplyAttributeUIDCmdClass));
  EXPECT_EQ(CmdUtils::ProcessCommand(aimless.get()), kFailure);
  EXPECT_EQ(state->GetAppliedUIDs().size(), 1u);
}

TEST_F(GraphicStateTest, SuiteBossAnswersAsScripted) {
  auto target = host.CreateObject<ISelectionTarget>(kGraphicStateSuiteClass, kSelectionTargetInterfaceID);
  InterfacePtr<ISelectionItemList> items(target, kSelectionItemListInterfaceID);
  ASSERT_TRUE(target && items);
  EXPECT_TRUE(target->CanTarget(3));
  EXPECT_EQ(target->GetTargetDataBase(), nullptr);
  static_cast<SelectionTarget*>(target.get())->Script(kFalse, db);
  EXPECT_FALSE(target->CanTarget(5));
  // The target keeps just the latest value asked, so 5 has replaced the earlier 3.
  EXPECT_EQ(static_cast<SelectionTarget*>(target.get())->LastValueAsked(), 5u);
  EXPECT_EQ(target->GetTargetDataBase(), db);

  auto item = host.CreateObject<IGraphicItemTest>(kGraphicItemClass, kGraphicItemTestInterfaceID);
  static_cast<GraphicItemTest*>(item.get())->Script(kFalse);
  EXPECT_FALSE(item->TakesGraphicAttributes());
  static_cast<SelectionItemList*>(items.get())->Script({item.get()});
  // The caller owns the returned vector but not the items in it, which is why item must outlive
  // the list.
  std::unique_ptr<TqVector<INxUnknown*>> list(items->CreateItemList(0, 1));
  ASSERT_TRUE(list);
  ASSERT_EQ(list->size(), 1u);
  EXPECT_EQ((*list)[0], item.get());
  // Having no list is different from having an empty one: the call then returns null.
  static_cast<SelectionItemList*>(items.get())->ScriptNoList();
  EXPECT_EQ(items->CreateItemList(0, 1), nullptr);
}

}  // namespace
