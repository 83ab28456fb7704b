/*
 * Checks the delete-and-replace command through a handler that is added to the document workspace
 * class and records each notice in gNotices. The handler looks at the database and the lists while
 * it is being told, so a recorded Notice shows the state before the deletion. The tests then
 * compare that record with the state afterwards. They cover a paragraph style, a swatch in use,
 * and requests that must be refused. The globals outlive a test, so SetUp resets them.
 */
#include "host/app/attributes/DeleteReplaceCmd.h"

#include <gtest/gtest.h>

#include "host/app/attributes/ApplyAttributesCmd.h"
#include "host/app/attributes/GraphicAttributeUtils.h"
#include "host/app/attributes/PageAttributes.h"
#include "host/app/attributes/AttributeTesting.h"
#include "host/app/attributes/StyleObjects.h"
#include "host/app/core/HostClasses.h"
#include "host/app/page/PageModel.h"
#include "host/app/swatch/SwatchHostIDs.h"
#include "host/app/swatch/SwatchObjects.h"
#include "host/app/testing/TestHost.h"
#include "host/sdk/HostClassIDs.h"
#include "host/sdk/PersistUtils.h"
#include "host/sdk/attr/IAttributeUID.h"
#include "host/sdk/attr/IRIDXNotifierHandler.h"
#include "host/sdk/widget/IWidgetData.h"
#include "host/sdk/runtime/ClassTable.h"

namespace {

constexpr ImplementationID kRecordingHandlerImpl{kStandInIdBase + 0x19F0};

// What a handler saw of one notice, read while it was told.
struct Notice {
  // A deleted UID gives kInvalidClass, so kStyleClass or kSwatchClass here proves that the notice
  // came before the deletion.
  ClassID deletedClass;  // as the database still knew it
  // True when the style or swatch list still had the object during the notice.
  bool stillListed;
  ClassID ownerClass;
  ClassID replacementClass;
  // Stays kInvalidUIDRef when no replacing object was given, whatever the references are moved to
  // later.
  UIDRef replacing;
};

std::vector<Notice> gNotices;
// Answer of WantsNotification for notices of kind 0. A test clears it to check that the command
// honours a refusal.
bool gWants = true;

class RecordingHandler final : public CNxUnknown<IRIDXNotifierHandler> {
 public:
  explicit RecordingHandler(INxUnknown* boss) : CNxUnknown<IRIDXNotifierHandler>(boss) {}
  bool16 IsActive() const override { return kTrue; }
  bool16 HandleDeleteReplaceList(int32 kind, IDataBase* db, const UIDList* deleted, const RIDXOwnerRecord* owner,
                                 INxUnknown* replacement) override {
    // The command calls only this list form, so the loop hands each UID to the single form, where
    // the recording is done.
    for (int32 i = 0; i < deleted->Length(); ++i) {
      const UID uid = deleted->At(i);
      HandleDeleteReplace(kind, db, &uid, owner, replacement);
    }
    return kTrue;
  }
  bool16 HandleDeleteReplace(int32, IDataBase* db, const UID* deleted, const RIDXOwnerRecord* owner,
                             INxUnknown* replacement) override {
    const ClassID cls = db->GetClass(*deleted);
    InterfacePtr<IStyleList> styles;
    StyleList* list = styles::ListOf(db, styles);
    InterfacePtr<ISwatchList> swatches(static_cast<ISwatchList*>(swatch::QueryDocWorkspace(db, kSwatchListInterfaceID)));
    // Styles are looked up by the fixed names Body (paragraph) and Strong (character). A test that
    // deletes a style of another name would record listed as false.
    const bool listed = cls == kStyleClass ? list->FindStyle(IStyleInfo::kParagraphStyle, NxString(u"Body")) == *deleted ||
                                                 list->FindStyle(IStyleInfo::kCharacterStyle, NxString(u"Strong")) == *deleted
                                           : swatches->IndexOf(*deleted) >= 0;
    // The replacement object keeps its reference under a different interface for styles than for
    // swatches, the same split as in NewReplacement.
    const NxIID iid = cls == kStyleClass ? kUIDRefDataInterfaceID : kReplacingSwatchInterfaceID;
    InterfacePtr<IUIDRefData> ref(replacement, iid);
    gNotices.push_back({cls, listed, owner->ownerClass, GetClass(replacement), ref ? ref->GetRef() : kInvalidUIDRef});
    // The command ignores this answer, so kFalse does not stop the deletion.
    return kFalse;
  }
  bool16 WantsNotification(int32 kind, const ClassID*) override { return kind == 0 && gWants ? kTrue : kFalse; }
  int32 GetPriority() const override { return 0; }
};

class DeleteReplaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(host.IsRunning()) << host.ErrorText();
    gNotices.clear();
    gWants = true;
    RegisterHost<RecordingHandler>(kRecordingHandlerImpl);
    // Only the document workspace class gets the handler here, and the tests expect exactly one
    // notice per deletion.
    ClassTable::AddIn(kDocWorkspaceClass, {kRIDXNotifierHandlerInterfaceID, kRecordingHandlerImpl});
    document = host.OpenDocument();
    db = GetDataBase(document.get());
    ASSERT_NE(db, nullptr);
  }

  static AttributeBossList ColorList(const ClassID& cls, UID swatch) {
    return attrtest::MakeList({NewUIDAttribute(cls, swatch)});
  }
  // Gives kInvalidUID for a null list or when the list has no attribute of the class, so a
  // comparison with a real swatch fails without a crash.
  UID ColorOf(const AttributeBossList* list, const ClassID& cls) {
    InterfacePtr<IAttributeUID> a(list ? static_cast<IAttributeUID*>(list->QueryByClassID(cls, kAttributeUIDInterfaceID)) : nullptr);
    return a ? a->GetUIDValue() : kInvalidUID;
  }

  TestHost host;
  InterfacePtr<IDocument> document;
  IDataBase* db = nullptr;
};

TEST_F(DeleteReplaceTest, HandlersHearOfAStyleWhileItExistsAndRunsFollowTheReplacement) {
  const UID body = styles::NewStyle(db, IStyleInfo::kParagraphStyle, NxString(u"Body"), kInvalidUID, {});
  const UID other = styles::NewStyle(db, IStyleInfo::kParagraphStyle, NxString(u"Other"), kInvalidUID, {});
  const UID spread = PageModel::AddSpread(db, NxMatrix(), {NxRect(0, 0, 200, 200)});
  const UID frame = PageModel::AddTextFrame(db, spread, NxRect(0, 0, 100, 50), NxMatrix(), {}, {u"Hello world"});
  const UID model = PageModel::Find(db, frame)->textModel;
  // Gives the first five characters the style Body as a paragraph style, so that the deletion has
  // a reference to move.
  ASSERT_EQ(ApplyAttributesToText(UIDRef(db, model), 0, 5, true, {}, body), kSuccess);

  struct Case {
    const char* what;
    UID replacing;  // kInvalidUID: none given
    UID expected;
  };
  InterfacePtr<IStyleList> holder;
  const UID root = styles::ListOf(db, holder)->Root(IStyleInfo::kParagraphStyle);
  // The second case expects the kind's root style, the fallback when no replacement is named.
  for (const Case& c : {Case{"replaced by another", other, other}, Case{"none given", kInvalidUID, root}}) {
    gNotices.clear();
    // The first case deletes the original Body. The second makes a new style of that name, since
    // the first is gone by then and the handler looks for Body.
    const UID deleted = c.replacing == other ? body
                                             : styles::NewStyle(db, IStyleInfo::kParagraphStyle, NxString(u"Body"), kInvalidUID, {});
    if (c.replacing != other) {
      // After the first case the text has the style Other. It must be given the new Body, or the
      // second deletion would have no reference in this text to move.
      ASSERT_EQ(ApplyAttributesToText(UIDRef(db, model), 0, 5, true, {}, deleted), kSuccess);
    }
    ASSERT_EQ(DeleteAndReplace(db, deleted, c.replacing), kSuccess) << c.what;
    ASSERT_EQ(gNotices.size(), 1u) << c.what;
    EXPECT_EQ(gNotices[0].deletedClass, kStyleClass) << c.what;
    EXPECT_TRUE(gNotices[0].stillListed) << c.what;
    EXPECT_EQ(gNotices[0].ownerClass, kParaStyleOwnerClass) << c.what;
    EXPECT_EQ(gNotices[0].replacementClass, kParaStyleReplacementClass) << c.what;
    // In the second case the notice carries no object, although the text ends up with the root
    // style.
    EXPECT_EQ(gNotices[0].replacing, c.replacing == kInvalidUID ? kInvalidUIDRef : UIDRef(db, c.replacing)) << c.what;
    // Afterwards the style is gone and its text has the replacing style.
    EXPECT_EQ(db->GetClass(deleted), kInvalidClass) << c.what;
    AttributeRun run;
    // Index 2 lies inside the range 0 to 5 that was given the deleted style.
    ASSERT_TRUE(pageattr::RunAt(db, model, 2, true, run));
    EXPECT_EQ(run.style, c.expected) << c.what;
  }
}

TEST_F(DeleteReplaceTest, ASwatchReplacedEverywhereItIsUsed) {
  const UID red = attrtest::AddSwatch(db, u"Red", 1, 0, 0);
  const UID blue = attrtest::AddSwatch(db, u"Blue", 0, 0, 1);
  const UID green = attrtest::AddSwatch(db, u"Green", 0, 1, 0);
  const UID spread = PageModel::AddSpread(db, NxMatrix(), {NxRect(0, 0, 200, 200)});
  const UID a = PageModel::AddGraphicFrame(db, spread, NxRect(0, 0, 10, 10), NxMatrix(), {});
  const UID b = PageModel::AddGraphicFrame(db, spread, NxRect(20, 0, 30, 10), NxMatrix(), {});
  ASSERT_EQ(ApplyAttributesToItems(UIDList(UIDRef(db, a)), ColorList(kFillColorAttrClass, red)), kSuccess);
  // The second frame uses green, which is not involved. It shows that only references to the
  // deleted swatch are moved.
  ASSERT_EQ(ApplyAttributesToItems(UIDList(UIDRef(db, b)), ColorList(kStrokeColorAttrClass, green)), kSuccess);
  // Red (1, 0, 0) with full alpha is 0xFFFF0000. After the replacement by blue (0, 0, 1) the same
  // field must read 0xFF0000FF, so the drawn colour follows as well as the attribute.
  EXPECT_EQ(PageModel::Find(db, a)->attributes.fillArgb, 0xFFFF0000u);

  ASSERT_EQ(DeleteAndReplace(db, red, blue), kSuccess);
  ASSERT_EQ(gNotices.size(), 1u);
  EXPECT_EQ(gNotices[0].deletedClass, kSwatchClass);
  EXPECT_TRUE(gNotices[0].stillListed);
  EXPECT_EQ(gNotices[0].ownerClass, kSwatchListOwnerClass);
  EXPECT_EQ(gNotices[0].replacementClass, kSwatchReplacementClass);
  EXPECT_EQ(gNotices[0].replacing, UIDRef(db, blue));
  EXPECT_EQ(ColorOf(pageattr::GraphicAttributesOf(db, a), kFillColorAttrClass), blue);
  EXPECT_EQ(PageModel::Find(db, a)->attributes.fillArgb, 0xFF0000FFu);
  EXPECT_EQ(ColorOf(pageattr::GraphicAttributesOf(db, b), kStrokeColorAttrClass), green);
}

TEST_F(DeleteReplaceTest, RefusedDeletionsTellNobodyAndChangeNothing) {
  const UID red = attrtest::AddSwatch(db, u"Red", 1, 0, 0);
  const UID style = styles::NewStyle(db, IStyleInfo::kCharacterStyle, NxString(u"Strong"), kInvalidUID, {});
  InterfacePtr<ISwatchList> list(static_cast<ISwatchList*>(swatch::QueryDocWorkspace(db, kSwatchListInterfaceID)));
  InterfacePtr<IStyleList> holder;
  const UID root = styles::ListOf(db, holder)->Root(IStyleInfo::kCharacterStyle);
  struct Case {
    const char* what;
    UID deleted, replacing;
  };
  // The default swatch has index 0, below the limit of 3, and the root style is caught by that
  // same second guard. The other three fail the first guard, for a class mismatch, an object
  // replacing itself, and a UID without a class.
  const Case cases[] = {{"a default swatch", list->GetNthSwatch(0).GetUID(), red},
                        {"a swatch by a style", red, style},
                        {"a style by itself", style, style},
                        {"a root style", root, kInvalidUID},
                        {"no such object", UID(9999), kInvalidUID}};
  for (const Case& c : cases) {
    EXPECT_NE(DeleteAndReplace(db, c.deleted, c.replacing), kSuccess) << c.what;
    EXPECT_TRUE(gNotices.empty()) << c.what;
  }
  // The refused requests named these two objects, and both must still exist.
  EXPECT_EQ(db->GetClass(red), kSwatchClass);
  EXPECT_EQ(db->GetClass(style), kStyleClass);
  // A handler that does not want the notice hears nothing; the deletion goes on.
  gWants = false;
  // The same style that could not replace itself can be deleted now, because no replacement is
  // named and it is not the root.
  EXPECT_EQ(DeleteAndReplace(db, style, kInvalidUID), kSuccess);
  EXPECT_TRUE(gNotices.empty());
  EXPECT_EQ(db->GetClass(style), kInvalidClass);
}

}  // namespace
