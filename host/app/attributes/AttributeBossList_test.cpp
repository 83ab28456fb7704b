/*
 * Exercises AttributeBossList as a container: writing and reading it, replacing and clearing by
 * class, and deep copying. Most tests start from the four attributes of Fill and read values back
 * by class through RealOf and UIDOf. The last two tests turn to the utilities that make
 * attributes, checking which classes they refuse and the order in which transparency values are
 * added.
 */
#include "host/sdk/CAttributeBossList.h"

#include <gtest/gtest.h>

#include <memory>

#include "host/app/attributes/GraphicAttributeUtils.h"
#include "host/app/testing/TestHost.h"
#include "host/sdk/MemoryStream.h"
#include "host/sdk/PersistUtils.h"
#include "host/sdk/attr/AttributeIDs.h"
#include "host/sdk/attr/IAttributeUID.h"
#include "host/sdk/attr/IAttributeValue.h"

namespace {

class AttributeBossListTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(host.IsRunning()) << host.ErrorText(); }

  // Adds a new attribute and gives up the maker's reference.
  static void Add(AttributeBossList& list, INxUnknown* attribute) {
    // A failed assertion here returns from Add only; the calling test goes on with a shorter list.
    ASSERT_NE(attribute, nullptr);
    list.ApplyAttribute(attribute);
    attribute->Release();
  }
  // Answers -1.0 when the list has no such class, which the tests use to show that an attribute is
  // gone.
  static NxReal RealOf(const AttributeBossList& list, uint32 cls) {
    InterfacePtr<IAttributeValue> v(
        static_cast<IAttributeValue*>(list.QueryByClassID(ClassID(cls), kAttributeValueInterfaceID)));
    return v ? v->GetReal() : -1.0;
  }
  static UID UIDOf(const AttributeBossList& list, uint32 cls) {
    InterfacePtr<IAttributeUID> v(static_cast<IAttributeUID*>(list.QueryByClassID(ClassID(cls), kAttributeUIDInterfaceID)));
    return v ? v->GetUIDValue() : kInvalidUID;
  }
  // One attribute of every kind: a real, an int with a position, a class, a UID with a class value.
  void Fill(AttributeBossList& list) {
    // The order matters to the tests: stroke weight is at index 0, fill overprint at 1, line start
    // at 2 and fill colour at 3.
    Add(list, NewRealAttribute(kStrokeWeightAttrClass, 2.5));
    Add(list, NewIntAttribute(kFillOverprintAttrClass, 1, 3));
    Add(list, utils->CreateClass(ClassID(28273), ClassID(777), 2));
    Add(list, NewUIDAttribute(kFillColorAttrClass, UID(42), ClassID(23081)));
  }

  TestHost host;
  // Members are initialised in declaration order, so this must stay below host, which it queries.
  InterfacePtr<IGraphicAttributeUtils> utils = host.QueryUtils<IGraphicAttributeUtils>(kGraphicAttributeUtilsInterfaceID);
};

TEST_F(AttributeBossListTest, RoundTripKeepsClassesOrderAndValues) {
  AttributeBossList list;
  Fill(list);
  MemoryStream out;
  // The same method writes or reads according to the stream it is given.
  list.ReadWrite(&out);
  MemoryStream in(out.GetBytes());
  AttributeBossList read;
  read.ReadWrite(&in);
  ASSERT_TRUE(in.IsGood());
  // Nothing left over means the reader took exactly the bytes the writer made.
  EXPECT_EQ(in.Remaining(), 0u);
  ASSERT_EQ(read.CountBosses(), 4);
  for (int32 i = 0; i < 4; ++i) EXPECT_EQ(read.GetClassAt(i), list.GetClassAt(i));
  EXPECT_TRUE(read.IsEqual(list));
  EXPECT_EQ(RealOf(read, 28261), 2.5);
  EXPECT_EQ(UIDOf(read, 28264), UID(42));
  // Read anew, not shared.
  EXPECT_NE(read.GetAttributeAt(0), list.GetAttributeAt(0));
}

TEST_F(AttributeBossListTest, AFailedReadLeavesTheListEmptyAndMarksTheStream) {
  AttributeBossList list;
  Fill(list);
  MemoryStream out;
  list.ReadWrite(&out);
  const std::vector<uint8> good = out.GetBytes();

  struct Case {
    const char* what;
    std::vector<uint8> bytes;
    StreamState state;
  };
  std::vector<uint8> truncated(good.begin(), good.end() - 3);
  std::vector<uint8> unknownClass = good;
  unknownClass[4] = 0x01;  // the first class becomes 28261 + 1 (no attribute)
  // Taken low byte first, these two bytes make 0x6F01, which is 28417, a number without a row in
  // the class table.
  unknownClass[5] = 0x6F;
  std::vector<uint8> hugeCount = good;
  // Only the count changes; the bytes of the four attributes still follow it. The expected state
  // is bad data, not truncation.
  hugeCount[3] = 0x7F;
  const Case cases[] = {{"truncated", truncated, StreamState::kTruncated},
                        {"unknown class", unknownClass, StreamState::kBadData},
                        {"count beyond any list", hugeCount, StreamState::kBadData}};
  for (const Case& c : cases) {
    AttributeBossList read;
    // Filled beforehand, so that a count of 0 proves the failed read emptied the list.
    Fill(read);
    MemoryStream in(c.bytes);
    read.ReadWrite(&in);
    EXPECT_EQ(in.GetState(), c.state) << c.what;
    EXPECT_EQ(read.CountBosses(), 0) << c.what;
  }
}

TEST_F(AttributeBossListTest, ApplyReplacesTheAttributeOfItsClassInPlace) {
  AttributeBossList list;
  Fill(list);
  Add(list, NewRealAttribute(kStrokeWeightAttrClass, 7.0));
  ASSERT_EQ(list.CountBosses(), 4);
  EXPECT_EQ(list.GetClassAt(0), kStrokeWeightAttrClass);
  EXPECT_EQ(RealOf(list, 28261), 7.0);

  AttributeBossList other;
  Add(other, NewRealAttribute(kFillTintAttrClass, 50.0));
  Add(other, NewIntAttribute(kFillOverprintAttrClass, 0));
  // Overprint is already there and keeps index 1, while the tint is new and goes to the end: 4 + 1
  // = 5.
  list.ApplyAttributes(&other);
  ASSERT_EQ(list.CountBosses(), 5);
  EXPECT_EQ(list.GetClassAt(1), kFillOverprintAttrClass);
  EXPECT_EQ(list.GetClassAt(4), kFillTintAttrClass);

  // Takes off the classes that other holds, whatever their values: 5 - 2 = 3.
  list.ClearOverrides(&other);
  EXPECT_EQ(list.CountBosses(), 3);
  EXPECT_EQ(list.QueryByClassID(kFillTintAttrClass, kAttributeValueInterfaceID), nullptr);
  EXPECT_FALSE(list.ClearOverride(kFillTintAttrClass));
  // With a class to replace, that one goes too.
  INxUnknown* size = NewRealAttribute(kPointSizeAttrClass, 12.0);
  list.ApplyAttribute(size, kStrokeWeightAttrClass);
  size->Release();
  EXPECT_EQ(RealOf(list, 28261), -1.0);
  EXPECT_EQ(RealOf(list, 6915), 12.0);
}

TEST_F(AttributeBossListTest, DuplicateCopiesEveryValue) {
  AttributeBossList list;
  Fill(list);
  // The caller owns the copy.
  std::unique_ptr<AttributeBossList> copy(list.Duplicate());
  ASSERT_TRUE(copy->IsEqual(list));
  InterfacePtr<IAttributeUID> uid(
      static_cast<IAttributeUID*>(copy->QueryByClassID(kFillColorAttrClass, kAttributeUIDInterfaceID)));
  // Changed through the copy's own attribute object; if the two lists shared it, the original
  // would show 7 as well.
  uid->SetUIDValue(UID(7));
  EXPECT_EQ(UIDOf(list, 28264), UID(42));
  EXPECT_FALSE(copy->IsEqual(list));
}

TEST_F(AttributeBossListTest, UtilitiesRefuseClassesWithoutAnAttributeOrOfAnotherKind) {
  EXPECT_EQ(utils->CreateReal(ClassID(123456), 1.0), nullptr);
  EXPECT_EQ(utils->CreateReal(kFillOverprintAttrClass, 1.0), nullptr);  // an int attribute
  InterfacePtr<INxUnknown> typed(utils->CreateClassUID(ClassID(28270), ClassID(23081), kInvalidUID));
  ASSERT_TRUE(typed);
  // A UID attribute has the value interface too, and its class value is kept there beside the UID.
  InterfacePtr<IAttributeValue> value(typed.get(), kAttributeValueInterfaceID);
  EXPECT_EQ(value->GetClassValue(), ClassID(23081));
  EXPECT_EQ(GetClass(typed.get()), ClassID(28270));
}

TEST_F(AttributeBossListTest, TransparencyUtilitiesAddNineteenAttributesInOrder) {
  InterfacePtr<ITransparencyUtils> transparency(host.QueryUtils<ITransparencyUtils>(kTransparencyUtilsInterfaceID));
  ASSERT_TRUE(transparency);
  ObjAttributeBossList list(4, kFalse, nullptr);
  TransparencyValues values;
  values.opacity = 40.0;
  EXPECT_EQ(transparency->AddTransparencyAttributes(&list, values), 19);
  ASSERT_EQ(list.GetAttributeCount(), 19);
  EXPECT_EQ(list.GetClassAt(0), ClassID(67606));
  EXPECT_EQ(RealOf(list, 67607), 40.0);
  // Only the opacity was set above, so this shows that values left alone are added with their
  // defaults.
  EXPECT_EQ(RealOf(list, 67621), 9.0);
  // The order is that of the transparency rows in the class table, not a numeric one: 67728
  // follows 67639.
  EXPECT_EQ(list.GetClassAt(18), ClassID(67728));
}

}  // namespace
