// The eyedropper's registrations as the host's registry holds them.
#include "eyedropper/EyeDropperIDs.h"
#include "eyedropper/EyeDropperTesting.h"
#include "host/sdk/runtime/ImplementationTable.h"

namespace {

using EyeDropperRegistrationsTest = EyeDropperHostTest;

// Every filter registers the one destroy and read/write pair of the filter
// base; nothing else of the eyedropper shares them. (The ids and hooks of
// every record are in plugin/ModuleRegistrationTable.h.)
TEST_F(EyeDropperRegistrationsTest, TheFiltersShareOneDestroyAndReadWrite) {
  // The stroke filter is the yardstick: the other nine are compared with it, which makes all ten
  // equal to one another.
  const ImplementationEntry* first = ImplementationTable::Find(kEyeStrokeAttrFilterImpl);
  ASSERT_NE(first, nullptr);
  const ImplementationID filters[] = {kEyeFillAttrFilterImpl,    kEyeCharAttrFilterImpl,    kEyeParaAttrFilterImpl,
                                      kEyeObjectAttrFilterImpl,  kCJKEyeCharAttrFilterImpl, kCJKEyeParaAttrFilterImpl,
                                      kMEEyeCharAttrFilterImpl,  kMEEyeParaAttrFilterImpl,  kEyeTableAttrFilterImpl};
  // Implementations of the same plug-in that are not filters; each must have a destroy function
  // other than the filters' one.
  const ImplementationID others[] = {kSetEyeDropperPrefsCmdImpl,     kSetEyeDropperPrefsCmdDataImpl,
                                     kGenericAttributesImpl,         kEyeDropperStateImpl,
                                     kEyeDropperTableAttributesImpl, kEyeGraphicStateTargetDataImpl,
                                     kEyeGraphicTargetSuiteImpl};
  for (const ImplementationID& id : filters) {
    const ImplementationEntry* entry = ImplementationTable::Find(id);
    // Find can give null, so this stops the test before entry is dereferenced. The id is printed
    // in hexadecimal, the form in which most of them are written here.
    ASSERT_NE(entry, nullptr) << std::hex << id.Get();
    EXPECT_EQ(entry->destroy, first->destroy) << std::hex << id.Get();
    EXPECT_EQ(entry->readWrite, first->readWrite) << std::hex << id.Get();
  }
  for (const ImplementationID& id : others) {
    const ImplementationEntry* entry = ImplementationTable::Find(id);
    ASSERT_NE(entry, nullptr) << std::hex << id.Get();
    EXPECT_NE(entry->destroy, first->destroy) << std::hex << id.Get();
  }
}

// The ten filters by their numbers: the implementation registered under the
// number, the session filter under the interface number, and the category
// whose defaults a new filter lists (none for the table filter).
TEST_F(EyeDropperRegistrationsTest, EachFilterSitsUnderItsNumbers) {
  // Each constant stands beside its literal number, so a constant that is changed by accident no
  // longer matches its row. The category is kept as a plain int to leave room for -1.
  const struct {
    ImplementationID implConstant;
    uint32 impl;
    NxIID ifaceConstant;
    uint32 iface;
    int32 category;
  } filters[] = {
      {kEyeStrokeAttrFilterImpl, 0xBA0B, kEyeStrokeAttrFilterInterfaceID, 0xBA05, 0},
      {kEyeFillAttrFilterImpl, 0xBA0C, kEyeFillAttrFilterInterfaceID, 0xBA06, 1},
      {kEyeCharAttrFilterImpl, 0xBA09, kEyeCharAttrFilterInterfaceID, 0xBA03, 2},
      {kEyeParaAttrFilterImpl, 0xBA0A, kEyeParaAttrFilterInterfaceID, 0xBA04, 3},
      {kEyeObjectAttrFilterImpl, 0xBA0D, kEyeObjectAttrFilterInterfaceID, 0xBA18, 4},
      {kCJKEyeCharAttrFilterImpl, 0xBA28, kCJKEyeCharAttrFilterInterfaceID, 0xBA10, 5},
      {kCJKEyeParaAttrFilterImpl, 0xBA29, kCJKEyeParaAttrFilterInterfaceID, 0xBA11, 6},
      {kMEEyeCharAttrFilterImpl, 0x50F22, kMEEyeCharAttrFilterInterfaceID, 0x50F2F, 7},
      {kMEEyeParaAttrFilterImpl, 0x50F23, kMEEyeParaAttrFilterInterfaceID, 0x50F30, 8},
      {kEyeTableAttrFilterImpl, 0xBA46, kEyeTableAttrFilterInterfaceID, 0xBA14, -1},
  };
  for (const auto& f : filters) {
    SCOPED_TRACE(testing::Message() << std::hex << f.iface);
    EXPECT_EQ(f.implConstant.Get(), f.impl);
    EXPECT_EQ(f.ifaceConstant.Get(), f.iface);
    // Looked up by the literal number, not the constant, so the registry is checked independently
    // of the header.
    EXPECT_NE(ImplementationTable::Find(ImplementationID(f.impl)), nullptr);
    // The filter comes from the session preferences, by its interface number; if it is missing,
    // the ASSERT ends the whole test, not just this row.
    auto filter = host.QuerySessionPreferences<IEyeAttrFilter>(NxIID(f.iface));
    ASSERT_TRUE(filter);
    // Categories 0 to 8 are cast and looked up in the filter rules. The table filter's -1 is never
    // cast; it takes the other branch and expects an empty list.
    const std::vector<uint32> defaults =
        f.category < 0 ? std::vector<uint32>{}
                       : Raw(GetAttrFilterRules(static_cast<AttributeCategory>(f.category)).defaults);
    // Compared as whole lists, so a missing, added or reordered class fails.
    EXPECT_EQ(ClassesOf(filter.get()), defaults);
  }
}

// Class, interface, implementation and tag numbers are separate spaces, so a repeated number is no
// clash: 0xBA01 is both the state's interface and the tool's class, and 0xBA65 is both interface
// and implementation of the store.
TEST_F(EyeDropperRegistrationsTest, TheOtherIdsHaveTheirNumbers) {
  // Get() unwraps the typed ids to plain integers so that one table can hold them all; the tags
  // are used as they are.
  const struct {
    uint32 constant;
    uint32 number;
  } ids[] = {
      {kEyeDropperStateInterfaceID.Get(), 0xBA01},
      {kEyeDropperStateImpl.Get(), 0xBA50},
      {kEyeDropperTableAttributesImpl.Get(), 0xBA48},
      {kEyeGraphicStateTargetDataInterfaceID.Get(), 0xBA0C},
      {kEyeGraphicStateTargetDataImpl.Get(), 0xBA1D},
      {kEyeGraphicTargetSuiteImpl.Get(), 0xBA47},
      {kGenericAttributesInterfaceID.Get(), 0xBA65},
      {kGenericAttributesImpl.Get(), 0xBA65},
      {kSetEyeDropperPrefsCmdClass.Get(), 47623},
      {kSetEyeDropperPrefsCmdImpl.Get(), 0xBA0E},
      {kSetEyeDropperPrefsCmdDataImpl.Get(), 0xBA0F},
      {kSetEyeDropperPrefsCmdDataInterfaceID.Get(), 47623},
      {kEyeDropperToolClass.Get(), 0xBA01},
      {kSourceDocumentTag, 0xBA02},
      {kSourceViewTag, 1537},
      {kLoadedStyleTag, 0xBA0B},
      {kLoadedTextAttributesTag, 539},
  };
  // EXPECT lets the loop go on, so one run reports each number that differs. The label is
  // hexadecimal: 47623 shows as ba07.
  for (const auto& id : ids) EXPECT_EQ(id.constant, id.number) << std::hex << id.number;
}

}  // namespace
