/*
 * Tests how attributes and styles travel between the databases of two open documents. The fixture
 * opens both documents and offers Carry, which writes an attribute list to a copy stream and reads
 * it back from the same stream; the first test checks which swatches the result refers to. The
 * second test asks the session's copier for a whole style, and the third uses the stream alone to
 * pin down where seeks and reads stop.
 */
#include "host/app/attributes/ObjectCopier.h"

#include <gtest/gtest.h>

#include "host/app/attributes/GraphicAttributeUtils.h"
#include "host/app/attributes/AttributeTesting.h"
#include "host/app/attributes/StyleObjects.h"
#include "host/app/swatch/SwatchObjects.h"
#include "host/app/testing/TestHost.h"
#include "host/sdk/PersistUtils.h"
#include "host/sdk/attr/AttributeIDs.h"
#include "host/sdk/attr/IAttributeUID.h"
#include "host/sdk/attr/StreamUtil.h"

namespace {

class CopyStreamTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The documents were already opened by the member initialisers, so this is the first chance to
    // stop; a fatal failure here keeps gtest from running the test body with null databases.
    ASSERT_TRUE(host.IsRunning()) << host.ErrorText();
    source = GetDataBase(sourceDoc.get());
    target = GetDataBase(targetDoc.get());
    ASSERT_TRUE(source && target);
  }

  static InterfacePtr<ISwatchList> Swatches(IDataBase* db) {
    return InterfacePtr<ISwatchList>(static_cast<ISwatchList*>(swatch::QueryDocWorkspace(db, kSwatchListInterfaceID)));
  }
  static UID UIDOf(const AttributeBossList& list, const ClassID& cls) {
    InterfacePtr<IAttributeUID> a(static_cast<IAttributeUID*>(list.QueryByClassID(cls, kAttributeUIDInterfaceID)));
    return a ? a->GetUIDValue() : kInvalidUID;
  }
  static NxString NameOf(IDataBase* db, UID swatch) {
    InterfacePtr<ISwatchColor> c(static_cast<ISwatchColor*>(db->Instantiate(swatch, kSwatchColorInterfaceID)));
    return c ? c->GetName() : NxString();
  }
  // Writes list to a copy stream from source to target and reads it back as
  // the conversion command does: noted position, reading switch, seek back.
  AttributeBossList Carry(AttributeBossList& list) {
    InterfacePtr<ICopyStream> stream(StreamUtil::CreateCopyStream(source, target, nullptr));
    EXPECT_TRUE(stream);
    const int64 start = stream->Seek(0, ICopyStream::kSeekFromCurrent);
    // ReadWrite serves both ways: this call writes, and the one on the empty list below reads,
    // because the stream has been switched in between.
    list.ReadWrite(stream.get());
    InterfacePtr<IStreamDirection> direction(stream.get(), kStreamDirectionInterfaceID);
    direction->SetReading();
    EXPECT_EQ(stream->Seek(start, ICopyStream::kSeekFromStart), start);
    AttributeBossList read;
    read.ReadWrite(stream.get());
    EXPECT_TRUE(stream->IsGood());
    return read;
  }

  // Has to stay the first member: the documents below are opened through it, and members are
  // destroyed in reverse order, so they go first.
  TestHost host;
  InterfacePtr<IDocument> sourceDoc = host.OpenDocument("Source");
  InterfacePtr<IDocument> targetDoc = host.OpenDocument("Target");
  IDataBase* source = nullptr;
  IDataBase* target = nullptr;
};

TEST_F(CopyStreamTest, AttributesReadBackReferToCopiesInTheTarget) {
  const UID red = attrtest::AddSwatch(source, u"Red", 1, 0, 0);
  // Index 2 has to hold an equal swatch in both documents, since the stroke colour is compared
  // with the target's index 2 further down.
  const UID black = Swatches(source)->GetNthSwatch(2).GetUID();
  AttributeBossList list;
  for (INxUnknown* a : {NewUIDAttribute(kFillColorAttrClass, red), NewUIDAttribute(kStrokeColorAttrClass, black),
                        NewRealAttribute(kStrokeWeightAttrClass, 3.0)}) {
    list.ApplyAttribute(a);
    a->Release();
  }
  const int32 before = Swatches(target)->GetSwatchCount();
  AttributeBossList carried = Carry(list);
  ASSERT_EQ(carried.CountBosses(), 3);
  const UID copiedRed = UIDOf(carried, kFillColorAttrClass);
  // A new swatch for red, the target's own black.
  EXPECT_EQ(Swatches(target)->GetSwatchCount(), before + 1);
  EXPECT_EQ(target->GetClass(copiedRed), source->GetClass(red));
  EXPECT_EQ(NameOf(target, copiedRed), NxString(u"Red"));
  // Having the object in the database is not enough: the copy must also be on the target's swatch
  // list.
  EXPECT_GE(Swatches(target)->IndexOf(copiedRed), 0);
  EXPECT_EQ(UIDOf(carried, kStrokeColorAttrClass), Swatches(target)->GetNthSwatch(2).GetUID());
  // The caller's list still refers to the source.
  EXPECT_EQ(UIDOf(list, kFillColorAttrClass), red);
  // Carried again, red is the same copy.
  EXPECT_EQ(UIDOf(Carry(list), kFillColorAttrClass), copiedRed);
  EXPECT_EQ(Swatches(target)->GetSwatchCount(), before + 1);
}

TEST_F(CopyStreamTest, CopierCopiesStylesWithParentsAndTheirSwatches) {
  InterfacePtr<IObjectCopier> copier(
      static_cast<IObjectCopier*>(host.Session()->QueryInterface(kObjectCopierInterfaceID)));
  ASSERT_TRUE(copier);
  const UID green = attrtest::AddSwatch(source, u"Green", 0, 1, 0);
  AttributeBossList attributes;
  INxUnknown* color = NewUIDAttribute(kTextColorAttrClass, green);
  attributes.ApplyAttribute(color);
  color->Release();
  // No parent is given, so NewStyle bases it on the paragraph root; Body then sits two levels
  // below that root.
  const UID base = styles::NewStyle(source, IStyleInfo::kParagraphStyle, NxString(u"Base"), kInvalidUID, {});
  const UID body = styles::NewStyle(source, IStyleInfo::kParagraphStyle, NxString(u"Body"), base, attributes);

  // Only Body is asked for; Base and Green must follow from its parent and its text colour
  // attribute.
  const UID copy = copier->CopyObject(source, body, target, kFalse);
  InterfacePtr<IStyleInfo> style(static_cast<IStyleInfo*>(target->Instantiate(copy, kStyleInfoInterfaceID)));
  ASSERT_TRUE(style);
  EXPECT_EQ(style->GetName(), NxString(u"Body"));
  InterfacePtr<IStyleInfo> parent(static_cast<IStyleInfo*>(target->Instantiate(style->GetParent(), kStyleInfoInterfaceID)));
  ASSERT_TRUE(parent);
  EXPECT_EQ(parent->GetName(), NxString(u"Base"));
  EXPECT_EQ(NameOf(target, UIDOf(*style->GetAttributes(), kTextColorAttrClass)), NxString(u"Green"));
  // The same name is the same style; within one database an object is its own copy.
  EXPECT_EQ(copier->CopyObject(source, body, target, kFalse), copy);
  EXPECT_EQ(copier->CopyObject(source, body, source, kFalse), body);
  // Objects the copier does not know, or none, give kInvalidUID.
  const UID root = source->GetRootUID();
  EXPECT_EQ(copier->CopyObject(source, root, target, kFalse), kInvalidUID);
  EXPECT_EQ(copier->CopyObject(source, UID(99999), target, kFalse), kInvalidUID);
}

TEST_F(CopyStreamTest, SeeksStayWithinTheData) {
  InterfacePtr<ICopyStream> stream(StreamUtil::CreateCopyStream(source, target, nullptr));
  int32 v = 7;
  stream->XferInt32(v);
  // The write left the position at 4, the size of one int32: 4 - 10 is cut off at 0, and 100 at
  // the end of the data, 4.
  EXPECT_EQ(stream->Seek(-10, ICopyStream::kSeekFromCurrent), 0);
  EXPECT_EQ(stream->Seek(100, ICopyStream::kSeekFromStart), 4);
  EXPECT_EQ(StreamUtil::CreateCopyStream(source, nullptr, nullptr), nullptr);
  InterfacePtr<IStreamDirection> direction(stream.get(), kStreamDirectionInterfaceID);
  direction->SetReading();
  stream->Seek(0, ICopyStream::kSeekFromStart);
  int32 read = 0;
  stream->XferInt32(read);
  EXPECT_EQ(read, 7);
  // The first read used up the 4 bytes, so this one starts at the end and must leave the stream in
  // the truncated state.
  stream->XferInt32(read);
  EXPECT_EQ(stream->GetState(), StreamState::kTruncated);
}

}  // namespace
