// Styles and swatches deleted and replaced in the host while the store holds
// a pick-up: the loaded style and the loaded text colours follow the
// replacement, only for the pick-up's own document and only while the
// eyedropper is active.
#include "eyedropper/EyeDropperRIDXHandler.h"

#include <gtest/gtest.h>

#include "colortheme/ColorThemeIDs.h"
#include "eyedropper/EyeDropperIDs.h"
#include "eyedropper/IGenericAttributes.h"
#include "host/app/attributes/AttributeHostIDs.h"
#include "host/app/attributes/DeleteReplaceCmd.h"
#include "host/app/attributes/GraphicAttributeUtils.h"
#include "host/app/attributes/StyleObjects.h"
#include "host/app/swatch/SwatchObjects.h"
#include "host/app/testing/TestHost.h"
#include "host/app/tools/ToolBoxUtils.h"
#include "host/sdk/PersistUtils.h"
#include "host/sdk/attr/AttributeIDs.h"
#include "host/sdk/attr/IAttributeListData.h"
#include "host/sdk/attr/IAttributeUID.h"
#include "host/sdk/attr/IUIDListData.h"
#include "host/sdk/tool/ITool.h"
#include "host/sdk/tool/ToolIDs.h"

namespace {

using Kind = IStyleInfo::Kind;

// Two documents are open, and every style and swatch is made in document A; B only serves as a
// foreign source of a pick-up. The tests delete through the host and read the outcome from loaded
// and text, the same objects PickUp puts into the store, so a replacement shows only if it is made
// in those objects.
class RIDXHandlerTest : public ::testing::Test {
 public:
  // The store is an interface of the eyedropper tool's boss, so it is reached through the tool
  // box. The tool is also made active here, which tests that do not select one themselves rely on.
  void SetUp() override {
    ASSERT_TRUE(host.IsRunning()) << host.ErrorText();
    db = ::GetDataBase(a.get());
    other = ::GetDataBase(b.get());
    InterfacePtr<INxUnknown> tool(GetToolBox()->QueryTool(kEyeDropperToolClass));
    store = InterfacePtr<IGenericAttributes>(tool, kGenericAttributesInterfaceID);
    ASSERT_TRUE(store);
    Select(kEyeDropperToolClass);
    charA = styles::NewStyle(db, Kind::kCharacterStyle, NxString("Emphasis"), kInvalidUID, {});
    charB = styles::NewStyle(db, Kind::kCharacterStyle, NxString("Strong"), kInvalidUID, {});
    paraA = styles::NewStyle(db, Kind::kParagraphStyle, NxString("Body"), kInvalidUID, {});
    paraB = styles::NewStyle(db, Kind::kParagraphStyle, NxString("Heading"), kInvalidUID, {});
    red = NewSwatch(db, u"Red", {1, 0, 0});
    blue = NewSwatch(db, u"Blue", {0, 0, 1});
    green = NewSwatch(db, u"Green", {0, 1, 0});
    ASSERT_NE(paraB, kInvalidUID);
    ASSERT_NE(green, kInvalidUID);
  }

  // Making the swatch and listing it are two steps: the new UID is appended to the swatch list of
  // the document's workspace. The cast goes to the concrete SwatchList, whose Append is used here.
  static UID NewSwatch(IDataBase* in, const char16_t* name, const TqVector<NxReal, 4>& rgb) {
    const UID uid = swatch::NewSwatch(in, kSwatchSpaceRGB, rgb, NxString(name));
    InterfacePtr<ISwatchList> list(static_cast<ISwatchList*>(swatch::QueryDocWorkspace(in, kSwatchListInterfaceID)));
    static_cast<SwatchList*>(list.get())->Append(uid);
    return uid;
  }

  // A failed ASSERT in this helper leaves only the helper; the calling test runs on with the
  // failure recorded.
  void Select(const ClassID& toolClass) {
    InterfacePtr<INxUnknown> boss(GetToolBox()->QueryTool(toolClass));
    InterfacePtr<ITool> tool(boss, kToolInterfaceID);
    ASSERT_TRUE(tool);
    ASSERT_TRUE(GetToolBox()->SetActiveTool(tool.get(), kActiveToolTypeClass));
  }

  // What a pick-up in source leaves: the source document, the two loaded
  // styles (character, paragraph) and the loaded text attributes.
  void PickUp(IDocument* source, std::vector<UID> loadedStyles, const std::vector<std::pair<uint32, UID>>& colours) {
    // Entries of an earlier case go first, so each pick-up starts from an empty store.
    store->Clear();
    store->SetInterface(source, kSourceDocumentTag, 1);
    loaded = host.CreateObject<IUIDListData>(kUIDListDataClass, kUIDListDataInterfaceID);
    // The list carries the database of source, not that of the styles. With source B, UIDs made in
    // A are listed under B's database, which gives the rows where equal UIDs must not be taken for
    // the same objects.
    auto* list = new UIDList(::GetDataBase(source));
    // Order matters: position 0 is the character style and position 1 the paragraph style, the
    // index by which the replace command picks its element.
    for (UID uid : loadedStyles) list->Append(uid);
    loaded->Set(list);
    store->SetInterface(loaded.get(), kLoadedStyleTag, 1);
    text = host.CreateObject<IAttributeListData>(kAttributeListDataClass, kAttributeListDataInterfaceID);
    AttributeBossList attributes;
    for (const auto& [cls, uid] : colours) {
      // The reference that comes with a new attribute is given back once the attribute has been
      // applied to the list.
      INxUnknown* attribute = NewUIDAttribute(ClassID(cls), uid);
      attributes.ApplyAttribute(attribute);
      attribute->Release();
    }
    // One attribute that is no colour goes along, so that a replacement can be seen to leave it in
    // place.
    const NxReal size = 12.0;
    INxUnknown* pointSize = NewRealAttribute(ClassID(6915), size);
    attributes.ApplyAttribute(pointSize);
    pointSize->Release();
    text->SetList(&attributes);
    store->SetInterface(text.get(), kLoadedTextAttributesTag, 1);
  }

  // GetList is asked again at each step because the replace command sets a new list instead of
  // editing the old one. A holder without a list gives an empty vector.
  std::vector<UID> LoadedStyles() const {
    std::vector<UID> out;
    for (int32 i = 0; loaded->GetList() && i < loaded->GetList()->Length(); ++i) out.push_back(loaded->GetList()->At(i));
    return out;
  }

  // Gives kInvalidUID when the loaded list has no attribute of the class that answers the UID
  // interface.
  UID LoadedColour(uint32 cls) const {
    InterfacePtr<IAttributeUID> a(
        static_cast<IAttributeUID*>(text->GetList()->QueryByClassID(ClassID(cls), kAttributeUIDInterfaceID)));
    return a ? a->GetUIDValue() : kInvalidUID;
  }

  // The swatch expected where a deleted one has no replacement, read from document A's own list.
  UID DefaultStroke() const {
    InterfacePtr<ISwatchList> list(static_cast<ISwatchList*>(swatch::QueryDocWorkspace(db, kSwatchListInterfaceID)));
    return list->GetDefaultStrokeSwatch().GetUID();
  }

  // The style expected where a deleted one has no replacement; kInvalidUID if the workspace has no
  // holder for it.
  UID DefaultStyle() const {
    InterfacePtr<IDefaultStyle> d(static_cast<IDefaultStyle*>(swatch::QueryDocWorkspace(db, kDefaultStyleInterfaceID)));
    return d ? d->GetDefaultStyle() : kInvalidUID;
  }

  // Declared before the documents because their initialisers use it; members are also destroyed in
  // reverse order, so the host outlives them.
  TestHost host;
  InterfacePtr<IDocument> a = host.OpenDocument("A");
  InterfacePtr<IDocument> b = host.OpenDocument("B");
  IDataBase* db = nullptr;
  IDataBase* other = nullptr;
  InterfacePtr<IGenericAttributes> store;
  InterfacePtr<IUIDListData> loaded;
  InterfacePtr<IAttributeListData> text;
  UID charA, charB, paraA, paraB, red, blue, green;
};

using Member = UID RIDXHandlerTest::*;

// Each row makes four new styles, selects a tool, loads a pick-up and deletes one style in
// document A, then compares the whole loaded list, so a change at the wrong position fails as
// well.
TEST_F(RIDXHandlerTest, TheLoadedStyleFollowsItsReplacementOnlyInItsOwnDocumentWhileTheEyedropperIsActive) {
  // nullptr in after: the holder's default style.
  struct Case {
    const char* name;
    // Pointers to fixture members, not UIDs: the table is built once, while the loop gives the
    // members new UIDs for each row. Reading this->*m inside the loop yields the current one.
    Member deleted;
    Member replacing;  // nullptr: none
    std::vector<Member> loaded;
    std::vector<Member> after;
    // Rows that leave out the last two fields run with the eyedropper active and the pick-up made
    // in document A.
    ClassID activeTool = kEyeDropperToolClass;
    bool pickedUpInOther = false;
  };
  using T = RIDXHandlerTest;
  // In the first row the list {charA, paraA} becomes {charA, paraB}: position 1 changes and
  // position 0 stays. The last row loads one style only, so there is no position 1 to replace and
  // the list must keep its length of one.
  const Case cases[] = {
      {"a paragraph style by another", &T::paraA, &T::paraB, {&T::charA, &T::paraA}, {&T::charA, &T::paraB}},
      {"a character style by another", &T::charA, &T::charB, {&T::charA, &T::paraA}, {&T::charB, &T::paraA}},
      {"a paragraph style by none", &T::paraA, nullptr, {&T::charA, &T::paraA}, {&T::charA, nullptr}},
      {"a style that is not loaded", &T::charB, &T::charA, {&T::charA, &T::paraA}, {&T::charA, &T::paraA}},
      {"another tool is active", &T::paraA, &T::paraB, {&T::charA, &T::paraA}, {&T::charA, &T::paraA},
       kColorThemeToolClass},
      {"the same UIDs picked up in another document", &T::paraA, &T::paraB, {&T::charA, &T::paraA},
       {&T::charA, &T::paraA}, kEyeDropperToolClass, true},
      {"a loaded list without the paragraph element", &T::paraA, &T::paraB, {&T::charA}, {&T::charA}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case deletes one: fresh styles for each.
    charA = styles::NewStyle(db, Kind::kCharacterStyle, NxString("Emphasis"), kInvalidUID, {});
    charB = styles::NewStyle(db, Kind::kCharacterStyle, NxString("Strong"), kInvalidUID, {});
    paraA = styles::NewStyle(db, Kind::kParagraphStyle, NxString("Body"), kInvalidUID, {});
    paraB = styles::NewStyle(db, Kind::kParagraphStyle, NxString("Heading"), kInvalidUID, {});
    std::vector<UID> picked;
    for (Member m : c.loaded) picked.push_back(this->*m);
    Select(c.activeTool);
    PickUp(c.pickedUpInOther ? b.get() : a.get(), picked, {});
    std::vector<UID> want;
    // Worked out before the deletion, so the expectation cannot be coloured by what the deletion
    // does.
    for (Member m : c.after) want.push_back(m ? this->*m : DefaultStyle());
    // The deletion runs in document A in every row and must succeed even where the loaded list is
    // expected to stay as it was.
    ASSERT_EQ(DeleteAndReplace(db, this->*c.deleted, c.replacing ? this->*c.replacing : kInvalidUID), kSuccess);
    EXPECT_EQ(LoadedStyles(), want);
  }
}

// The same swatch is loaded under two attribute classes and another one under a third, so the test
// shows both that each use is re-pointed and that an unrelated colour is left alone.
TEST_F(RIDXHandlerTest, LoadedTextColoursUsingAReplacedSwatchPointAtTheReplacement) {
  struct Case {
    const char* name;
    Member replacing;  // nullptr: none
    ClassID activeTool;
    bool pickedUpInOther;
    // Text colour, text stroke colour, rule colour afterwards; nullptr: the stroke default.
    std::vector<Member> after;
  };
  using T = RIDXHandlerTest;
  const Case cases[] = {
      {"red by blue in two colour classes", &T::blue, kEyeDropperToolClass, false, {&T::blue, &T::blue, &T::green}},
      {"red by none: the stroke default", nullptr, kEyeDropperToolClass, false, {nullptr, nullptr, &T::green}},
      {"another tool is active", &T::blue, kColorThemeToolClass, false, {&T::red, &T::red, &T::green}},
      {"picked up in another document", &T::blue, kEyeDropperToolClass, true, {&T::red, &T::red, &T::green}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Red is what each row deletes, so it is made anew; blue and green are never deleted and serve
    // all rows.
    red = NewSwatch(db, u"Red", {1, 0, 0});
    Select(c.activeTool);
    PickUp(c.pickedUpInOther ? b.get() : a.get(), {charA, paraA},
           {{6913, red}, {6930, red}, {6995, green}});
    std::vector<UID> want;
    for (Member m : c.after) want.push_back(m ? this->*m : DefaultStroke());
    ASSERT_EQ(DeleteAndReplace(db, red, c.replacing ? this->*c.replacing : kInvalidUID), kSuccess);
    EXPECT_EQ((std::vector<UID>{LoadedColour(6913), LoadedColour(6930), LoadedColour(6995)}), want);
    // What is no colour stays.
    EXPECT_EQ(text->GetList()->CountBosses(), 4);
  }
}

// Calls the handler directly, without any deletion, so styles and swatches stay alive and only the
// notice itself could change the store.
TEST_F(RIDXHandlerTest, OtherKindsOfNoticeChangeNothing) {
  PickUp(a.get(), {charA, paraA}, {{6913, red}});
  InterfacePtr<IRIDXNotifierHandler> handler(host.SessionWorkspace(), kRIDXNotifierHandlerInterfaceID);
  ASSERT_TRUE(handler);
  const ClassID style = kStyleClass;
  // With the same class both times, the kind alone decides: 1 is declined and 0 is wanted.
  EXPECT_FALSE(handler->WantsNotification(1, &style));
  EXPECT_TRUE(handler->WantsNotification(0, &style));
  const RIDXOwnerRecord owner{kInvalidUID, kParaStyleOwnerClass};
  EXPECT_TRUE(handler->HandleDeleteReplace(1, db, &paraA, &owner, nullptr));
  // Kind 0 is a wanted kind, but this notice has no replacement and its owner record holds
  // kInvalidUID; it too returns true and leaves the loaded list alone.
  EXPECT_TRUE(handler->HandleDeleteReplace(0, db, &paraA, &owner, nullptr));
  EXPECT_EQ(LoadedStyles(), (std::vector<UID>{charA, paraA}));
  EXPECT_EQ(LoadedColour(6913), red);
}

}  // namespace
