// The holders on the hit-target class: the state with its data hooks, the
// table carrier and the graphic-state target data.
#include "eyedropper/EyeDropperIDs.h"
#include "eyedropper/EyeDropperTesting.h"
#include "eyedropper/IEyeDropperState.h"
#include "eyedropper/IEyeDropperTableAttributes.h"
#include "eyedropper/IEyeGraphicStateTargetData.h"
#include "host/sdk/HostClassIDs.h"

namespace {

// Each test gets a fresh boss of the hit-target class; the other holders are queried from that
// same boss through state.
class EyeDropperStateTest : public EyeDropperHostTest {
 protected:
  void SetUp() override {
    EyeDropperHostTest::SetUp();
    state = host.CreateObject<IEyeDropperState>(kHitTargetClass, kEyeDropperStateInterfaceID);
    ASSERT_TRUE(state);
  }

  InterfacePtr<IEyeDropperState> state;
};

TEST_F(EyeDropperStateTest, SetStateAnnouncesEveryCallBeforeStoring) {
  EXPECT_EQ(state->GetState(), 0u);
  state->SetState(3);
  state->SetState(3);
  EXPECT_EQ(state->GetState(), 3u);
  // Two calls with the same value give two notices: SetState does not compare with the stored
  // value.
  EXPECT_EQ(NoticesFor(state.get()), 2u);
  const PreDirtyRecord& notice = host.PreDirties().back();
  EXPECT_EQ(notice.bossClass, kHitTargetClass);
  EXPECT_EQ(notice.implID, kInvalidImpl);
  EXPECT_EQ(notice.allowModification, kTrue);
}

TEST_F(EyeDropperStateTest, DataHooksCarryTheStateAndResetIt) {
  // 0 is the one value whose reset stays silent, and 0xFFFFFFFF shows that all 32 bits survive the
  // trip.
  for (uint32 value : {0u, 1u, 7u, 0xFFFFFFFFu}) {
    state->SetState(value);
    const std::vector<uint8> saved = TestHost::SaveData(state.get());
    auto other = host.CreateObject<IEyeDropperState>(kHitTargetClass, kEyeDropperStateInterfaceID);
    ASSERT_TRUE(other);
    EXPECT_EQ(TestHost::LoadData(other.get(), saved), StreamState::kGood);
    EXPECT_EQ(other->GetState(), value);

    // Drops the notices recorded so far, so that the count below covers the reset alone.
    host.ClearRecords();
    TestHost::ResetData(other.get());
    EXPECT_EQ(other->GetState(), 0u);
    // Only a state that was not 0 announces its reset.
    EXPECT_EQ(NoticesFor(other.get()), value != 0 ? 1u : 0u);
  }
}

// A stream that ends early must leave the receiver with the value it had.
TEST_F(EyeDropperStateTest, ShortDataLeavesTheStateAlone) {
  state->SetState(5);
  std::vector<uint8> saved = TestHost::SaveData(state.get());
  ASSERT_GE(saved.size(), 4u);
  auto other = host.CreateObject<IEyeDropperState>(kHitTargetClass, kEyeDropperStateInterfaceID);
  ASSERT_TRUE(other);
  // 9 differs from both the saved 5 and the initial 0, so neither a partly read value nor a
  // cleared state could pass for the old one.
  other->SetState(9);
  // One byte less is enough: a value of four bytes can no longer be read whole.
  saved.pop_back();
  EXPECT_NE(TestHost::LoadData(other.get(), saved), StreamState::kGood);
  EXPECT_EQ(other->GetState(), 9u);
}

TEST_F(EyeDropperStateTest, TableCarrierStartsWithItsDefaultsAndSetsOneSideAtATime) {
  InterfacePtr<IEyeDropperTableAttributes> table(state.get(), kEyeDropperTableAttributesInterfaceID);
  ASSERT_TRUE(table);
  // A default-made stroke is the reference for all four sides, before and after the change to C.
  const TableSideStroke start;
  EXPECT_EQ(start.tint, 100.0);
  EXPECT_EQ(start.strokeType, ClassID(23081));
  EXPECT_TRUE(table->GetStrokeA() == start && table->GetStrokeB() == start && table->GetStrokeC() == start &&
              table->GetStrokeD() == start);
  EXPECT_EQ(table->GetIntValue(), 0);
  EXPECT_EQ(table->GetRealValue(), 0.0);
  EXPECT_EQ(table->GetFlag(), kFalse);

  // Differs from the defaults in four fields, so that a setter writing to a wrong side would show
  // in the comparison of A, B and D.
  TableSideStroke c;
  c.firstValue = 2;
  c.color = UID(17);
  c.secondTint = 40.0;
  c.strokeType = ClassID(23082);
  table->SetStrokeC(c);
  EXPECT_TRUE(table->GetStrokeC() == c);
  EXPECT_TRUE(table->GetStrokeA() == start && table->GetStrokeB() == start && table->GetStrokeD() == start);
  table->SetIntValue(-4);
  table->SetRealValue(0.5);
  table->SetFlag(kTrue);
  EXPECT_EQ(table->GetIntValue(), -4);
  EXPECT_EQ(table->GetRealValue(), 0.5);
  EXPECT_EQ(table->GetFlag(), kTrue);
  // Unlike SetState, none of the carrier's setters announces a change.
  EXPECT_TRUE(host.PreDirties().empty());
}

// The type starts at 0 and is held on the same boss as the state.
TEST_F(EyeDropperStateTest, GraphicStateTargetDataHoldsItsType) {
  InterfacePtr<IEyeGraphicStateTargetData> data(state.get(), kEyeGraphicStateTargetDataInterfaceID);
  ASSERT_TRUE(data);
  EXPECT_EQ(data->GetTargetType(), 0u);
  data->SetTargetType(2);
  EXPECT_EQ(data->GetTargetType(), 2u);
}

}  // namespace
