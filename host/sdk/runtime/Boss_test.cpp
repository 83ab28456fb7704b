/*
 * Tests how a boss builds, answers, streams and destroys its parts, along with the class table,
 * implementation registry and database around it. The fixture registers three probe
 * implementations that count themselves in gLive and log their destruction in gDestroyed, and
 * defines a class from two of them; tests add more where needed. SetUp resets both globals and
 * TearDown expects gLive back at zero, so a test must give up its references before it ends. The
 * load tests write stored images by hand with Image, then compare the stream's state and the
 * parts' values.
 */
#include "host/sdk/runtime/Boss.h"

#include <gtest/gtest.h>

#include <cstring>
#include <type_traits>

#include "host/sdk/CPersistInterface.h"
#include "host/sdk/InterfacePtr.h"
#include "host/sdk/MemoryStream.h"
#include "host/sdk/ObjectModel.h"
#include "host/sdk/runtime/DataBase.h"
#include "host/sdk/runtime/ObjectModelTesting.h"

namespace {

// Ids of different kinds do not mix.
static_assert(!std::is_convertible_v<ClassID, NxIID>);
static_assert(!std::is_convertible_v<uint32, ImplementationID>);
static_assert(!std::is_constructible_v<ClassID, NxIID>);

constexpr uint32 kProbeIID = 0x100, kOtherIID = 0x101, kThirdIID = 0x102;
constexpr uint32 kProbeImpl = 0x200, kOtherImpl = 0x201, kFailingImpl = 0x202, kThirdImpl = 0x203;
constexpr uint32 kProbeClass = 0x300, kChildClass = 0x301;

class IProbe : public INxUnknown {
 public:
  virtual int32 Value() const = 0;
  virtual void SetValue(int32 v) = 0;
};

// Raised by the constructors of Probe and FlagProbe and lowered by their destructors, so a part
// left alive shows as a count above zero.
int gLive = 0;
std::vector<uint32> gDestroyed;

// The id is a template argument so that ProbeA, ProbeB and ProbeC are distinct types with distinct
// create functions, and the destructor can log which one is going. fValue goes through ReadWrite
// and fData through the data hooks, so a test can tell the two streams apart.
template <uint32 kImpl>
class Probe : public CPersistInterface<IProbe> {
 public:
  explicit Probe(INxUnknown* boss) : CPersistInterface<IProbe>(boss) { ++gLive; }
  ~Probe() override {
    --gLive;
    gDestroyed.push_back(kImpl);
  }
  int32 Value() const override { return fValue; }
  // PreDirty comes before the assignment, announcing the change while the old value is still in
  // place; PreDirtyIsRecordedWithTheMonitorState relies on one record per call.
  void SetValue(int32 v) override {
    PreDirty(ImplementationID(kImpl));
    fValue = v;
  }
  void ReadWrite(INxStream* s, const ImplementationID&) { s->XferInt32(fValue); }
  static void DataReadWrite(INxUnknown* o, INxStream* s, const ImplementationID&) {
    s->XferInt32(static_cast<Probe*>(static_cast<IProbe*>(o))->fData);
  }
  static void DataReset(INxUnknown* o, void*) { static_cast<Probe*>(static_cast<IProbe*>(o))->fData = 0; }
  int32 fData = 0;

 private:
  int32 fValue = 0;
};

using ProbeA = Probe<kProbeImpl>;
using ProbeB = Probe<kOtherImpl>;
using ProbeC = Probe<kThirdImpl>;

INxUnknown* CreateNothing(void*, INxUnknown*) { return nullptr; }

class BossTest : public ObjectModelTest {
 protected:
  void SetUp() override {
    ObjectModelTest::SetUp();
    gLive = 0;
    gDestroyed.clear();
    // ProbeA gets the persistence hook, ProbeB that and both data hooks, ProbeC none. The
    // streaming tests depend on this: kProbeClass writes two sections through ReadWrite and one
    // through ReadWriteData.
    Register<ProbeA>(kProbeImpl, &ReadWriteImplementation<ProbeA>);
    Register<ProbeB>(kOtherImpl, &ReadWriteImplementation<ProbeB>, &ProbeB::DataReadWrite, &ProbeB::DataReset);
    Register<ProbeC>(kThirdImpl);
    Define(kProbeClass, {Entry(kProbeIID, kProbeImpl), Entry(kOtherIID, kOtherImpl)});
  }
  void TearDown() override {
    EXPECT_EQ(gLive, 0);
    ObjectModelTest::TearDown();
  }
};

TEST_F(BossTest, QueriesAreCountedAndTheBaseIdAnswersTheBoss) {
  Boss* boss = Boss::Create(ClassID(kProbeClass));
  ASSERT_NE(boss, nullptr);
  EXPECT_EQ(gLive, 2);
  {
    InterfacePtr<IProbe> a(boss, NxIID(kProbeIID));
    InterfacePtr<IProbe> b(a, NxIID(kOtherIID));
    ASSERT_TRUE(a && b);
    EXPECT_NE(a.get(), b.get());
    // One reference from Create and one each for a and b make 3, since a part's references are
    // counted on its boss.
    EXPECT_EQ(boss->GetRefCount(), 3);
    InterfacePtr<INxUnknown> self(b, kNxUnknownInterfaceID);
    EXPECT_EQ(self.get(), boss);
    EXPECT_FALSE(InterfacePtr<IProbe>(boss, NxIID(0x999)));
    EXPECT_EQ(boss->GetRefCount(), 4);
    InterfacePtr<IProbe> copy = a;
    InterfacePtr<IProbe> moved = std::move(copy);
    // The copy adds a reference and the move hands it on: 4 + 1 = 5, not 6.
    EXPECT_EQ(boss->GetRefCount(), 5);
  }
  EXPECT_EQ(boss->GetRefCount(), 1);
  boss->Release();
  // Destroyed in reverse order of construction.
  EXPECT_EQ(gDestroyed, (std::vector<uint32>{kOtherImpl, kProbeImpl}));
}

// On its way out, asks its boss for the parts before and after it.
class SiblingQuerier : public CNxUnknown<IProbe> {
 public:
  explicit SiblingQuerier(INxUnknown* boss) : CNxUnknown<IProbe>(boss) {}
  ~SiblingQuerier() override {
    // The queries reach the boss while it is being destroyed, so it must still answer at that
    // point; -1 marks a part that was not found.
    InterfacePtr<IProbe> earlier(fBoss, NxIID(kProbeIID));
    InterfacePtr<IProbe> later(fBoss, NxIID(kOtherIID));
    gSiblingsSeen = {earlier ? earlier->Value() : -1, later ? later->Value() : -1};
  }
  int32 Value() const override { return 0; }
  void SetValue(int32) override {}
  static std::vector<int32> gSiblingsSeen;
};
std::vector<int32> SiblingQuerier::gSiblingsSeen;

TEST_F(BossTest, APartDestroyedIsNoLongerAnswered) {
  constexpr uint32 kQuerierImpl = 0x204;
  Register<SiblingQuerier>(kQuerierImpl);
  // The querier sits in the middle: destruction runs kOtherImpl, kQuerierImpl, kProbeImpl, so one
  // neighbour is already gone and the other still alive.
  Define(0x302, {Entry(kProbeIID, kProbeImpl), Entry(kThirdIID, kQuerierImpl), Entry(kOtherIID, kOtherImpl)});
  Boss* boss = Boss::Create(ClassID(0x302));
  ASSERT_NE(boss, nullptr);
  InterfacePtr<IProbe>(boss, NxIID(kProbeIID))->SetValue(5);
  InterfacePtr<IProbe>(boss, NxIID(kOtherIID))->SetValue(6);
  boss->Release();
  // The last part went first: the querier still finds the first part, and no longer the last.
  EXPECT_EQ(SiblingQuerier::gSiblingsSeen, (std::vector<int32>{5, -1}));
}

TEST_F(BossTest, ParentsThenOwnThenAddIns) {
  Define(kChildClass, {Entry(kThirdIID, kThirdImpl)}, kProbeClass);
  const std::vector<InterfaceEntry> list = ClassTable::Resolve(ClassID(kChildClass));
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].iid, NxIID(kProbeIID));
  EXPECT_EQ(list[2].iid, NxIID(kThirdIID));
  // An add-in before its class is defined still counts.
  ClassTable::AddIn(ClassID(0x777), Entry(kProbeIID, kProbeImpl));
  Define(0x777, {Entry(kThirdIID, kThirdImpl)});
  const std::vector<InterfaceEntry> late = ClassTable::Resolve(ClassID(0x777));
  ASSERT_EQ(late.size(), 2u);
  EXPECT_EQ(late[1].impl, ImplementationID(kProbeImpl));
  EXPECT_TRUE(ClassTable::Check().empty());
}

TEST_F(BossTest, ClassesThatCannotBeBuilt) {
  // The destroy and size functions are real, so the record is accepted and the failure appears
  // when a boss is built.
  ImplementationTable::Register({PluginID(1), ImplementationID(kFailingImpl), &CreateNothing,
                                 &DestroyImplementation<ProbeA>, &SizeOfImplementation<ProbeA>, nullptr, nullptr,
                                 nullptr});
  struct Case {
    const char* name;
    uint32 cls;
    std::vector<InterfaceEntry> interfaces;
    uint32 parent;
  };
  // The second case puts a working part before the failing one; a boss that gave up without
  // destroying it would leave gLive at 1.
  const Case cases[] = {
      {"unregistered implementation", 0x400, {Entry(kProbeIID, kProbeImpl), Entry(kOtherIID, 0x9999)}, 0},
      {"create gives nil", 0x401, {Entry(kProbeIID, kProbeImpl), Entry(kOtherIID, kFailingImpl)}, 0},
      {"interface twice", 0x402, {Entry(kProbeIID, kProbeImpl), Entry(kProbeIID, kOtherImpl)}, 0},
      {"undefined parent", 0x403, {}, 0x9998},
  };
  for (const Case& c : cases) {
    Define(c.cls, c.interfaces, c.parent);
    const std::size_t errors = ClassTable::Errors().size();
    EXPECT_EQ(Boss::Create(ClassID(c.cls)), nullptr) << c.name;
    EXPECT_GT(ClassTable::Errors().size(), errors) << c.name;
    // What was built before the failure is gone again.
    EXPECT_EQ(gLive, 0) << c.name;
    EXPECT_EQ(CreateObject(ClassID(c.cls), NxIID(kProbeIID)), nullptr) << c.name;
  }
  EXPECT_EQ(Boss::Create(ClassID(0x5555)), nullptr);
  // Check returns the recorded errors plus what it finds itself. Class 0x401 adds nothing there,
  // because its implementation is registered and fails at creation, which leaves 0x400, 0x402 and
  // 0x403: three more.
  EXPECT_EQ(ClassTable::Check().size(), ClassTable::Errors().size() + 3) << "unregistered, twice, parent";
}

TEST_F(BossTest, RegistryKeepsTheFirstRecordOfAnId) {
  const std::size_t entries = ImplementationTable::Entries().size();
  Register<ProbeA>(kProbeImpl, &ReadWriteImplementation<ProbeA>);  // the same record again
  EXPECT_TRUE(ImplementationTable::Errors().empty());
  Register<ProbeB>(kProbeImpl);  // another record under a taken id
  EXPECT_EQ(ImplementationTable::Errors().size(), 1u);
  ImplementationTable::Register({PluginID(1), ImplementationID(0x888), nullptr, nullptr, nullptr, nullptr, nullptr,
                                 nullptr});
  EXPECT_EQ(ImplementationTable::Errors().size(), 2u);
  EXPECT_EQ(ImplementationTable::Entries().size(), entries);
  EXPECT_EQ(ImplementationTable::Find(ImplementationID(kProbeImpl))->create, &CreateImplementation<ProbeA>);
}

TEST_F(BossTest, DeferredImplementationsFollowRegistration) {
  // 0x600 is not registered yet; with deferral on, Create leaves that part out instead of failing
  // as in ClassesThatCannotBeBuilt.
  Define(0x500, {Entry(kProbeIID, kProbeImpl), Entry(kThirdIID, 0x600)});
  Boss* boss = Boss::Create(ClassID(0x500), nullptr, kInvalidUID, true);
  ASSERT_NE(boss, nullptr);
  EXPECT_FALSE(InterfacePtr<IProbe>(boss, NxIID(kThirdIID)));
  EXPECT_FALSE(boss->InstantiateDeferred());
  Register<ProbeC>(0x600);
  EXPECT_TRUE(boss->InstantiateDeferred());
  EXPECT_TRUE(InterfacePtr<IProbe>(boss, NxIID(kThirdIID)));
  EXPECT_EQ(gLive, 2);
  boss->Release();
}

TEST_F(BossTest, ObjectsInADataBase) {
  // Declared before the interface pointers, so it is destroyed after them and its objects are gone
  // by the time TearDown looks at gLive.
  DataBase db;
  InterfacePtr<IProbe> probe(static_cast<IProbe*>(CreateObject(ClassID(kProbeClass), NxIID(kOtherIID), &db)));
  ASSERT_TRUE(probe);
  const UID uid = GetUID(probe.get());
  EXPECT_NE(uid, kInvalidUID);
  EXPECT_EQ(GetDataBase(probe.get()), &db);
  EXPECT_EQ(GetUIDRef(probe.get()), UIDRef(&db, uid));
  EXPECT_EQ(GetClass(probe.get()), ClassID(kProbeClass));
  EXPECT_EQ(db.GetClass(uid), ClassID(kProbeClass));
  InterfacePtr<IProbe> again(static_cast<IProbe*>(db.Instantiate(uid, NxIID(kOtherIID))));
  EXPECT_EQ(again.get(), probe.get());
  // Without the asked interface nothing is left behind in the database.
  EXPECT_EQ(CreateObject(ClassID(kProbeClass), NxIID(0x999), &db), nullptr);
  EXPECT_EQ(db.ObjectCount(), 1u);
  // Outside a database.
  InterfacePtr<IProbe> loose(static_cast<IProbe*>(CreateObject(ClassID(kProbeClass), NxIID(kProbeIID))));
  EXPECT_EQ(GetDataBase(loose.get()), nullptr);
  EXPECT_EQ(GetUIDRef(loose.get()), kInvalidUIDRef);
  EXPECT_EQ(GetClass(nullptr), kInvalidClass);
}

TEST_F(BossTest, PreDirtyIsRecordedWithTheMonitorState) {
  DataBase db;
  InterfacePtr<IProbe> probe(static_cast<IProbe*>(CreateObject(ClassID(kProbeClass), NxIID(kProbeIID), &db)));
  probe->SetValue(1);
  {
    DBChangesMonitorDisabler off(&db);
    // The inner disabler finds the monitor already off and restores that; the outer one, destroyed
    // last, switches it back on for the third SetValue.
    DBChangesMonitorDisabler nested(&db);
    probe->SetValue(2);
  }
  probe->SetValue(3);
  const std::vector<PreDirtyRecord>& records = HostRecords::PreDirties();
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].boss, Boss::FromObject(probe.get()));
  EXPECT_EQ(records[0].bossClass, ClassID(kProbeClass));
  EXPECT_EQ(records[0].impl, static_cast<const void*>(static_cast<ProbeA*>(probe.get())));
  EXPECT_EQ(records[0].implID, ImplementationID(kProbeImpl));
  EXPECT_EQ(records[0].allowModification, kTrue);
  EXPECT_EQ((std::vector<bool>{records[0].monitorEnabled, records[1].monitorEnabled, records[2].monitorEnabled}),
            (std::vector<bool>{true, false, true}));
}

TEST_F(BossTest, StreamsEachImplementationInItsOwnSection) {
  Boss* boss = Boss::Create(ClassID(kProbeClass));
  InterfacePtr<IProbe> a(boss, NxIID(kProbeIID)), b(boss, NxIID(kOtherIID));
  a->SetValue(11);
  b->SetValue(22);
  static_cast<ProbeB*>(b.get())->fData = 33;
  MemoryStream out;
  boss->ReadWrite(&out);
  MemoryStream dataOut;
  boss->ReadWriteData(&dataOut);
  // count, then (id, size, value) twice
  ASSERT_EQ(out.GetBytes().size(), 4u + 2 * 12u);

  a->SetValue(0);
  b->SetValue(0);
  MemoryStream in(out.GetBytes());
  boss->ReadWrite(&in);
  EXPECT_TRUE(in.IsGood());
  EXPECT_EQ(a->Value(), 11);
  EXPECT_EQ(b->Value(), 22);

  // A section that claims more bytes than there are stops the read, and nothing is changed.
  std::vector<uint8> damaged = out.GetBytes();
  // Bytes 0 to 3 are the count, 4 to 15 the first section and 16 to 19 the second id, so index 20
  // is the first byte of the second size: a stored 4 becomes at least 255 while four bytes remain.
  damaged[4 + 12 + 4] = 0xFF;
  a->SetValue(0);
  b->SetValue(5);
  MemoryStream bad(damaged);
  boss->ReadWrite(&bad);
  EXPECT_EQ(bad.GetState(), StreamState::kTruncated);
  EXPECT_EQ(a->Value(), 0);
  EXPECT_EQ(b->Value(), 5);

  // The data hooks are a stream of their own.
  ASSERT_EQ(dataOut.GetBytes().size(), 4u + 12u);
  boss->ResetData();
  EXPECT_EQ(static_cast<ProbeB*>(b.get())->fData, 0);
  MemoryStream dataIn(dataOut.GetBytes());
  boss->ReadWriteData(&dataIn);
  EXPECT_EQ(static_cast<ProbeB*>(b.get())->fData, 33);
  a.reset();
  b.reset();
  boss->Release();
}

// Reads a value and then a flag byte: a flag byte other than 0 or 1 fails the
// read after the value has already changed.
class FlagProbe : public CPersistInterface<IProbe> {
 public:
  explicit FlagProbe(INxUnknown* boss) : CPersistInterface<IProbe>(boss) { ++gLive; }
  ~FlagProbe() override { --gLive; }
  int32 Value() const override { return fValue; }
  void SetValue(int32 v) override { fValue = v; }
  // The order matters to the tests: with flag byte 2, fValue is already overwritten when XferBool
  // fails, so the boss has something to put back.
  void ReadWrite(INxStream* s, const ImplementationID&) {
    s->XferInt32(fValue);
    s->XferBool(fFlag);
  }
  bool fFlag = false;

 private:
  int32 fValue = 0;
};

// The values 0x204 and 0x302 are also used in APartDestroyedIsNoLongerAnswered; Define refuses a
// repeated class, so the tables must be emptied between the tests.
constexpr uint32 kFlagIID = 0x103, kFlagImpl = 0x204, kSectionsClass = 0x302;

struct StoredSection {
  uint32 id;
  std::vector<uint8> bytes;
  // Wider than the stored 32 bits so that 0xFFFFFFFF stays a large positive number and is not
  // mistaken for the -1 marker.
  int64 size = -1;  // as stored; -1: the number of bytes
};

std::vector<uint8> Int32Bytes(int32 v) {
  std::vector<uint8> bytes(4);
  std::memcpy(bytes.data(), &v, 4);
  return bytes;
}

// Lays out a stored boss as a count, then id, size and bytes per section. The count is written as
// given and not taken from sections, so the two can disagree: Image(4, {a, b, flag}) promises a
// section that is not there.
std::vector<uint8> Image(int32 count, const std::vector<StoredSection>& sections) {
  std::vector<uint8> image = Int32Bytes(count);
  for (const StoredSection& s : sections) {
    for (uint32 word : {s.id, static_cast<uint32>(s.size < 0 ? static_cast<int64>(s.bytes.size()) : s.size)}) {
      const std::vector<uint8> w = Int32Bytes(static_cast<int32>(word));
      image.insert(image.end(), w.begin(), w.end());
    }
    image.insert(image.end(), s.bytes.begin(), s.bytes.end());
  }
  return image;
}

std::vector<uint8> Concat(std::vector<uint8> a, const std::vector<uint8>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Stored images of a boss with three persistent parts, and what loading each
// leaves: all of it, or (on any failure) nothing at all.
TEST_F(BossTest, ALoadThatFailsChangesNothing) {
  Register<FlagProbe>(kFlagImpl, &ReadWriteImplementation<FlagProbe>);
  Define(kSectionsClass, {Entry(kProbeIID, kProbeImpl), Entry(kOtherIID, kOtherImpl), Entry(kFlagIID, kFlagImpl)});
  const StoredSection a{kProbeImpl, Int32Bytes(11)}, b{kOtherImpl, Int32Bytes(22)};
  const StoredSection flag{kFlagImpl, Concat(Int32Bytes(33), {1})};
  // 4 bytes of count, two sections of 12 and one of 13 (8 of header, 4 of value, 1 of flag): 41
  // bytes.
  const std::vector<uint8> whole = Image(3, {a, b, flag});
  struct Case {
    const char* what;
    std::vector<uint8> image;
    StreamState state;
  };
  // The states separate two kinds of failure: kTruncated where the image ends before what its
  // count or sizes promise, kBadData where the count is negative or a section is complete as
  // stored but its implementation cannot read it.
  const Case cases[] = {
      {"the whole image", whole, StreamState::kGood},
      {"an unknown section is skipped", Image(4, {a, {0x999, {1, 2, 3}}, b, flag}), StreamState::kGood},
      {"the last section cut short", std::vector<uint8>(whole.begin(), whole.end() - 1), StreamState::kTruncated},
      {"fewer sections than counted", Image(4, {a, b, flag}), StreamState::kTruncated},
      {"a count of INT32_MAX", Image(INT32_MAX, {a, b, flag}), StreamState::kTruncated},
      {"a negative count", Image(-1, {a, b, flag}), StreamState::kBadData},
      {"a section size of 0xFFFFFFFF", Image(3, {a, {kOtherImpl, Int32Bytes(22), 0xFFFFFFFF}, flag}),
       StreamState::kTruncated},
      {"flag byte 2 in the last section", Image(3, {a, b, {kFlagImpl, Concat(Int32Bytes(33), {2})}}),
       StreamState::kBadData},
      {"a section shorter than its implementation reads", Image(3, {a, b, {kFlagImpl, Int32Bytes(33)}}),
       StreamState::kBadData},
      {"an empty section first", Image(3, {{kProbeImpl, {}}, b, flag}), StreamState::kBadData},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Boss* boss = Boss::Create(ClassID(kSectionsClass));
    ASSERT_NE(boss, nullptr);
    {
      InterfacePtr<IProbe> pa(boss, NxIID(kProbeIID)), pb(boss, NxIID(kOtherIID)), pf(boss, NxIID(kFlagIID));
      // The starting values 1, 2, 3 differ from the stored 11, 22, 33, so a partly applied load
      // shows in at least one part.
      pa->SetValue(1);
      pb->SetValue(2);
      pf->SetValue(3);
      MemoryStream in(c.image);
      boss->ReadWrite(&in);
      EXPECT_EQ(in.GetState(), c.state);
      const bool loaded = c.state == StreamState::kGood;
      EXPECT_EQ(pa->Value(), loaded ? 11 : 1);
      EXPECT_EQ(pb->Value(), loaded ? 22 : 2);
      EXPECT_EQ(pf->Value(), loaded ? 33 : 3);
      EXPECT_EQ(static_cast<FlagProbe*>(pf.get())->fFlag, loaded);
    }
    boss->Release();
  }
}

// The data hooks load the same way: a state section of 0 to 3 bytes fails
// and keeps the state.
TEST_F(BossTest, ADataSectionTooShortFailsAndKeepsTheData) {
  Boss* boss = Boss::Create(ClassID(kProbeClass));
  InterfacePtr<IProbe> b(boss, NxIID(kOtherIID));
  // A reference into the living part, read again after each load; the test relies on the part
  // object staying the same through ReadWriteData.
  auto& data = static_cast<ProbeB*>(b.get())->fData;
  for (std::size_t size = 0; size <= 4; ++size) {
    SCOPED_TRACE(size);
    data = 5;
    // Four equal bytes, so the expected value does not depend on byte order, and copying just some
    // of them would already change the 5.
    const std::vector<uint8> value = Int32Bytes(0x01010101);
    // Sizes 0 to 3 store a section of exactly that length, which counts as bad data and not
    // truncation, since the image holds the bytes it announces.
    MemoryStream in(Image(1, {{kOtherImpl, std::vector<uint8>(value.begin(), value.begin() + size)}}));
    boss->ReadWriteData(&in);
    EXPECT_EQ(in.GetState(), size == 4 ? StreamState::kGood : StreamState::kBadData);
    EXPECT_EQ(data, size == 4 ? 0x01010101 : 5);
  }
  b.reset();
  boss->Release();
}

}  // namespace
