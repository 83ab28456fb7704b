// The shared filter operations, their announcements and the stored format,
// on session filters built by the host from the module.
#include <climits>

#include "eyedropper/EyeDropperIDs.h"
#include "eyedropper/EyeDropperTesting.h"
#include "host/sdk/HostClassIDs.h"
#include "host/sdk/MemoryStream.h"

namespace {

// Works on two filters: table, whose list starts empty, and character, which starts with default
// classes and so shows whether they were kept or replaced.
class EyeAttrFilterTest : public EyeDropperHostTest {
 protected:
  void SetUp() override {
    EyeDropperHostTest::SetUp();
    table = SessionFilter(kEyeTableAttrFilterInterfaceID);
    character = SessionFilter(kEyeCharAttrFilterInterfaceID);
    ASSERT_TRUE(table && character);
  }

  // Gives the table filter exactly these classes, without counting notices.
  void Fill(std::vector<uint32> ids) {
    table->Clear();
    for (uint32 id : ids) table->InsertClass(ClassID(id), -2);
    // Clear and each insert send a notice, so Fill({1, 2, 3}) has caused four by now. Dropping
    // them lets a test count only its own.
    host.ClearRecords();
  }

  std::size_t Notices() const { return NoticesFor(table.get()); }

  InterfacePtr<IEyeAttrFilter> table;
  InterfacePtr<IEyeAttrFilter> character;
};

TEST_F(EyeAttrFilterTest, InsertClassAppendsOrPrependsAndAnnouncesEveryCall) {
  // Position 3 is the length of the list and still inserts nothing: only -2 appends. The refused
  // positions expect a notice as well, because InsertClass announces before it looks at the
  // position.
  const struct {
    int32 at;
    std::vector<uint32> after;
  } cases[] = {
      {-2, {1, 2, 3, 9}}, {0, {9, 1, 2, 3}}, {5, {1, 2, 3}}, {1, {1, 2, 3}}, {3, {1, 2, 3}}, {-1, {1, 2, 3}},
  };
  for (const auto& c : cases) {
    Fill({1, 2, 3});
    table->InsertClass(ClassID(9), c.at);
    EXPECT_EQ(ClassesOf(table.get()), c.after) << "at " << c.at;
    EXPECT_EQ(Notices(), 1u) << "at " << c.at;
  }
}

TEST_F(EyeAttrFilterTest, IndexedOperationsOutsideTheListChangeAndAnnounceNothing) {
  const struct {
    int32 index;
    bool inside;
  } cases[] = {{-5, false}, {-1, false}, {0, true}, {2, true}, {3, false}, {INT32_MAX, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    Fill({1, 2, 3});
    // Classes 1, 2, 3 sit at indexes 0, 1, 2, so the expected class is the index plus one.
    EXPECT_EQ(table->GetClassAt(c.index), c.inside ? ClassID(static_cast<uint32>(c.index) + 1) : kInvalidClass);
    // In the cast -5 and -1 become very large unsigned values, which fall past the end of the
    // list.
    table->ReplaceClassAt(static_cast<uint32>(c.index), ClassID(7));
    EXPECT_EQ(Notices(), c.inside ? 1u : 0u);
    EXPECT_EQ(table->FindClass(ClassID(7)), c.inside ? c.index : -1);
    // Inside the list this removes the 7 just put there: the notices go from one to two and the
    // count from 3 to 2. Outside it, 7 never got in and the count stays 3.
    table->RemoveClassAt(c.index);
    EXPECT_EQ(Notices(), c.inside ? 2u : 0u);
    EXPECT_EQ(table->GetCount(), c.inside ? 2 : 3);
    EXPECT_EQ(table->FindClass(ClassID(7)), -1);
  }
}

TEST_F(EyeAttrFilterTest, FindAndRemoveTakeTheFirstCopy) {
  Fill({4, 5, 4, 6});
  EXPECT_EQ(table->FindClass(ClassID(4)), 0);
  EXPECT_EQ(table->FindClass(ClassID(8)), -1);
  // FindClass gives 0, so the 4 at the front goes and the one at index 2 stays.
  table->RemoveClassAt(table->FindClass(ClassID(4)));
  EXPECT_EQ(ClassesOf(table.get()), (std::vector<uint32>{5, 4, 6}));
  table->Clear();
  EXPECT_EQ(table->GetCount(), 0);
  // One notice for the removal and one for Clear; lookups send none.
  EXPECT_EQ(Notices(), 2u);
}

TEST_F(EyeAttrFilterTest, FlagsAnnounceOnlyRealChanges) {
  // Both flags start out true, so these two calls return before the notice.
  table->SetEnabled(true);
  table->SetStyleIncluded(true);
  EXPECT_EQ(Notices(), 0u);
  table->SetEnabled(false);
  table->SetStyleIncluded(false);
  EXPECT_EQ(Notices(), 2u);
  EXPECT_FALSE(table->IsEnabled());
  EXPECT_FALSE(table->IsStyleIncluded());
  table->SetEnabled(false);
  EXPECT_EQ(Notices(), 2u);
}

TEST_F(EyeAttrFilterTest, NoticesNameTheFilterWithTheMonitorOffAndModificationNotAllowed) {
  table->InsertClass(ClassID(1), -2);
  // Stops the test here if there is no record, since front() below needs one.
  ASSERT_EQ(host.PreDirties().size(), 1u);
  const PreDirtyRecord& notice = host.PreDirties().front();
  EXPECT_EQ(notice.impl, static_cast<const void*>(table.get()));
  EXPECT_EQ(notice.implID, kInvalidImpl);
  EXPECT_EQ(notice.allowModification, kFalse);
  // Expected because AnnounceChange goes through PreDirtyWithMonitorDisabled.
  EXPECT_FALSE(notice.monitorEnabled);
  EXPECT_EQ(notice.bossClass, kWorkspaceClass);
}

TEST_F(EyeAttrFilterTest, IsClassActiveNeedsTheFilterEnabled) {
  // 6955 is among the character defaults and 28260 is not. Once the filter is disabled even 6955
  // is inactive, though the list still holds it.
  EXPECT_TRUE(character->IsClassActive(ClassID(6955)));
  EXPECT_FALSE(character->IsClassActive(ClassID(28260)));
  character->SetEnabled(false);
  EXPECT_FALSE(character->IsClassActive(ClassID(6955)));
}

TEST_F(EyeAttrFilterTest, CopyFromTakesListAndFlags) {
  character->SetEnabled(false);
  // 6955 is in the defaults already, so the list now holds it twice and the copy has to bring the
  // duplicate along.
  character->InsertClass(ClassID(6955), -2);
  host.ClearRecords();
  table->CopyFrom(character.get());
  EXPECT_EQ(ClassesOf(table.get()), ClassesOf(character.get()));
  EXPECT_FALSE(table->IsEnabled());
  EXPECT_TRUE(table->IsStyleIncluded());
  // CopyFrom sets the members directly instead of calling the setters, so one notice covers the
  // list and both flags.
  EXPECT_EQ(Notices(), 1u);
}

TEST_F(EyeAttrFilterTest, CopyOrAppendFromItselfOrFromNothingLosesNothing) {
  Fill({1, 2, 1});
  // Moved away from its starting value, so that a copy from itself that reset the flags would
  // show.
  table->SetStyleIncluded(false);
  host.ClearRecords();
  table->CopyFrom(table.get());
  EXPECT_EQ(ClassesOf(table.get()), (std::vector<uint32>{1, 2, 1}));
  EXPECT_FALSE(table->IsStyleIncluded());
  table->CopyFrom(nullptr);
  table->AppendClasses(nullptr);
  EXPECT_EQ(ClassesOf(table.get()), (std::vector<uint32>{1, 2, 1}));
  // The count is taken as 3 before anything is added, so three IDs are appended and the list ends
  // with six.
  table->AppendClasses(table.get());
  EXPECT_EQ(ClassesOf(table.get()), (std::vector<uint32>{1, 2, 1, 1, 2, 1}));
}

TEST_F(EyeAttrFilterTest, AppendClassesTakesAnyClassListInOrderWithDuplicates) {
  auto other = host.CreateObject<IClassIDListData>(kClassIDListDataClass, kClassIDListDataInterfaceID);
  ASSERT_TRUE(other);
  // 8 comes twice and 2 is in the table already. AppendClasses looks for neither, so {2} followed
  // by {8, 2, 8} gives {2, 8, 2, 8}.
  for (uint32 id : {8u, 2u, 8u}) other->InsertClass(ClassID(id), -2);
  Fill({2});
  table->AppendClasses(other.get());
  EXPECT_EQ(ClassesOf(table.get()), (std::vector<uint32>{2, 8, 2, 8}));
  EXPECT_EQ(Notices(), 1u);
}

// A stored filter as raw stream content: flag bytes, an optional count, ids.
struct Stored {
  // Bytes instead of bools, so that a test can store a value such as 2.
  std::vector<uint8> flags;
  bool hasCount;
  // Written as given, whatever the length of ids, so the two can disagree on purpose.
  int32 count;
  std::vector<uint32> ids;
};

// Builds the stored form field by field without calling the filter, which gives the tests
// something independent to compare ReadWrite with.
std::vector<uint8> Encode(const Stored& s) {
  MemoryStream out;
  for (uint8 b : s.flags) {
    uint8 byte = b;
    out.XferByte(byte);
  }
  int32 count = s.count;
  if (s.hasCount) out.XferInt32(count);
  for (uint32 id : s.ids) {
    uint32 raw = id;
    out.XferUInt32(raw);
  }
  return out.GetBytes();
}

TEST_F(EyeAttrFilterTest, ReadingAStoredFilterReplacesFlagsAndList) {
  MemoryStream in(Encode({{0, 0}, true, 2, {6955, 6915}}));
  character->ReadWrite(&in, kEyeCharAttrFilterImpl);
  EXPECT_TRUE(in.IsGood());
  EXPECT_FALSE(character->IsEnabled());
  EXPECT_FALSE(character->IsStyleIncluded());
  EXPECT_EQ(ClassesOf(character.get()), (std::vector<uint32>{6955, 6915}));
  // Loading is not an edit: Read assigns the members without calling AnnounceChange.
  EXPECT_EQ(NoticesFor(character.get()), 0u);
}

TEST_F(EyeAttrFilterTest, WriteThenReadKeepsFlagsOrderAndDuplicates) {
  // The cases cover an empty list, neighboring duplicates, and separated duplicates of an ID too
  // large for 16 bits.
  const struct {
    bool enabled;
    bool style;
    std::vector<uint32> ids;
  } cases[] = {{true, true, {}}, {false, true, {5, 5, 3}}, {true, false, {0x50F2F, 1, 0x50F2F, 2}}};
  for (const auto& c : cases) {
    Fill(c.ids);
    table->SetEnabled(c.enabled);
    table->SetStyleIncluded(c.style);
    MemoryStream out;
    table->ReadWrite(&out, kEyeTableAttrFilterImpl);
    EXPECT_EQ(out.GetBytes(), Encode({{uint8(c.enabled), uint8(c.style)}, true, int32(c.ids.size()), c.ids}));

    // Read into the other filter, whose default classes must give way even to an empty list.
    MemoryStream in(out.GetBytes());
    character->ReadWrite(&in, kEyeCharAttrFilterImpl);
    EXPECT_TRUE(in.IsGood());
    // Nothing left over means that the reader took exactly what the writer produced.
    EXPECT_EQ(in.Remaining(), 0u);
    EXPECT_EQ(ClassesOf(character.get()), c.ids);
    EXPECT_EQ(character->IsEnabled(), c.enabled);
    EXPECT_EQ(character->IsStyleIncluded(), c.style);
  }
}

TEST_F(EyeAttrFilterTest, CorruptOrShortStoredFiltersLeaveTheFilterAsItWas) {
  // None of the flag bytes is 1, so a flag taken over before the read had fully succeeded could
  // show as false below. With a count of 3 and two IDs, the third read fails and the two already
  // read must be dropped as well.
  const struct {
    const char* what;
    Stored stored;
    StreamState state;
  } cases[] = {
      {"nothing", {{}, false, 0, {}}, StreamState::kTruncated},
      {"one flag", {{0}, false, 0, {}}, StreamState::kTruncated},
      {"no count", {{0, 0}, false, 0, {}}, StreamState::kTruncated},
      {"negative count", {{0, 0}, true, -1, {6955}}, StreamState::kBadData},
      {"count past the end", {{0, 0}, true, 3, {6955, 6915}}, StreamState::kTruncated},
      {"huge count", {{0, 0}, true, INT32_MAX, {6955}}, StreamState::kTruncated},
      {"flag byte 2", {{2, 0}, true, 1, {6955}}, StreamState::kBadData},
  };
  // One filter goes through all the cases without a reset, since each of them has to leave it at
  // these defaults.
  const std::vector<uint32> defaults = ClassesOf(character.get());
  for (const auto& c : cases) {
    MemoryStream in(Encode(c.stored));
    character->ReadWrite(&in, kEyeCharAttrFilterImpl);
    EXPECT_EQ(in.GetState(), c.state) << c.what;
    EXPECT_EQ(ClassesOf(character.get()), defaults) << c.what;
    EXPECT_TRUE(character->IsEnabled()) << c.what;
    EXPECT_TRUE(character->IsStyleIncluded()) << c.what;
  }
}

TEST_F(EyeAttrFilterTest, TheHostStoresAndRestoresEveryFilter) {
  // A group switched off and 6955 put in front twice make the list differ from the defaults, so a
  // restored filter that merely kept its defaults would fail.
  character->SetGroupOn(kCharFontWidgetID, false);
  character->InsertClass(ClassID(6955), 0);
  character->InsertClass(ClassID(6955), 0);
  table->InsertClass(ClassID(42), -2);
  table->SetEnabled(false);
  // Saved through the character filter only, yet the table filter is checked too: both sit on the
  // same boss and are stored with it.
  const std::vector<uint8> saved = TestHost::Save(character.get());

  auto restoredChar = host.CreateObject<IEyeAttrFilter>(kWorkspaceClass, kEyeCharAttrFilterInterfaceID);
  ASSERT_TRUE(restoredChar);
  EXPECT_EQ(TestHost::Load(restoredChar.get(), saved), StreamState::kGood);
  EXPECT_EQ(ClassesOf(restoredChar.get()), ClassesOf(character.get()));
  InterfacePtr<IEyeAttrFilter> restoredTable(restoredChar.get(), kEyeTableAttrFilterInterfaceID);
  ASSERT_TRUE(restoredTable);
  EXPECT_EQ(ClassesOf(restoredTable.get()), (std::vector<uint32>{42}));
  EXPECT_FALSE(restoredTable->IsEnabled());
}

}  // namespace
