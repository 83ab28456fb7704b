// What the module hands the host's registry for the eyedropper's implementations.
#include "eyedropper/EyeDropperIDs.h"
#include "eyedropper/EyeDropperTesting.h"
#include "host/sdk/ImplementationTable.h"

namespace {

struct Expected {
  ImplementationID impl;
  bool filter;  // shares the filters' destroy and read/write functions
  bool readWrite;
  bool dataHooks;
};

const Expected kExpected[] = {
    {kEyeStrokeAttrFilterImpl, true, true, false},     {kEyeFillAttrFilterImpl, true, true, false},
    {kEyeCharAttrFilterImpl, true, true, false},       {kEyeParaAttrFilterImpl, true, true, false},
    {kEyeObjectAttrFilterImpl, true, true, false},     {kCJKEyeCharAttrFilterImpl, true, true, false},
    {kCJKEyeParaAttrFilterImpl, true, true, false},    {kMEEyeCharAttrFilterImpl, true, true, false},
    {kMEEyeParaAttrFilterImpl, true, true, false},     {kEyeTableAttrFilterImpl, true, true, false},
    {kSetEyeDropperPrefsCmdImpl, false, false, false}, {kSetEyeDropperPrefsCmdDataImpl, false, false, false},
    {kGenericAttributesImpl, false, false, false},     {kEyeDropperStateImpl, false, false, true},
    {kEyeDropperTableAttributesImpl, false, false, false},
    {kEyeGraphicStateTargetDataImpl, false, false, false},
    {kEyeGraphicTargetSuiteImpl, false, false, false},
};

using EyeDropperRegistrationsTest = EyeDropperHostTest;

TEST_F(EyeDropperRegistrationsTest, EveryImplementationIsRegisteredWithItsHooks) {
  ASSERT_EQ(host.Host().PlugIns().size(), 1u);
  const PluginID plugin = host.Host().PlugIns()[0].id;
  const ImplementationEntry* firstFilter = ImplementationTable::Find(kEyeStrokeAttrFilterImpl);
  ASSERT_NE(firstFilter, nullptr);
  for (const Expected& e : kExpected) {
    SCOPED_TRACE(testing::Message() << std::hex << e.impl.Get());
    const ImplementationEntry* entry = ImplementationTable::Find(e.impl);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->plugin, plugin);
    EXPECT_GT(entry->sizeOf(), 0u);
    EXPECT_EQ(entry->create(nullptr, nullptr), nullptr);
    EXPECT_EQ(entry->readWrite != nullptr, e.readWrite);
    EXPECT_EQ(entry->dataReadWrite != nullptr, e.dataHooks);
    EXPECT_EQ(entry->dataReset != nullptr, e.dataHooks);
    if (e.filter) {
      EXPECT_EQ(entry->destroy, firstFilter->destroy);
      EXPECT_EQ(entry->readWrite, firstFilter->readWrite);
    } else {
      EXPECT_NE(entry->destroy, firstFilter->destroy);
    }
  }
  EXPECT_TRUE(ImplementationTable::Errors().empty());
}

}  // namespace
