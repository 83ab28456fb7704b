// The registration lists walked directly, in a program that links the frame
// itself: its records and the auxiliary list are reachable here.
#include "plugin/ImplementationRegistration.h"

#include <gtest/gtest.h>

#include "host/sdk/CNxUnknown.h"
#include "host/sdk/runtime/ExecutionContext.h"
#include "plugin/AnchorImplementationRegistrations.h"
#include "plugin/PlugIn.h"
#include "plugin/testmodule/RecordingRegistry.h"

namespace {

// A bare one-method interface, enough to give CNxUnknown something to implement without pulling in
// a real service.
class IFrameProbe : public INxUnknown {
 public:
  virtual int32 Get() const = 0;
};

// ReadWrite is a plain member, reachable only if a record carries the hook for it.
// DEFINE_IMPLEMENTATION passes nullptr there, so this class is registered without streaming
// although it could stream.
class FrameProbe : public CNxUnknown<IFrameProbe> {
 public:
  explicit FrameProbe(INxUnknown* boss) : CNxUnknown<IFrameProbe>(boss) {}
  int32 Get() const override { return fValue; }
  void ReadWrite(INxStream* stream, const ImplementationID&) { stream->XferInt32(fValue); }

 private:
  int32 fValue = 0;
};

// A class of its own because the macros build the record and getter names from the class name; a
// second record for FrameProbe would define both names twice.
class FramePersistProbe : public FrameProbe {
 public:
  using FrameProbe::FrameProbe;
};

}  // namespace

// Static initialisers in one source file run in definition order, so 0x7F02 links itself after
// 0x7F01 and becomes the head. Swapping these lines breaks the head-first test.
DEFINE_IMPLEMENTATION(FrameProbe, ImplementationID(0x7F01))
DEFINE_PERSIST_IMPLEMENTATION(FramePersistProbe, ImplementationID(0x7F02))

void AnchorImplementationRegistrations() {
  IMPLEMENTATION_ANCHOR(FrameProbe)
  IMPLEMENTATION_ANCHOR(FramePersistProbe)
}

namespace {

constexpr PluginID kFramePlugin{0x7F00};

class RegistrationListTest : public ::testing::Test {
 protected:
  void SetUp() override { ExecutionContext::SetSession(&session); }
  // Runs after the test body, whose local records and entries are already gone while the list
  // heads may still point at them. Restoring both heads keeps the next test from walking dead
  // stack memory.
  void TearDown() override {
    ExecutionContext::SetSession(nullptr);
    gImplementationRegistrations = fHead;
    gAuxiliaryRegistrations = nullptr;
  }
  // Read while the fixture is constructed, before a test body can link another record, so it is
  // the static head.
  ImplementationRegistration* const fHead = gImplementationRegistrations;
  RecordingRegistry registry;
  RegistrySession session{&registry};
};

void ExpectHandedOnUnchanged(const ImplementationEntry& call, const ImplementationRegistration& r,
                             const PluginID& plugin) {
  EXPECT_EQ(call.plugin, plugin);
  EXPECT_EQ(call.id, r.id);
  EXPECT_EQ(call.create, r.create);
  EXPECT_EQ(call.destroy, r.destroy);
  EXPECT_EQ(call.sizeOf, r.sizeOf);
  EXPECT_EQ(call.readWrite, r.readWrite);
  EXPECT_EQ(call.dataReadWrite, r.dataReadWrite);
  EXPECT_EQ(call.dataReset, r.dataReset);
}

// The two asserts on the links come before the walk, so a wrong list order is reported apart from
// a wrong hand-over.
TEST_F(RegistrationListTest, EveryRecordIsHandedOnUnchangedHeadFirst) {
  ImplementationRegistration* probe = GetFrameProbeRegistration();
  ImplementationRegistration* persist = GetFramePersistProbeRegistration();
  ASSERT_EQ(gImplementationRegistrations, persist) << "the record initialised last is the head";
  ASSERT_EQ(persist->next, probe);
  EXPECT_EQ(probe->next, nullptr);
  EXPECT_EQ(probe->readWrite, nullptr);
  EXPECT_NE(persist->readWrite, nullptr);

  RegisterImplementationList(kFramePlugin);
  ASSERT_EQ(registry.calls.size(), 2u);
  ExpectHandedOnUnchanged(registry.calls[0], *persist, kFramePlugin);
  ExpectHandedOnUnchanged(registry.calls[1], *probe, kFramePlugin);
  // Each successful query adds one reference, so zero means the walk gave back what it took.
  EXPECT_EQ(registry.refs, 0);
}

// The constructor alone links the record: late.next becomes the old head, and the walk yields late
// plus the two static records, three calls. The struct has no destructor to unlink it.
TEST_F(RegistrationListTest, ANewRecordBecomesTheHead) {
  // TearDown puts the static head back.
  const ImplementationRegistration late(ImplementationID(0x7F03), &CreateImplementation<FrameProbe>,
                                        &DestroyImplementation<FrameProbe>, &SizeOfImplementation<FrameProbe>,
                                        nullptr, nullptr, nullptr);
  EXPECT_EQ(gImplementationRegistrations, &late);
  EXPECT_EQ(late.next, fHead);
  RegisterImplementationList(kFramePlugin);
  ASSERT_EQ(registry.calls.size(), 3u);
  ExpectHandedOnUnchanged(registry.calls[0], late, kFramePlugin);
}

// The entries are built tail first because each needs the address of the next: 1, then 2 without a
// pointer, then 3. The walk must pass over 2 and still reach 3, giving ids 1 and 3.
TEST_F(RegistrationListTest, AuxiliaryEntriesWithAPointerAreHandedOnInListOrder) {
  int first = 0, third = 0;
  AuxiliaryRegistration c{3, &third, nullptr};
  AuxiliaryRegistration b{2, nullptr, &c};
  AuxiliaryRegistration a{1, &first, &b};
  gAuxiliaryRegistrations = &a;
  RegisterAuxiliaryList(kFramePlugin);
  ASSERT_EQ(registry.auxiliaryCalls.size(), 2u) << "the entry without a pointer is skipped";
  EXPECT_EQ(registry.auxiliaryCalls[0].plugin, kFramePlugin);
  EXPECT_EQ(registry.auxiliaryCalls[0].id, 1u);
  EXPECT_EQ(registry.auxiliaryCalls[0].pointer, &first);
  EXPECT_EQ(registry.auxiliaryCalls[1].id, 3u);
  EXPECT_EQ(registry.auxiliaryCalls[1].pointer, &third);
  EXPECT_TRUE(registry.calls.empty()) << "the auxiliary walk hands over no implementation";
  EXPECT_EQ(registry.refs, 0);

  // Without a session, or a session without a registry, nothing is handed over.
  RegistrySession withoutRegistry(nullptr);
  // The casts give both elements the type ISession*, which the braced list needs to deduce its
  // element type.
  for (ISession* s : {static_cast<ISession*>(nullptr), static_cast<ISession*>(&withoutRegistry)}) {
    ExecutionContext::SetSession(s);
    RegisterAuxiliaryList(kFramePlugin);
    RegisterImplementationList(kFramePlugin);
  }
  EXPECT_EQ(registry.auxiliaryCalls.size(), 2u);
  EXPECT_TRUE(registry.calls.empty());
}

TEST_F(RegistrationListTest, ThePlugInHandsOverTheAuxiliaryListFirst) {
  int pointer = 0;
  AuxiliaryRegistration entry{9, &pointer, nullptr};
  gAuxiliaryRegistrations = &entry;
  gPlugIn.RegisterImplementations(kFramePlugin);
  // One auxiliary call, made when zero implementation calls had been recorded.
  EXPECT_EQ(registry.implementationsBeforeAuxiliary, (std::vector<std::size_t>{0}));
  EXPECT_EQ(registry.calls.size(), 2u);
}

}  // namespace
