// The graphic target suite on the host's graphic-state suite boss, with the
// hit target's data as its data boss.
#include "eyedropper/EyeDropperIDs.h"
#include "eyedropper/EyeDropperTesting.h"
#include "eyedropper/IEyeGraphicStateTargetData.h"
#include "eyedropper/IEyeGraphicTargetSuite.h"
#include "host/app/commands/GraphicItemTest.h"
#include "host/app/commands/SelectionItemList.h"
#include "host/app/commands/SelectionTarget.h"
#include "host/sdk/HostClassIDs.h"
#include "host/sdk/IGraphicApplyUtils.h"
#include "host/sdk/IGraphicStateCmdData.h"
#include "host/sdk/IGraphicStateData.h"
#include "host/sdk/PersistUtils.h"

namespace {

// Holds the suite, its data boss and the document's graphic state side by side. Tests steer the
// suite through the scripted selection target and item list, then read the outcome from the data
// boss, the host's command log or the graphic state.
class EyeGraphicTargetSuiteTest : public EyeDropperHostTest {
 protected:
  void SetUp() override {
    EyeDropperHostTest::SetUp();
    suite = host.CreateObject<IEyeGraphicTargetSuite>(kGraphicStateSuiteClass, kEyeGraphicTargetSuiteInterfaceID);
    data = host.CreateObject<IEyeGraphicStateTargetData>(kHitTargetClass, kEyeGraphicStateTargetDataInterfaceID);
    ASSERT_TRUE(suite && data);
    document = host.OpenDocument("Doc");
    db = GetDataBase(document.get());
    auto utils = host.QueryUtils<IGraphicApplyUtils>(kGraphicApplyUtilsInterfaceID);
    ASSERT_TRUE(utils);
    // Fetched through the same utility and database the suite uses, so what the commands apply can
    // be read back here.
    state.reset(static_cast<IGraphicStateData*>(utils->QueryGraphicStateObject(db, kGraphicStateDataInterfaceID)));
    ASSERT_TRUE(state);
    // By default the selection can target and names the document's database, so tests of the apply
    // calls need only set the type.
    Target()->Script(kTrue, db);
  }

  // Returns a borrowed pointer: the local InterfacePtr drops its reference on return, so use it
  // only while the suite member is held.
  SelectionTarget* Target() {
    InterfacePtr<ISelectionTarget> target(suite.get(), kSelectionTargetInterfaceID);
    return static_cast<SelectionTarget*>(target.get());
  }
  SelectionItemList* Items() {
    InterfacePtr<ISelectionItemList> items(suite.get(), kSelectionItemListInterfaceID);
    return static_cast<SelectionItemList*>(items.get());
  }
  // A selected item that takes graphic attributes or not.
  InterfacePtr<INxUnknown> Item(bool16 takes) {
    auto item = host.CreateObject<IGraphicItemTest>(kGraphicItemClass, kGraphicItemTestInterfaceID);
    static_cast<GraphicItemTest*>(item.get())->Script(takes);
    return InterfacePtr<INxUnknown>(item.forget());
  }
  // Writes the type directly, so the apply tests do not depend on SetUpTarget's decision.
  void SetType(uint32 type) { data->SetTargetType(type); }

  InterfacePtr<IEyeGraphicTargetSuite> suite;
  InterfacePtr<IEyeGraphicStateTargetData> data;
  InterfacePtr<IDocument> document;
  IDataBase* db = nullptr;
  InterfacePtr<IGraphicStateData> state;
};

// Runs each way through the decision. The first case pairs a selection that cannot target with
// refusing items: they would give 1 if they were looked at, so the expected 2 shows that the list
// is passed over.
TEST_F(EyeGraphicTargetSuiteTest, SetUpTargetDecidesTheType) {
  enum ItemsKind { kNoList, kEmpty, kRejecting, kWithoutTest, kOneTaking };
  const struct {
    const char* what;
    bool16 canTarget;
    ItemsKind items;
    uint32 type;
  } cases[] = {
      {"selection cannot target", kFalse, kRejecting, 2},
      {"no item list", kTrue, kNoList, 1},
      {"empty item list", kTrue, kEmpty, 1},
      {"every item refuses", kTrue, kRejecting, 1},
      {"items without the test", kTrue, kWithoutTest, 1},
      {"one item takes attributes", kTrue, kOneTaking, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Target()->Script(c.canTarget, db);
    auto refusing = Item(kFalse);
    auto taking = Item(kTrue);
    // An object of an unrelated class, standing for a list entry without the graphic item test.
    auto untested = host.CreateObject<INxUnknown>(kClassIDListDataClass, kClassIDListDataInterfaceID);
    switch (c.items) {
      case kNoList: Items()->ScriptNoList(); break;
      case kEmpty: Items()->Script({}); break;
      case kRejecting: Items()->Script({refusing.get(), refusing.get()}); break;
      case kWithoutTest: Items()->Script({untested.get(), refusing.get()}); break;
      // The taking item sits in the middle, so entries on both sides must be erased: the last goes
      // first, then the first, and one remains.
      case kOneTaking: Items()->Script({refusing.get(), taking.get(), untested.get()}); break;
    }
    // SetUpTarget writes only 1 or 2, so a leftover 0 would show that nothing was recorded.
    SetType(0);
    suite->SetUpTarget(data.get(), 7);
    EXPECT_EQ(data->GetTargetType(), c.type);
    EXPECT_EQ(Target()->LastValueAsked(), 7u);
    // Clears the scripted list before this round's items go out of scope.
    Items()->ScriptNoList();
  }
  suite->SetUpTarget(nullptr, 7);  // no data boss: nothing to record
}

// Checks the refusals first while the command log must stay empty, then the one call that should
// run.
TEST_F(EyeGraphicTargetSuiteTest, ApplyGraphicAttributesRunsTheGraphicStateCommandOnlyForType2) {
  auto attribute = Item(kTrue);
  IGraphicStyleAttributeBossList list;
  list.AddAttribute(attribute.get());
  // The same attribute is added twice, so the count of 2 below also shows that duplicates are
  // kept.
  list.AddAttribute(attribute.get());
  // Covers the unset value 0, the refused 1 and a number past the accepted 2, so the check must be
  // for equality and not a lower bound.
  for (uint32 type : {0u, 1u, 3u}) {
    SetType(type);
    suite->ApplyGraphicAttributes(data.get(), &list);
  }
  suite->ApplyGraphicAttributes(nullptr, &list);
  EXPECT_TRUE(host.Commands().empty());

  SetType(2);
  suite->ApplyGraphicAttributes(data.get(), nullptr);
  suite->ApplyGraphicAttributes(data.get(), &list);
  // One command from the two calls above: the null list is refused even with type 2.
  ASSERT_EQ(host.Commands().size(), 1u);
  EXPECT_EQ(host.Commands()[0].cls, kApplyGfxStateAttrsCmdClass);
  EXPECT_EQ(host.Commands()[0].result, kSuccess);
  ASSERT_EQ(state->GetAppliedLists().size(), 1u);
  EXPECT_EQ(state->GetAppliedLists()[0].GetAttributeCount(), 2);
  EXPECT_EQ(state->GetAppliedLists()[0].GetAttributeAt(0), attribute.get());
}

// Each refused call breaks a single condition and keeps the others good, so every check is tested
// alone.
TEST_F(EyeGraphicTargetSuiteTest, ApplyAttributeUIDRunsItsCommandForAValidUIDAndType2) {
  const ClassID attributeClass(6913);
  const UID valid(42);
  const UID invalid = kInvalidUID;
  // Only the type is wrong here; class and value are both usable.
  SetType(1);
  suite->ApplyAttributeUID(data.get(), &attributeClass, &valid, kTrue);
  SetType(2);
  suite->ApplyAttributeUID(data.get(), &attributeClass, &invalid, kTrue);
  suite->ApplyAttributeUID(data.get(), &attributeClass, nullptr, kTrue);
  suite->ApplyAttributeUID(data.get(), nullptr, &valid, kTrue);
  EXPECT_TRUE(host.Commands().empty());

  // Same arguments as the first call, now with type 2, so the type alone makes the difference.
  suite->ApplyAttributeUID(data.get(), &attributeClass, &valid, kTrue);
  ASSERT_EQ(host.Commands().size(), 1u);
  EXPECT_EQ(host.Commands()[0].cls, kApplyAttributeUIDCmdClass);
  EXPECT_EQ(host.Commands()[0].result, kSuccess);
  ASSERT_EQ(state->GetAppliedUIDs().size(), 1u);
  const AppliedAttributeUID& applied = state->GetAppliedUIDs()[0];
  EXPECT_EQ(applied.attributeClass, attributeClass);
  // The bare UID must come out paired with the database that the selection target named.
  EXPECT_EQ(applied.value, UIDRef(db, valid));
  // The suite passes the caller's flag with a fixed kFalse beside it, and sets a fixed kTrue and
  // kFalse pair on the target data.
  EXPECT_EQ((std::vector<bool16>{applied.flag, applied.secondFlag, applied.firstOption, applied.secondOption}),
            (std::vector<bool16>{kTrue, kFalse, kTrue, kFalse}));
}

}  // namespace
