// The attribute store on the eyedropper tool's boss, built by the host.
#include <cstring>

#include "eyedropper/EyeDropperIDs.h"
#include "eyedropper/EyeDropperTesting.h"
#include "eyedropper/IGenericAttributes.h"
#include "host/sdk/HostClassIDs.h"
#include "host/sdk/runtime/Boss.h"

namespace {

// Gives each test a fresh, empty store and short helpers for writing and reading four-byte values.
// The tests reach the store only through its interface, so they check behaviour and not the
// vectors behind it.
class GenericAttributesTest : public EyeDropperHostTest {
 protected:
  void SetUp() override {
    EyeDropperHostTest::SetUp();
    store = host.CreateObject<IGenericAttributes>(kEyeDropperToolClass, kGenericAttributesInterfaceID);
    ASSERT_TRUE(store);
  }

  // A counted host object to store references to.
  InterfacePtr<INxUnknown> NewObject() {
    return host.CreateObject<INxUnknown>(kClassIDListDataClass, kClassIDListDataInterfaceID);
  }
  // Tests compare this with a count taken before anything was stored, so the object's starting
  // count does not matter.
  static int32 RefCount(INxUnknown* object) { return Boss::FromObject(object)->GetRefCount(); }

  void SetInt(uint32 tag, uint32 kind, uint32 value, uint32 type = 1) {
    // The address of a parameter is enough here, because the entry copies the bytes before SetData
    // returns.
    store->SetData(&value, tag, sizeof(value), type, kind);
  }
  uint32 IntAt(uint32 index) const {
    uint32 value = 0;
    // The index must be in range and its entry at least four bytes long. Past the end GetDataAt
    // gives nil, which memcpy must not be handed.
    std::memcpy(&value, store->GetDataAt(index), sizeof(value));
    return value;
  }

  InterfacePtr<IGenericAttributes> store;
};

TEST_F(GenericAttributesTest, LookupsWithWildcardKinds) {
  SetInt(10, 3, 103);
  SetInt(10, 4, 104);
  SetInt(20, 0, 200);
  const struct {
    uint32 tag;
    uint32 kind;
    bool found;
    uint32 value;
  } cases[] = {
      {10, 3, true, 103}, {10, 4, true, 104}, {10, 0, true, 103},  // kind 0 asks for the earliest
      {10, 5, false, 0},  {20, 0, true, 200}, {20, 7, true, 200},  // stored kind 0 answers any kind
      {30, 0, false, 0},  {0, 0, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.tag << "/" << c.kind);
    EXPECT_EQ(store->Has(c.tag, c.kind), c.found ? kTrue : kFalse);
    EXPECT_EQ(store->GetLength(c.tag, c.kind), c.found ? 4u : 0u);
    EXPECT_EQ(store->GetType(c.tag, c.kind), c.found ? 1u : kGenericTagTypeAbsent);
    // A miss leaves the buffer alone, so the starting 0 is what the rows with found set to false
    // expect.
    uint32 value = 0;
    const void* own = store->GetData(c.tag, &value, c.kind);
    EXPECT_EQ(own != nullptr, c.found);
    EXPECT_EQ(value, c.value);
  }
  // A wildcard removal takes the earliest entry of the tag.
  store->Remove(10, 0);
  EXPECT_EQ(store->Has(10, 3), kFalse);
  EXPECT_EQ(store->Has(10, 4), kTrue);
}

TEST_F(GenericAttributesTest, ReplacingAnEntryMovesItToTheEnd) {
  SetInt(1, 1, 11);
  SetInt(2, 1, 21);
  SetInt(3, 1, 31);
  // The order 1, 2, 3 becomes 2, 3, 1: the old entry for tag 1 goes and the new one, with value 12
  // and type 9, is appended.
  SetInt(1, 1, 12, 9);
  ASSERT_EQ(store->GetCount(), 3u);
  EXPECT_EQ(store->GetTagAt(0), 2u);
  EXPECT_EQ(store->GetTagAt(2), 1u);
  EXPECT_EQ(IntAt(2), 12u);
  EXPECT_EQ(store->GetTypeAt(2), 9u);
  // Only the low byte of a type is kept.
  SetInt(2, 1, 22, 0x1234);
  EXPECT_EQ(store->GetType(2, 1), 0x34u);
}

TEST_F(GenericAttributesTest, BytesOfEveryLengthComeBackWhole) {
  const char bytes[] = "abcdefgh";
  // The lengths lie on both sides of the four-byte inline limit, so 4 is the last inline case and
  // 5 the first in a heap buffer. Each round replaces the same key, which keeps the entry at index
  // 0.
  for (uint32 length : {0u, 1u, 4u, 5u, 8u}) {
    store->SetData(bytes, 7, length, 2, 1);
    EXPECT_EQ(store->GetLength(7, 1), length);
    char out[8] = {};
    store->GetData(7, out, 1);
    EXPECT_EQ(std::memcmp(out, bytes, length), 0) << length;
    EXPECT_EQ(std::memcmp(store->GetDataAt(0), bytes, length), 0) << length;
  }
}

// Past 4 entries the keys leave their inline slots; past 8 and 12 both
// vectors move again. Every move must keep values and references intact.
TEST_F(GenericAttributesTest, GrowingPastFourEightAndTwelveKeepsEveryEntry) {
  auto ref = NewObject();
  ASSERT_TRUE(ref);
  const int32 base = RefCount(ref.get());
  for (uint32 count : {4u, 5u, 8u, 9u, 12u, 13u, 20u}) {
    SCOPED_TRACE(count);
    // Clearing also releases the references of the round before, so the count is back at base for
    // every round.
    store->Clear();
    for (uint32 i = 0; i < count; ++i) {
      if (i % 2 == 0) {
        SetInt(i + 1, 1, 1000 + i);
      } else {
        store->SetInterface(ref.get(), i + 1, 1);
      }
    }
    ASSERT_EQ(store->GetCount(), count);
    // Only odd values of i store the reference, which makes count / 2 of them: two for 5 entries
    // (i = 1 and 3), six for 13.
    EXPECT_EQ(RefCount(ref.get()), base + static_cast<int32>(count / 2));
    for (uint32 i = 0; i < count; ++i) {
      EXPECT_EQ(store->GetTagAt(i), i + 1);
      if (i % 2 == 0) {
        EXPECT_EQ(IntAt(i), 1000 + i);
      } else {
        EXPECT_EQ(store->GetInterfaceAt(i), ref.get());
      }
    }
    // Taking out the first entry shifts every later one down.
    store->Remove(1, 1);
    EXPECT_EQ(store->GetTagAt(0), 2u);
    // One entry is gone, so the last index is count - 2 and still holds the highest tag. With 4
    // entries, tags 2, 3, 4 remain and index 2 reads 4.
    EXPECT_EQ(store->GetTagAt(count - 2), count);
  }
  store->Clear();
  EXPECT_EQ(RefCount(ref.get()), base);
}

TEST_F(GenericAttributesTest, RealsAndAbsentValues) {
  const NxReal real = 2.5;
  store->SetReal(&real, 5, 1);
  store->SetReal(nullptr, 6, 1);
  NxReal out = -1.0;
  EXPECT_EQ(store->GetReal(5, &out, 1), kTrue);
  EXPECT_EQ(out, 2.5);
  // A nil real still creates an entry, so this read succeeds and overwrites the 2.5 from before
  // with 0.
  EXPECT_EQ(store->GetReal(6, &out, 1), kTrue);
  EXPECT_EQ(out, 0.0);
  EXPECT_EQ(store->GetType(5, 1), uint32(kGenericTagTypeReal));
  EXPECT_EQ(store->GetReal(9, &out, 1), kFalse);
  INxUnknown* ref = nullptr;
  // Tag 5 exists, yet the call fails, because a nil out is refused before the lookup.
  EXPECT_EQ(store->GetInterface(5, nullptr, 1), kFalse);
  EXPECT_EQ(store->GetInterface(9, &ref, 1), kFalse);
  // By-index reads past the end read as absent.
  EXPECT_EQ(store->GetTagAt(2), 0u);
  EXPECT_EQ(store->GetKindAt(2), 0u);
  EXPECT_EQ(store->GetLengthAt(2), 0u);
  EXPECT_EQ(store->GetTypeAt(2), kGenericTagTypeAbsent);
  EXPECT_EQ(store->GetDataAt(2), nullptr);
  EXPECT_EQ(store->GetRealAt(2), 0.0);
  EXPECT_EQ(store->GetInterfaceAt(2), nullptr);
  EXPECT_EQ(store->Remove(9, 1), kTrue);
  // Removing a key that is not there reports kTrue and leaves both entries in place.
  EXPECT_EQ(store->GetCount(), 2u);
}

TEST_F(GenericAttributesTest, ReferencesAreHeldOnceAndReleasedByRemoveClearAndDestruction) {
  auto a = NewObject();
  auto b = NewObject();
  ASSERT_TRUE(a && b);
  // This count serves for b as well, since both objects are made the same way.
  const int32 base = RefCount(a.get());
  store->SetInterface(a.get(), kSourceDocumentTag, 1);
  store->SetInterface(b.get(), kSourceViewTag, 1);
  EXPECT_EQ(RefCount(a.get()), base + 1);
  INxUnknown* out = nullptr;
  EXPECT_EQ(store->GetInterface(kSourceDocumentTag, &out, 1), kTrue);
  EXPECT_EQ(out, a.get());
  EXPECT_EQ(RefCount(a.get()), base + 1);  // not AddRef'd by the read
  EXPECT_EQ(store->GetType(kSourceViewTag, 1), uint32(kGenericTagTypeInterface));

  // Replacing a reference by another releases the first.
  store->SetInterface(b.get(), kSourceDocumentTag, 1);
  EXPECT_EQ(RefCount(a.get()), base);
  // The store now holds b under two tags, and each entry counts its own reference.
  EXPECT_EQ(RefCount(b.get()), base + 2);
  store->Remove(kSourceDocumentTag, 1);
  EXPECT_EQ(RefCount(b.get()), base + 1);
  store->SetInterface(a.get(), 3, 1);
  store->Clear();
  EXPECT_EQ(store->GetCount(), 0u);
  // Before the clear the store held b under the view tag and a under tag 3, so each object loses
  // exactly one reference.
  EXPECT_EQ(RefCount(a.get()), base);
  EXPECT_EQ(RefCount(b.get()), base);

  // Destroying the store releases what it still holds.
  store->SetInterface(a.get(), 3, 1);
  store.reset();
  EXPECT_EQ(RefCount(a.get()), base);
}

TEST_F(GenericAttributesTest, ResettingAnEntryFromItsOwnDataOrReference) {
  const char bytes[] = "0123456789";
  store->SetData(bytes, 1, 10, 2, 1);
  store->SetData(bytes, 2, 3, 2, 1);
  // GetData hands back the store's own bytes, so the source of this write belongs to the entry
  // being replaced. Ten bytes cover the heap buffer and the three bytes on the next line the
  // inline one.
  store->SetData(store->GetData(1, nullptr, 1), 1, 10, 2, 1);
  store->SetData(store->GetData(2, nullptr, 1), 2, 3, 2, 1);
  EXPECT_EQ(std::memcmp(store->GetData(1, nullptr, 1), bytes, 10), 0);
  EXPECT_EQ(std::memcmp(store->GetData(2, nullptr, 1), bytes, 3), 0);

  INxUnknown* only = NewObject().forget();  // the store will hold the last reference
  store->SetInterface(only, 3, 1);
  only->Release();
  INxUnknown* held = nullptr;
  store->GetInterface(3, &held, 1);
  // The new entry raises the count from 1 to 2 before the old one lowers it to 1 again. In the
  // opposite order it would reach 0 and the object would be gone before it could be stored.
  store->SetInterface(held, 3, 1);
  // Tags 1 and 2 take indexes 0 and 1, and the replaced entry for tag 3 is appended after them.
  EXPECT_EQ(store->GetInterfaceAt(2), held);
  EXPECT_EQ(RefCount(held), 1);
}

TEST_F(GenericAttributesTest, CopyFromCopiesEachEntrysOwnValues) {
  auto other = host.CreateObject<IGenericAttributes>(kEyeDropperToolClass, kGenericAttributesInterfaceID);
  auto ref = NewObject();
  ASSERT_TRUE(other && ref);
  const int32 base = RefCount(ref.get());
  // Setting (4, 0) replaces only the first of two matching entries, so the
  // source ends with (4, 2) = 2 before (4, 0) = 3. A keyed read of entry 1
  // would find entry 0 and copy 2.
  const NxReal values[] = {1.0, 2.0, 3.0};
  other->SetReal(&values[0], 4, 1);
  other->SetReal(&values[1], 4, 2);
  other->SetReal(&values[2], 4, 0);
  ASSERT_EQ(other->GetCount(), 2u);
  other->SetInterface(ref.get(), 5, 1);
  const char bytes[] = "abcdef";
  other->SetData(bytes, 6, 6, 3, 1);

  SetInt(9, 1, 99);
  store->CopyFrom(other.get());
  // One entry was here before and the source has four, but its (4, 0) replaces the (4, 2) copied
  // just before it, which gives 1 + 4 - 1.
  ASSERT_EQ(store->GetCount(), 4u);
  EXPECT_EQ(store->GetTagAt(0), 9u);
  EXPECT_EQ(store->GetTagAt(1), 4u);
  EXPECT_EQ(store->GetKindAt(1), 0u);
  EXPECT_EQ(store->GetRealAt(1), 3.0);
  INxUnknown* out = nullptr;
  EXPECT_EQ(store->GetInterface(5, &out, 1), kTrue);
  EXPECT_EQ(out, ref.get());
  // Both stores hold the object now, each with a reference of its own.
  EXPECT_EQ(RefCount(ref.get()), base + 2);
  EXPECT_EQ(store->GetLength(6, 1), 6u);
  EXPECT_EQ(store->GetType(6, 1), 3u);
  EXPECT_EQ(std::memcmp(store->GetData(6, nullptr, 1), bytes, 6), 0);

  // From itself or from nothing: no change.
  store->CopyFrom(store.get());
  store->CopyFrom(nullptr);
  EXPECT_EQ(store->GetCount(), 4u);
  EXPECT_EQ(store->GetTagAt(0), 9u);
  store.reset();
  other.reset();
  EXPECT_EQ(RefCount(ref.get()), base);
}

}  // namespace
