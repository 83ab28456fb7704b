// The conversion commands carry picked-up attributes from one document into
// another: lists re-created in the target with the swatches they refer to,
// single attributes re-pointed at copies, and failures that leave the
// caller's attributes as they were.
#include <gtest/gtest.h>

#include "eyedropper/EyeDropperIDs.h"
#include "eyedropper/IConvertAttrBossListCmdData.h"
#include "eyedropper/IConvertAttributeCmdData.h"
#include "host/app/attributes/GraphicAttributeUtils.h"
#include "host/app/swatch/SwatchObjects.h"
#include "host/app/testing/TestHost.h"
#include "host/sdk/CmdUtils.h"
#include "host/sdk/ICommand.h"
#include "host/sdk/PersistUtils.h"
#include "host/sdk/attr/AttributeIDs.h"
#include "host/sdk/attr/IAttributeUID.h"

namespace {

// Runs each command against two open documents. The swatches are made in the source, and the tests
// look for them by name in the target.
class ConvertCmdsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(host.IsRunning()) << host.ErrorText();
    source = GetDataBase(sourceDoc.get());
    target = GetDataBase(targetDoc.get());
    ASSERT_TRUE(source && target);
    red = swatch::NewSwatch(source, kSwatchSpaceRGB, {1, 0, 0}, NxString(u"Red"));
    blue = swatch::NewSwatch(source, kSwatchSpaceRGB, {0, 0, 1}, NxString(u"Blue"));
    ASSERT_NE(red, kInvalidUID);
  }

  // An attribute without the UID interface reads kInvalidUID, which the last test relies on.
  static UID UIDOf(INxUnknown* attribute) {
    InterfacePtr<IAttributeUID> a(attribute, kAttributeUIDInterfaceID);
    return a ? a->GetUIDValue() : kInvalidUID;
  }
  static UID UIDOf(const AttributeBossList& list, const ClassID& cls) {
    InterfacePtr<INxUnknown> a(list.QueryByClassID(cls, kAttributeUIDInterfaceID));
    return UIDOf(a.get());
  }
  static NxString NameOf(IDataBase* db, UID uid) {
    InterfacePtr<ISwatchColor> c(static_cast<ISwatchColor*>(db->Instantiate(uid, kSwatchColorInterfaceID)));
    return c ? c->GetName() : NxString();
  }
  // Uses up the caller's reference, so the result of a New...Attribute call can be passed straight
  // in and must not be used through that pointer afterwards.
  static void Add(AttributeBossList& list, INxUnknown* attribute) {
    list.ApplyAttribute(attribute);
    attribute->Release();
  }

  // The target is a parameter so that a test can pass null for it; the source is the fixture's.
  ErrorCode ConvertList(AttributeBossList* list, IDataBase* to) {
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kConvertAttrBossListCmdClass));
    InterfacePtr<IConvertAttrBossListCmdData> data(cmd, kConvertAttrBossListCmdDataInterfaceID);
    EXPECT_TRUE(data);
    // ASSERT_TRUE cannot be used in a function that returns a value, so the early return keeps a
    // null data pointer from being used.
    if (!data) return -1;
    data->Set(source, list, to);
    return CmdUtils::ProcessCommand(cmd.get());
  }

  // Runs the attribute command; its item list afterwards goes to items.
  ErrorCode ConvertAttribute(INxUnknown* attribute, const UIDList& itemList, UIDList* items = nullptr) {
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kConvertAttributeCmdClass));
    InterfacePtr<IConvertAttributeCmdData> data(cmd, kConvertAttributeCmdDataInterfaceID);
    EXPECT_TRUE(data);
    if (!data) return -1;
    data->Set(source, attribute, target);
    // An empty list will do when an attribute is passed, because the command reads item 0 only
    // without one.
    cmd->SetItemList(itemList);
    const ErrorCode result = CmdUtils::ProcessCommand(cmd.get());
    if (items) *items = cmd->GetItemList();
    return result;
  }

  // The host is declared first because the document initialisers below call it. Members are
  // destroyed in reverse order, so the documents are let go while it still exists.
  TestHost host;
  InterfacePtr<IDocument> sourceDoc = host.OpenDocument("Source");
  InterfacePtr<IDocument> targetDoc = host.OpenDocument("Target");
  IDataBase* source = nullptr;
  IDataBase* target = nullptr;
  UID red = kInvalidUID;
  UID blue = kInvalidUID;
};

TEST_F(ConvertCmdsTest, AListComesBackInPlaceWithItsSwatchesCopiedIntoTheTarget) {
  AttributeBossList list;
  Add(list, NewUIDAttribute(kFillColorAttrClass, red));
  Add(list, NewUIDAttribute(kStrokeColorAttrClass, blue));
  // The weight refers to no object; it has to survive the trip beside the two colors, which makes
  // three attributes in and three out.
  Add(list, NewRealAttribute(kStrokeWeightAttrClass, 3.0));
  ASSERT_EQ(ConvertList(&list, target), kSuccess);
  ASSERT_EQ(list.CountBosses(), 3);
  // The new UIDs are judged by the swatch they reach in the target. Comparing them with red or
  // blue would prove nothing, as a UID has meaning only within its own database.
  const UID fill = UIDOf(list, kFillColorAttrClass);
  const UID stroke = UIDOf(list, kStrokeColorAttrClass);
  EXPECT_EQ(NameOf(target, fill).GetUTF8String(), "Red");
  EXPECT_EQ(NameOf(target, stroke).GetUTF8String(), "Blue");
  EXPECT_NE(fill, stroke);
}

TEST_F(ConvertCmdsTest, AListThatCannotBeCarriedStaysAsItWasAndTheCommandFails) {
  AttributeBossList list;
  Add(list, NewUIDAttribute(kFillColorAttrClass, red));
  Add(list, NewRealAttribute(kStrokeWeightAttrClass, 3.0));
  // The object itself is remembered, since a check by UID alone would also accept a list that was
  // cleared and refilled with equal attributes.
  INxUnknown* const fillBefore = list.GetAttributeAt(0);
  // No target database: nothing can be carried.
  EXPECT_NE(ConvertList(&list, nullptr), kSuccess);
  ASSERT_EQ(list.CountBosses(), 2);
  EXPECT_EQ(list.GetAttributeAt(0), fillBefore);
  EXPECT_EQ(UIDOf(list, kFillColorAttrClass), red);
}

TEST_F(ConvertCmdsTest, AnEmptyListConvertsToNothing) {
  AttributeBossList list;
  // Do returns at its CountBosses() == 0 check, before it makes a stream, and sets no error code.
  EXPECT_EQ(ConvertList(&list, target), kSuccess);
  EXPECT_EQ(list.CountBosses(), 0);
}

TEST_F(ConvertCmdsTest, AnAttributeIsRepointedAtTheCopyWhichTheItemListNames) {
  InterfacePtr<INxUnknown> fill(NewUIDAttribute(kFillColorAttrClass, red));
  UIDList items;
  ASSERT_EQ(ConvertAttribute(fill.get(), UIDList(), &items), kSuccess);
  const UID copy = UIDOf(fill.get());
  EXPECT_EQ(NameOf(target, copy).GetUTF8String(), "Red");
  ASSERT_EQ(items.Length(), 1);
  // A UIDRef pairs the UID with its database, so this also shows that the item list now belongs to
  // the target.
  EXPECT_EQ(items.GetRef(0), UIDRef(target, copy));
}

TEST_F(ConvertCmdsTest, WithoutAnAttributeTheFirstItemIsCopied) {
  UIDList given(source);
  // Blue goes first and red second: one resulting item named Blue shows that the command took item
  // 0 and ignored the rest.
  given.Append(blue);
  given.Append(red);
  UIDList items;
  ASSERT_EQ(ConvertAttribute(nullptr, given, &items), kSuccess);
  ASSERT_EQ(items.Length(), 1);
  EXPECT_EQ(items.GetDataBase(), target);
  EXPECT_EQ(NameOf(target, items.At(0)).GetUTF8String(), "Blue");
}

// The two cases fail at different places. The missing object gets as far as the copier, which has
// nothing to copy; the weight attribute is turned away earlier, because it has no UID interface.
TEST_F(ConvertCmdsTest, AnAttributeWhoseObjectCannotBeCopiedFailsAndKeepsItsReference) {
  struct Case {
    const char* name;
    InterfacePtr<INxUnknown> attribute;
    UID before;
  };
  const UID missing(987654);
  Case cases[] = {
      {"an object the source does not have", InterfacePtr<INxUnknown>(NewUIDAttribute(kFillColorAttrClass, missing)),
       missing},
      {"an attribute with no reference interface",
       InterfacePtr<INxUnknown>(NewRealAttribute(kStrokeWeightAttrClass, 2.0)), kInvalidUID},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(c.attribute);
    EXPECT_NE(ConvertAttribute(c.attribute.get(), UIDList()), kSuccess);
    EXPECT_EQ(UIDOf(c.attribute.get()), c.before);
  }
}

}  // namespace
