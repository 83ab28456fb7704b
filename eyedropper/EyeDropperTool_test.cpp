// The eyedropper in the toolbox: the tool itself (name, hint, code, button,
// the store emptied on select and deselect, the last-dropper record, the
// options dialog), its tracker's registration, its cursors as the host shows
// them at each move, its tip and the toggle between the two dropper tools.
#include "eyedropper/EyeDropperTool.h"

#include <cmath>

#include <gtest/gtest.h>

#include "colortheme/ColorThemeIDs.h"
#include "eyedropper/EyeDropperIDs.h"
#include "host/app/attributes/EyeDropperSuites.h"
#include "host/app/core/DialogMgr.h"
#include "host/app/page/LayoutView.h"
#include "host/app/page/PageModel.h"
#include "host/app/testing/TestHost.h"
#include "host/app/tools/ToolBoxUtils.h"
#include "host/app/tools/ToolRecords.h"
#include "host/app/tools/UserInput.h"
#include "host/sdk/CActionComponent.h"
#include "host/sdk/HostImplementationIDs.h"
#include "host/sdk/IApplication.h"
#include "host/sdk/IBoolData.h"
#include "host/sdk/PersistUtils.h"
#include "host/sdk/attr/IShortcutUtils.h"
#include "host/sdk/tool/IEvent.h"
#include "host/sdk/tool/ITrackerFactory.h"
#include "host/sdk/tool/ToolIDs.h"
#include "host/sdk/widget/IEventHandler.h"
#include "eyedropper/IGenericAttributes.h"
#include "plugin/PlugInIDs.h"

namespace {

// The first point is the middle of the graphic frame. The second lies 10 in and 7 down from the
// corner of the text frame at (100, 400), which puts it over the start of "Hello".
constexpr NxPoint kFrameCentre{200, 200};
constexpr NxPoint kTextPoint{110, 407};

class EyeDropperToolTest : public ::testing::Test {
 protected:
  // No tool is selected here, so each test begins with the host's own tool active and selects a
  // dropper itself where it needs one.
  void SetUp() override {
    ASSERT_TRUE(host.IsRunning()) << host.ErrorText();
    document = host.OpenDocument();
    ASSERT_TRUE(document);
    IDataBase* db = ::GetDataBase(document.get());
    const UID spread = PageModel::AddSpread(db, NxMatrix(), {NxRect(0, 0, 612, 792)});
    ASSERT_NE(PageModel::AddGraphicFrame(db, spread, NxRect(100, 100, 300, 300), NxMatrix(), {}), kInvalidUID);
    ASSERT_NE(PageModel::AddTextFrame(db, spread, NxRect(100, 400, 400, 480), NxMatrix(), {}, {u"Hello"}), kInvalidUID);
    view = LayoutView::Open(document.get());
    ASSERT_TRUE(view);
    InterfacePtr<INxUnknown> tool(GetToolBox()->QueryTool(kEyeDropperToolClass));
    store = InterfacePtr<IGenericAttributes>(tool, kGenericAttributesInterfaceID);
    ASSERT_TRUE(store);
    host.ClearRecords();
  }

  InterfacePtr<ITool> Tool(const ClassID& toolClass) {
    InterfacePtr<INxUnknown> boss(GetToolBox()->QueryTool(toolClass));
    return InterfacePtr<ITool>(boss, kToolInterfaceID);
  }

  // Selecting a dropper has effects of its own: it empties the store and writes the last-dropper
  // record. A test that needs either in a given state has to set it after this call.
  void Select(const ClassID& toolClass) {
    InterfacePtr<ITool> tool = Tool(toolClass);
    ASSERT_TRUE(tool);
    ASSERT_TRUE(GetToolBox()->SetActiveTool(tool.get(), kActiveToolTypeClass));
  }

  ClassID ActiveToolClass() {
    InterfacePtr<ITool> active(GetToolBox()->QueryActiveTool(kActiveToolTypeClass));
    return active ? active->GetToolClass() : kInvalidClass;
  }

  // The record is kept on the session's workspace and not on a tool, so both dropper tools and the
  // toggle can share it.
  InterfacePtr<IBoolData> LastDropper() {
    return InterfacePtr<IBoolData>(host.SessionWorkspace(), kLastDropperToolInterfaceID);
  }

  // Each entry gets a tag of its own, so Fill(3) writes 0x7000, 0x7001 and 0x7002 and the count
  // comes to 3. The values don't matter, since the tests that use this look at the count.
  void Fill(int entries) {
    store->Clear();
    for (int i = 0; i < entries; ++i) {
      const NxReal value = i;
      store->SetReal(&value, 0x7000 + i, 1);
    }
  }

  // The cursor the host shows after a move to at with the modifiers.
  CursorSpec CursorSpecAt(const NxPoint& at, uint32 modifiers) {
    const NxPoint w = view->PasteboardToWindow(at);
    UserInput::Move(view.get(), tagPOINT{static_cast<LONG>(std::lround(w.x)), static_cast<LONG>(std::lround(w.y))},
                    modifiers);
    const auto& cursors = ToolRecords::Cursors();
    // The last record is the cursor showing now. back() on an empty list is undefined, so a host
    // that has shown none yields a default spec instead.
    return cursors.empty() ? CursorSpec() : cursors.back().cursor;
  }
  // The same, of the eyedropper's own cursors.
  int32 CursorAt(const NxPoint& at, uint32 modifiers) {
    const CursorSpec spec = CursorSpecAt(at, modifiers);
    // A cursor is named by plug-in and number together, so the number alone would not prove whose
    // it is. Where a suite may show a cursor of the host's, use CursorSpecAt instead.
    EXPECT_EQ(spec.plugIn, kEyeDropperPluginID);
    return spec.cursorID;
  }

  TestHost host;
  InterfacePtr<IDocument> document;
  InterfacePtr<IControlView> view;
  InterfacePtr<IGenericAttributes> store;
};

TEST_F(EyeDropperToolTest, TheToolNamesItselfAndItsButton) {
  InterfacePtr<ITool> tool = Tool(kEyeDropperToolClass);
  ASSERT_TRUE(tool);
  EXPECT_EQ(tool->GetName().GetUTF8String(), "Eyedropper Tool");
  EXPECT_EQ(tool->GetToolCode(), 0x6564546Cu);
  EXPECT_TRUE(tool->IsToolOption());
  const NxString hint = tool->GetToolHint();
  EXPECT_NE(hint.GetUTF8String().find("pick up its formatting"), std::string::npos) << hint.GetUTF8String();
  EXPECT_NE(hint.GetUTF8String().find("Alt-click"), std::string::npos);
  const ToolWidget& button = tool->GetToolWidget();
  EXPECT_EQ(button.widget, kEyeDropperToolWidgetID);
  EXPECT_EQ(button.plugIn, kEyeDropperPluginID);
  EXPECT_EQ(button.frame.right, 26);
  EXPECT_EQ(button.frame.bottom, 22);
}

TEST_F(EyeDropperToolTest, SelectingAndDeselectingEmptyTheStoreAndSelectingRecordsTheTool) {
  InterfacePtr<IBoolData> record = LastDropper();
  ASSERT_TRUE(record);
  // Starting from the theme tool gives the record the other value first, so the later check sees
  // the eyedropper really change it.
  Select(kColorThemeToolClass);
  EXPECT_EQ(record->GetBool(), kLastDropperToolColorTheme);

  Fill(3);
  Select(kEyeDropperToolClass);
  EXPECT_EQ(store->GetCount(), 0u);
  EXPECT_EQ(record->GetBool(), kLastDropperToolEyedropper);

  // Selected again while active: emptied again.
  Fill(2);
  Select(kEyeDropperToolClass);
  EXPECT_EQ(store->GetCount(), 0u);

  Fill(2);
  // The eyedropper is the tool being left here, so this covers emptying on deselect; the two
  // selections before it cover select.
  Select(kColorThemeToolClass);
  EXPECT_EQ(store->GetCount(), 0u);
  EXPECT_EQ(record->GetBool(), kLastDropperToolColorTheme);
}

TEST_F(EyeDropperToolTest, OptionsAskForTheOptionsLayoutAndOpenNothingWhenNoDialogIsMade) {
  InterfacePtr<IApplication> application(host.Session()->QueryApplication());
  InterfacePtr<IDialogMgr> dialogs(application, kDialogMgrInterfaceID);
  ASSERT_TRUE(dialogs);
  std::vector<RsrcSpec> asked;
  // The maker notes each request and returns no dialog, so DisplayOptions must cope with a null
  // one.
  static_cast<DialogMgr*>(dialogs.get())->SetMaker([&](const RsrcSpec& spec, int32 kind, const ClassID&, IWindow*,
                                                       int32, uint32) -> IDialog* {
    EXPECT_EQ(kind, kModalDialogKind);
    asked.push_back(spec);
    return nullptr;
  });
  // A locale set just for this test shows that the request carries the current one: its first word
  // must come back as 0x0201 below.
  host.SetLocale(0x0201);
  InterfacePtr<ITool> tool = Tool(kEyeDropperToolClass);
  ASSERT_TRUE(tool);
  tool->DisplayOptions();
  // ASSERT and not EXPECT, since the lines below index the first entry and an empty list must stop
  // the test.
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].plugin, kEyeDropperPluginID);
  EXPECT_EQ(asked[0].type, kViewRsrcType);
  EXPECT_EQ(asked[0].id, 3006u);
  EXPECT_EQ(asked[0].flags, 1);
  EXPECT_EQ(asked[0].locale.fFirstWord, 0x0201);
  // The maker captures the local list by reference, so it must be taken out before the test
  // returns and the list is gone.
  static_cast<DialogMgr*>(dialogs.get())->SetMaker(nullptr);
}

TEST_F(EyeDropperToolTest, TheTrackerIsInstalledForTheTool) {
  InterfacePtr<ITrackerFactory> factory(host.Session(), kTrackerFactoryInterfaceID);
  ASSERT_TRUE(factory);
  // The tracker class is looked up by context and tool together, so both must match the
  // registration.
  EXPECT_EQ(factory->GetTrackerClass(kTrackerContextClass, kEyeDropperToolClass), kEyeDropperToolTrackerClass);
}

TEST_F(EyeDropperToolTest, TheCursorFollowsTheStoreShiftAndAlt) {
  // This must come before Fill, because selecting the tool empties the store.
  Select(kEyeDropperToolClass);
  struct Case {
    const char* name;
    int entries;
    uint32 modifiers;
    int32 cursor;
  };
  // Two rules make up the table. Two entries or more mean apply, cursor 129, and fewer mean pick
  // up, 128, while Alt means pick up whatever the store holds. Shift then adds 4: with three
  // entries 129 becomes 133, and with Alt and two entries 128 becomes 132.
  const Case cases[] = {
      {"empty store: pick up", 0, 0, 128},
      {"empty store, Shift", 0, kShiftModifier, 132},
      {"one entry is no pick-up yet", 1, 0, 128},
      {"a pick-up: apply", 2, 0, 129},
      {"a pick-up, Shift", 3, kShiftModifier, 133},
      {"a pick-up, Alt forces picking up", 2, kOptionAltModifier, 128},
      {"a pick-up, Shift and Alt", 2, kShiftModifier | kOptionAltModifier, 132},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fill(c.entries);
    EXPECT_EQ(CursorAt(kFrameCentre, c.modifiers), c.cursor);
  }
}

TEST_F(EyeDropperToolTest, WithAPickUpTheSuiteUnderThePointerMayChooseTheCursor) {
  Select(kEyeDropperToolClass);
  Fill(2);
  // The host's text suite has a cursor of its own; its page-item suite does not.
  const CursorSpec overText = CursorSpecAt(kTextPoint, 0);
  EXPECT_EQ(overText.cursorID, kEyeDropperTextCursorID);
  EXPECT_EQ(overText.plugIn, kHostPluginID);
  // Over a graphic frame the suite offers no cursor, so the tool's own apply cursor is shown.
  EXPECT_EQ(CursorAt(kFrameCentre, 0), 129);
  // Alt forces a pick-up: no suite is asked.
  EXPECT_EQ(CursorAt(kTextPoint, kOptionAltModifier), 128);
  Fill(1);
  // One entry is not yet a pick-up, so even over text the suite's cursor gives way to the tool's
  // pick-up cursor.
  EXPECT_EQ(CursorAt(kTextPoint, 0), 128);
}

TEST_F(EyeDropperToolTest, TheTipIsTheToolsNameWithItsShortcutWhenItHasOne) {
  // The tip object is made on its own, outside the toolbox, which is why its tool interface is
  // initialised by hand below.
  InterfacePtr<ITip> tip = host.CreateObject<ITip>(kEyeDropperToolTipClass, kTipInterfaceID);
  ASSERT_TRUE(tip);
  InterfacePtr<ITool> tool(tip, kToolInterfaceID);
  ASSERT_TRUE(tool);
  tool->Init(0, kEyeDropperPluginID);
  // Without a shortcut the text is the bare name, with no empty brackets after it.
  EXPECT_EQ(tip->GetTipText(NxPoint(1, 1)).GetUTF8String(), "Eyedropper Tool");
  // The shortcut utilities (90379); their id is the attribute area's.
  auto shortcuts = host.QueryUtils<IShortcutUtils>(NxIID{90379});
  ASSERT_TRUE(shortcuts);
  shortcuts->SetToolShortcut(kEyeDropperToolClass, NxString("I"));
  EXPECT_EQ(tip->GetTipText(NxPoint(1, 1)).GetUTF8String(), "Eyedropper Tool (I)");
  // A shortcut given to the other dropper must not show up here: the tip looks up its own tool's
  // class only.
  shortcuts->SetToolShortcut(kColorThemeToolClass, NxString("Shift+I"));
  EXPECT_EQ(tip->GetTipText(NxPoint(1, 1)).GetUTF8String(), "Eyedropper Tool (I)");
}

TEST_F(EyeDropperToolTest, TheToggleSwitchesBetweenTheDropperTools) {
  InterfacePtr<IActionComponent> toggle =
      host.CreateObject<IActionComponent>(kEyeDropperToggleToolActionClass, kActionComponentInterfaceID);
  ASSERT_TRUE(toggle);
  // Read before anything is selected, this is the tool that stands for "neither dropper" in the
  // cases below.
  const ClassID hostTool = ActiveToolClass();
  ASSERT_NE(hostTool, kEyeDropperToolClass);
  ASSERT_NE(hostTool, kColorThemeToolClass);
  struct Case {
    const char* name;
    uint16 locale;
    ClassID active;  // kInvalidClass: the host's own tool
    bool16 lastWasEyedropper;
    ClassID after;
  };
  const Case cases[] = {
      {"from the eyedropper", 0x0000, kEyeDropperToolClass, kTrue, kColorThemeToolClass},
      {"from the theme tool", 0x0000, kColorThemeToolClass, kFalse, kEyeDropperToolClass},
      {"neither, the theme tool last", 0x0000, kInvalidClass, kFalse, kColorThemeToolClass},
      {"neither, the eyedropper last", 0x0000, kInvalidClass, kTrue, kEyeDropperToolClass},
      {"locale 0x02: always the eyedropper", 0x0200, kEyeDropperToolClass, kTrue, kEyeDropperToolClass},
      {"locale 0xFF: always the eyedropper", 0xFF01, kColorThemeToolClass, kFalse, kEyeDropperToolClass},
      {"locale 0x01 toggles", 0x0101, kEyeDropperToolClass, kTrue, kColorThemeToolClass},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases turn on the high byte of the locale word: 0x0200 gives 0x02 and 0xFF01 gives 0xFF,
    // which always lead to the eyedropper, while 0x0101 gives 0x01 and toggles as 0x0000 does.
    host.SetLocale(c.locale);
    Select(c.active == kInvalidClass ? hostTool : c.active);
    // Set after Select, because selecting a dropper writes this record itself. With neither
    // dropper active it alone decides: kTrue leads to the eyedropper, kFalse to the theme tool.
    LastDropper()->Set(c.lastWasEyedropper);
    toggle->DoAction(nullptr, ActionID{});
    EXPECT_EQ(ActiveToolClass(), c.after);
  }
}

}  // namespace
