// The colour theme panel through the stand-in host and the real module: the
// manager's states, the five elements and the panel's layout, the window's
// shape and stream; the popup list's shape fixed when it is made and the
// popup button's tip.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "cloud/IChromora.h"
#include "colortheme/ColorThemePanelIDs.h"
#include "colortheme/ColorThemeTesting.h"
#include "colortheme/IColorThemeToolPanelMgr.h"
#include "host/app/page/PageModel.h"
#include "colortheme/ColorThemeToolUtils.h"
#include "colortheme/ColorThemeIDs.h"
#include "colortheme/IColorThemeToolPrefs.h"
#include "host/app/testing/ScenarioRunner.h"
#include "host/app/tools/ToolBoxUtils.h"
#include "host/app/tools/ToolHost.h"
#include "host/app/ui/Dialogs.h"
#include "host/sdk/IDialogMgr.h"
#include "host/sdk/WLocaleSetting.h"
#include "plugin/PlugInIDs.h"
#include "host/sdk/widget/IPopupPanel.h"
#include "host/sdk/widget/WidgetDrawing.h"
#include "host/app/ui/DragDrop.h"
#include "host/app/ui/RasterPort.h"
#include "host/app/ui/WidgetActions.h"
#include "host/sdk/IBoolData.h"
#include "host/sdk/widget/IDragDrop.h"
#include "host/sdk/widget/IEventHandler.h"
#include "host/app/ui/DrawingServices.h"
#include "host/sdk/runtime/ClassTable.h"
#include "host/sdk/widget/IDialog.h"
#include "host/sdk/widget/IPanelControlData.h"
#include "host/sdk/widget/IWidgetData.h"
#include "host/sdk/widget/IWindow.h"
#include "host/sdk/tool/ITool.h"
#include "win32/User32.h"
#include "host/sdk/widget/IEventHandler.h"
#include "host/sdk/widget/ITreeView.h"

namespace {

// Boss classes standing in for the popup's tree and button, carrying the
// module's implementations as the popup's layout puts them there.
constexpr ClassID kTestTreeClass{kStandInIdBase + 0x1A01};
constexpr ClassID kTestButtonClass{kStandInIdBase + 0x1A02};

// Starts a host for each test and fetches the shared theme state from it. The fixtures below
// inherit this state and change it directly to set up their themes. The host is declared before
// the state pointer, so the pointer is released first when the fixture is destroyed.
class PopupListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(host.IsRunning()) << host.ErrorText();
    // The module's adapter and tip implementations are tested on these minimal classes, so they
    // can be created by CreateObject without opening a popup. The classes must be defined before
    // the first such call.
    ClassTable::Define({kTestTreeClass, "kTestTreeClass", kInvalidClass,
                        {{kTreeViewHierarchyAdapterInterfaceID, kColorThemeToolPopupPanelTreeViewAdapterImpl}}});
    ClassTable::Define({kTestButtonClass, "kTestButtonClass", kInvalidClass,
                        {{kTipInterfaceID, kColorThemeToolPopupPanelButtonTipImpl}}});
    state = QueryState(host);
    ASSERT_TRUE(state);
  }

  // Every call makes a fresh object. The tests depend on this, because an adapter keeps the row
  // count it had when it was made.
  InterfacePtr<ITreeViewHierarchyAdapter> NewAdapter() {
    return InterfacePtr<ITreeViewHierarchyAdapter>(static_cast<ITreeViewHierarchyAdapter*>(
        CreateObject(kTestTreeClass, kTreeViewHierarchyAdapterInterfaceID)));
  }

  TestHost host;
  InterfacePtr<IColorThemeAppData> state;
};

// -100 matches neither the root's -1 nor a row index, so a node of the wrong type fails the
// comparison instead of passing as a row.
int32 ValueOf(const NodeID& node) {
  const IntNodeID* n = NodeCast<IntNodeID>(node);
  return n ? n->Get() : -100;
}

// Stores three themes and walks the hierarchy as a tree view would: the root holds -1, its
// children hold 0, 1 and 2, and the rows are leaves.
TEST_F(PopupListTest, OneRowPerStoredThemeCountedWhenTheListIsMade) {
  state->SetThemeColors(kThemeKindBright, Theme({{1, 1, 0}}));
  state->SetThemeColors(kThemeKindDark, Theme({{0.1, 0.1, 0.1}}));
  state->SetThemeColors(kThemeKindMuted, Theme({{0.5, 0.4, 0.4}}));
  InterfacePtr<ITreeViewHierarchyAdapter> adapter = NewAdapter();
  ASSERT_TRUE(adapter);

  const NodeID root = adapter->GetRootNode();
  EXPECT_EQ(ValueOf(root), -1);
  EXPECT_EQ(adapter->GetDefaultRootNode(), root);
  EXPECT_EQ(adapter->GetNumChildren(root), 3);
  // The root ends the upward walk: its parent is an invalid node, whereas each row leads back to
  // the root.
  EXPECT_FALSE(adapter->GetParentNode(root).IsValid());
  for (int32 n = 0; n < 3; ++n) {
    const NodeID row = adapter->GetNthChild(root, n);
    EXPECT_EQ(ValueOf(row), n);
    EXPECT_EQ(adapter->GetParentNode(row), root);
    EXPECT_EQ(adapter->GetNumChildren(row), 0);
    EXPECT_EQ(adapter->GetChildIndex(root, row), n);
  }
  // With three rows the valid child indexes are 0 to 2, so both 3 and -1 must give an invalid
  // node.
  EXPECT_FALSE(adapter->GetNthChild(root, 3).IsValid());
  EXPECT_FALSE(adapter->GetNthChild(root, -1).IsValid());
  EXPECT_FALSE(adapter->GetNthChild(IntNodeID::Create(0), 0).IsValid()) << "rows have no children";
  EXPECT_EQ(state->GetThemeKindAt(1), kThemeKindDark) << "row 1 shows the second record";

  // A list made before the themes changed keeps its rows; a new one counts again.
  state->SetThemeColors(kThemeKindDeep, Theme({{0, 0, 0.3}}));
  // The fourth theme is in the state already, yet the first adapter still answers 3. Only an
  // adapter made afterwards answers 4, and one made after the reset answers 0.
  EXPECT_EQ(adapter->GetNumChildren(root), 3);
  EXPECT_EQ(NewAdapter()->GetNumChildren(root), 4);
  state->ResetThemes();
  EXPECT_EQ(NewAdapter()->GetNumChildren(root), 0);
}

// The tip is built from the active kind at the time of the call: the same tip object gives a
// different text after the kind changes.
TEST_F(PopupListTest, ButtonTipNamesTheActiveKind) {
  InterfacePtr<ITip> tip(static_cast<ITip*>(CreateObject(kTestButtonClass, kTipInterfaceID)));
  ASSERT_TRUE(tip);
  EXPECT_TRUE(tip->UpdateToolTipOnMouseMove());
  state->SetThemeColors(kThemeKindCompound, Theme({{1, 0, 0}}));
  state->SetActiveThemeKind(kThemeKindCompound);
  EXPECT_EQ(tip->GetTipText({1, 1}).GetUTF8String(), "Theme: Compound");
  // No colours are stored for Triad in this test, so the tip needs only the active kind and not a
  // theme record.
  state->SetActiveThemeKind(kThemeKindTriad);
  EXPECT_EQ(tip->GetTipText({1, 1}).GetUTF8String(), "Theme: Triad");
}

// Adds the panel manager and ways to reach the open panel. Dialog, window and root are looked up
// again on each call, so a test can hide, close or recreate the panel without holding on to an old
// one.
class PanelTest : public PopupListTest {
 protected:
  void SetUp() override {
    PopupListTest::SetUp();
    panels = QueryColorThemeToolPanelMgr();
    ASSERT_TRUE(panels) << "the application carries the panel manager";
  }
  // Colours are stored before the kind becomes active, so the theme already has its record when
  // the kind is switched.
  void StoreActive(ThemeKind kind, const TqVector<ColorArray>& colors) {
    state->SetThemeColors(kind, colors);
    state->SetActiveThemeKind(kind);
  }
  // The open panel's dialog, its window and its root widget.
  IDialog* Dialog() const {
    const std::vector<IDialog*> open = DialogRegistry::OpenDialogs();
    // Anything other than exactly one open dialog gives nullptr. A test that expects the panel
    // therefore also fails if a second dialog has been opened by mistake.
    return open.size() == 1 ? open[0] : nullptr;
  }
  InterfacePtr<IWindow> Window() const { return InterfacePtr<IWindow>(Dialog(), kWindowInterfaceID); }
  InterfacePtr<IControlView> Root() const {
    return InterfacePtr<IControlView>(Dialog() ? Dialog()->QueryDialogPanel() : nullptr);
  }
  IControlView* Find(const WidgetID& id) const {
    InterfacePtr<IPanelControlData> panel(Root(), kPanelControlDataInterfaceID);
    return panel ? panel->FindWidget(id) : nullptr;
  }

  InterfacePtr<IColorThemeToolPanelMgr> panels;
};

// Takes the manager through its states in order: no colours, shown, shown while visible, hidden,
// shown again, closed, closed twice and made anew.
TEST_F(PanelTest, ShownHiddenShownAgainAndClosed) {
  panels->ShowPanel();
  EXPECT_FALSE(panels->IsPanelVisible()) << "no colours, no panel";
  EXPECT_EQ(Dialog(), nullptr);

  StoreActive(kThemeKindBright, Theme({{1, 1, 0}, {1, 0.5, 0}}));
  panels->ShowPanel();
  ASSERT_NE(Dialog(), nullptr);
  EXPECT_TRUE(panels->IsPanelVisible());
  // The count is taken after the first show and compared after the second, so an extra raise of a
  // visible panel would be noticed.
  const int32 raised = static_cast<KwWindow*>(Window().get())->GetFrontCount();
  EXPECT_GE(raised, 1);
  panels->ShowPanel();
  EXPECT_EQ(static_cast<KwWindow*>(Window().get())->GetFrontCount(), raised) << "a visible panel changes nothing";

  panels->HidePanel();
  EXPECT_FALSE(panels->IsPanelVisible());
  EXPECT_EQ(Window()->GetVisible(), IWindow::kHidden);
  // A hidden panel is still listed as an open dialog. Keeping its pointer lets the next show be
  // told apart from the creation of a new dialog.
  IDialog* first = Dialog();
  StoreActive(kThemeKindDark, Theme({{0.1, 0.2, 0.3}}));
  panels->ShowPanel();
  EXPECT_TRUE(panels->IsPanelVisible());
  EXPECT_EQ(Dialog(), first) << "shown again, not made anew";
  InterfacePtr<IColorData> element0(
      InterfacePtr<IPanelControlData>(Find(kColorThemeElementStripWidgetID), kPanelControlDataInterfaceID)->GetWidget(0),
      kColorDataInterfaceID);
  ASSERT_TRUE(element0);
  EXPECT_EQ(element0->GetColorArray().size(), 3u);
  // The Dark theme stored while the panel was hidden is {0.1, 0.2, 0.3}. Its third component is
  // 0.3, where the earlier Bright colour had 0, so the value proves that the element was refilled.
  EXPECT_EQ(element0->GetColorArray()[2], 0.3) << "re-shown panels are refreshed";

  panels->ClosePanel();
  EXPECT_FALSE(panels->IsPanelVisible());
  EXPECT_EQ(Dialog(), nullptr);
  // Closing a panel that is closed already must do no harm and must not prevent the next show from
  // making one.
  panels->ClosePanel();
  panels->ShowPanel();
  EXPECT_TRUE(panels->IsPanelVisible()) << "closed panels are made anew";
}

// Checks the numbers of the layout: element positions, the strip's resulting size and the shift of
// the widgets to its right. A change to the element size or count has to be carried through to all
// of them.
TEST_F(PanelTest, FiveElementsInTheStripAndTheLayoutAroundThem) {
  StoreActive(kThemeKindBright, Theme({{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}));
  panels->ShowPanel();
  IControlView* strip = Find(kColorThemeElementStripWidgetID);
  InterfacePtr<IPanelControlData> elements(strip, kPanelControlDataInterfaceID);
  ASSERT_TRUE(elements);
  ASSERT_EQ(elements->Length(), 5);
  for (int32 i = 0; i < 5; ++i) {
    IControlView* element = elements->GetWidget(i);
    SCOPED_TRACE(i);
    // Elements are 32 wide but placed 31 apart, so neighbours share one column. Element 1 spans 31
    // to 63 and element 4 spans 124 to 156, which gives the strip its width of 156.
    EXPECT_EQ(element->GetFrame(), NxRect(31.0 * i, 0, 31.0 * i + 32, 32));
    EXPECT_EQ(InterfacePtr<IIntData>(element, kColorThemeElementIndexInterfaceID)->Get(), i);
    // The theme has three colours, so elements 0 to 2 hold three components each, while 3 and 4
    // exist but stay empty.
    EXPECT_EQ(InterfacePtr<IColorData>(element, kColorDataInterfaceID)->GetColorArray().size(), i < 3 ? 3u : 0u);
  }
  EXPECT_EQ(strip->GetFrame().Width(), 156.0);
  EXPECT_EQ(strip->GetFrame().Height(), 32.0);
  EXPECT_EQ(Find(kColorThemePanelBackgroundWidgetID)->GetFrame().Width(), 259.0);
  // Each left edge is a base position plus the strip's 156. The popup button lands at 162, the
  // auxiliary widget at 183, the add button at 187 and the upload button at 209.
  EXPECT_EQ(Find(kColorThemePopupButtonWidgetID)->GetFrame().left, 6.0 + 156);
  EXPECT_EQ(Find(kColorThemePanelAuxWidgetID)->GetFrame().left, 27.0 + 156);
  EXPECT_EQ(Find(kColorThemeAddToSwatchesWidgetID)->GetFrame().left, 31.0 + 156);
  EXPECT_EQ(Find(kColorThemeUploadWidgetID)->GetFrame().left, 53.0 + 156);
  EXPECT_EQ(Find(kColorThemeUploadWidgetID)->GetFrame().top, 10.0);

  // Re-initialising refreshes the same five.
  StoreActive(kThemeKindDeep, Theme({{0.2, 0.2, 0.2}}));
  // A second reset on the same panel must neither append five more elements nor shift the widgets
  // again. The upload button would stand at 365 if the 156 were added twice.
  InterfacePtr<IDialogController>(Root(), kDialogControllerInterfaceID)->ResetDialog();
  EXPECT_EQ(elements->Length(), 5);
  EXPECT_EQ(InterfacePtr<IColorData>(elements->GetWidget(1), kColorDataInterfaceID)->GetColorArray().size(), 0u);
  EXPECT_EQ(Find(kColorThemeUploadWidgetID)->GetFrame().left, 53.0 + 156) << "moved once";
}

// Runs a whole show and close cycle at scale 1 and at scale 2, since the rounding of the left
// corners depends on the scale while the frame width of 259 does not.
TEST_F(PanelTest, WindowShapeIsSetOnceAtEachScale) {
  for (NxReal scale : {1.0, 2.0}) {
    SCOPED_TRACE(scale);
    WidgetDrawingUtils::SetInterfaceScaleFactor(scale);
    // Taken before the panel is shown, so the region set on the window and the copies made by the
    // test all fall inside the measured span.
    const int before = GdiLiveRegionCount();
    StoreActive(kThemeKindBright, Theme({{1, 0, 0}}));
    panels->ShowPanel();
    InterfacePtr<IWindow> window = Window();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->GetFrameBBox().right - window->GetFrameBBox().left, 259);
    // GetWindowRgn copies the window's region into a region that exists already, so an empty one
    // is created first and deleted by the test later.
    HRGN copy = CreateRectRgn(0, 0, 0, 0);
    ASSERT_GE(GetWindowRgn(window->GetSysWindow(), copy), SIMPLEREGION);
    EXPECT_FALSE(PtInRegion(copy, 0, 0)) << "rounded left";
    // The larger corner at scale 2 cuts off pixel (1, 1), which is still inside the region at
    // scale 1. Pixel (0, 0) is cut off at both.
    EXPECT_EQ(PtInRegion(copy, 1, 1) != 0, scale == 1.0);
    EXPECT_TRUE(PtInRegion(copy, 258, 0)) << "square right";
    // The region reaches one column past the frame's width: x = 259 is inside although the frame
    // is 259 wide and its last column is 258.
    EXPECT_TRUE(PtInRegion(copy, 259, 40));
    window->Resize(100, 20);
    HRGN after = CreateRectRgn(0, 0, 0, 0);
    GetWindowRgn(window->GetSysWindow(), after);
    // After the resize to 100 by 20 a recomputed region would end near x = 100. Finding x = 258
    // still inside shows that the shape was not set again.
    EXPECT_TRUE(PtInRegion(after, 258, 0)) << "later resizes keep the first shape";
    DeleteObject(copy);
    DeleteObject(after);
    panels->ClosePanel();
    // The closed dialog has to be released before counting, so that its window no longer holds a
    // region.
    DialogRegistry::ReleaseClosed();
    EXPECT_EQ(GdiLiveRegionCount(), before) << "no region left behind";
  }
  // The scale is set through a static call and outlives this fixture, so it goes back to 1.0 for
  // the tests that follow.
  WidgetDrawingUtils::SetInterfaceScaleFactor(1.0);
}

// Saves a placed window, moves it away and loads the bytes back. Saving once more must give
// identical bytes, which also covers stored values that the frame comparison does not look at.
TEST_F(PanelTest, WindowStreamReadsBackWhatItWrites) {
  StoreActive(kThemeKindBright, Theme({{1, 0, 0}}));
  panels->ShowPanel();
  InterfacePtr<IWindow> window = Window();
  ASSERT_TRUE(window);
  window->SetPosition(120, 340, kTrue);
  const tagRECT box = window->GetFrameBBox();
  const std::vector<uint8> bytes = TestHost::Save(window.get());
  window->SetPosition(0, 0, kTrue);
  EXPECT_EQ(TestHost::Load(window.get(), bytes), StreamState::kGood);
  EXPECT_EQ(window->GetFrameBBox().left, box.left);
  EXPECT_EQ(window->GetFrameBBox().top, box.top);
  EXPECT_EQ(window->GetFrameBBox().right, box.right);
  EXPECT_EQ(TestHost::Save(window.get()), bytes);

  // A short stream keeps nothing half-read.
  window->SetPosition(7, 9, kTrue);
  // Six bytes are cut from the end, so the read fails after the stream has begun normally. The
  // window must remain at 7, 9, the position set just before, and not take the saved one.
  std::vector<uint8> cut(bytes.begin(), bytes.end() - 6);
  EXPECT_NE(TestHost::Load(window.get(), cut), StreamState::kGood);
  EXPECT_EQ(window->GetFrameBBox().left, 7);
  EXPECT_EQ(window->GetFrameBBox().top, 9);
}

// Checks how InitWindow changes the given flags, then the window's fixed answers while the panel
// is visible.
TEST_F(PanelTest, WindowFlagsAndAnswers) {
  StoreActive(kThemeKindBright, Theme({{1, 0, 0}}));
  panels->ShowPanel();
  InterfacePtr<IWindow> window = Window();
  ASSERT_TRUE(window);
  auto* kw = static_cast<KwWindow*>(window.get());
  for (uint32 flags : {0u, 0x800u, 0x801u}) {
    window->InitWindow(flags);
    // Bit 0x800 is dropped and the bits of 0xF7F4 are added, which do not include 0x800. So 0 and
    // 0x800 both give 0xF7F4, and 0x801 gives 0xF7F5.
    EXPECT_EQ(kw->GetFlags(), (flags & ~0x800u) | 0xF7F4u) << flags;
  }
  EXPECT_EQ(window->GetTitleBarHeight(), 25);
  EXPECT_TRUE(window->CanRollUp());
  EXPECT_TRUE(window->IsFloating());
  EXPECT_EQ(window->GetWindowLayer(), 2);
  EXPECT_TRUE(kw->PreventsPreKeyboardEvents());
  panels->HidePanel();
  // The title bar height depends on visibility: the same window answers 25 while shown and 0 once
  // hidden.
  EXPECT_EQ(window->GetTitleBarHeight(), 0);
}

// Clicks the add button once with a document open and once without, to separate what is added from
// what is reported.
TEST_F(PanelTest, AddButtonAddsTheThemeAndReportsTheClick) {
  std::vector<std::string> errors;
  InterfacePtr<IDocument> document = host.OpenDocumentFromJson(R"({"name": "Add", "spreads": [{"pages": [[0, 0, 600, 800]]}]})", errors);
  ASSERT_TRUE(document) << ::testing::PrintToString(errors);
  StoreActive(kThemeKindBright, Theme({{1, 0, 0}, {0, 1, 0}}));
  panels->ShowPanel();
  const int32 before = SwatchCount(document.get());
  host.ClearRecords();
  WidgetActions::Click(Find(kColorThemeAddToSwatchesWidgetID));
  // The active theme has two colours and neither has a swatch yet, so one click adds exactly two.
  EXPECT_EQ(SwatchCount(document.get()), before + 2);
  EXPECT_EQ(host.UsageEvents().back(), (UsageRecord{"ColorThemeTool", "ColorThemeTool", "Add to Swatch Button Click"}));

  host.CloseDocument(document.get());
  // The event count is taken after the document has closed, so the difference of one belongs to
  // the second click alone.
  const std::size_t events = host.UsageEvents().size();
  WidgetActions::Click(Find(kColorThemeAddToSwatchesWidgetID));
  EXPECT_EQ(host.UsageEvents().size(), events + 1) << "reported when adding fails too";
}

// The active kind is changed behind the open panel, which leaves the upload button enabled with
// nothing to send. The press must still clear the picked state and must not leave the button
// disabled.
TEST_F(PanelTest, UploadWithAnEmptyThemeSendsNothingAndStaysEnabled) {
  StoreActive(kThemeKindBright, Theme({{1, 0, 0}}));
  panels->ShowPanel();
  state->SetActiveThemeKind(kThemeKindTriad);  // no record: no colours
  state->SetThemePicked();
  ASSERT_TRUE(state->IsThemePickedNotUsed());
  IControlView* upload = Find(kColorThemeUploadWidgetID);
  ASSERT_TRUE(upload->IsEnabled());
  WidgetActions::Click(upload);
  EXPECT_TRUE(upload->IsEnabled());
  EXPECT_FALSE(state->IsThemePickedNotUsed()) << "the press marks the theme used";
}

// Drives the tool through host input instead of calling the panel manager, so the links between
// tool selection, the Esc key, application changes and the panel are tested together.
TEST_F(PanelTest, FollowsTheToolThroughTheHostsInput) {
  std::vector<std::string> errors;
  InterfacePtr<IDocument> document =
      host.OpenDocumentFromJson(R"({"name": "Tool", "spreads": [{"pages": [[0, 0, 600, 800]]}]})", errors);
  ASSERT_TRUE(document) << ::testing::PrintToString(errors);
  StoreActive(kThemeKindBright, Theme({{1, 0, 0}, {0, 1, 0}}));
  ScenarioRunner runner;
  // Wraps one or more steps in a scenario of their own. Several steps can be passed as one
  // comma-separated string, as is done below for a switch to another tool and back.
  const auto run = [&runner](const std::string& step) {
    const ScenarioReport report = runner.Run(R"({"steps": [)" + step + "]}");
    EXPECT_TRUE(report.errors.empty()) << report.Text();
  };
  run(R"({"select": "kColorThemeToolClass"})");
  EXPECT_TRUE(panels->IsPanelVisible()) << "selecting the tool shows the panel";
  run(R"({"key": "Esc"})");
  EXPECT_FALSE(panels->IsPanelVisible()) << "Esc hides it";
  // Kept to show that selecting the tool again reuses the hidden dialog, in contrast to the
  // application change further down, which removes it.
  IDialog* hidden = Dialog();
  StoreActive(kThemeKindBright, Theme({{1, 0, 0}, {0, 1, 0}}));
  run(R"({"select": "kHostToolClass"}, {"select": "kColorThemeToolClass"})");
  EXPECT_TRUE(panels->IsPanelVisible());
  EXPECT_EQ(Dialog(), hidden) << "the hidden panel shown again";
  run(R"({"select": "kHostToolClass"})");
  EXPECT_FALSE(panels->IsPanelVisible()) << "another tool hides it";
  AnnounceApplicationState(0, 0);
  // Closed dialogs are released before the lookup, so that Dialog() reports what is left after the
  // application change.
  DialogRegistry::ReleaseClosed();
  EXPECT_EQ(Dialog(), nullptr) << "an application change closes it";
  run(R"({"select": "kColorThemeToolClass"})");
  EXPECT_TRUE(panels->IsPanelVisible()) << "and the next selection makes a new one";
}

// The failure arrives within the click itself, so the test can check the usage record and the
// button directly afterwards without waiting.
TEST_F(PanelTest, UploadGoesToTheCloudClientAndItsEndEnablesTheButton) {
  StoreActive(kThemeKindBright, Theme({{1, 0, 0}}));
  panels->ShowPanel();
  IControlView* upload = Find(kColorThemeUploadWidgetID);
  host.ClearRecords();
  // Without the theme service the client ends the upload at once, as a failure.
  WidgetActions::Click(upload);
  ASSERT_FALSE(host.UsageEvents().empty());
  EXPECT_EQ(host.UsageEvents().back(), (UsageRecord{"ColorThemeTool", "UploadToChromora", "failure_UnknownError"}));
  EXPECT_TRUE(upload->IsEnabled()) << "the end of the upload enables the button again";
}

// Opens the panel with red, blue and green in elements 0, 1 and 2. Elements 3 and 4 have no colour
// and serve as the empty cases.
class ElementTest : public PanelTest {
 protected:
  void SetUp() override {
    PanelTest::SetUp();
    StoreActive(kThemeKindBright, Theme({{1, 0, 0}, {0, 0, 1}, {0, 1, 0}}));
    panels->ShowPanel();
    strip = InterfacePtr<IPanelControlData>(Find(kColorThemeElementStripWidgetID), kPanelControlDataInterfaceID);
    ASSERT_TRUE(strip);
  }
  // The strip returns its widgets in element order, so the index here is also the colour index
  // within the theme.
  IControlView* Element(int32 i) const { return strip->GetWidget(i); }
  // The element drawn alone, 0xAARRGGBB per pixel.
  std::vector<uint32> Draw(IControlView* element) const {
    // The port has the element's size of 32 by 32 at scale 1, so one unit of the element is one
    // pixel and the sampled positions are exact.
    InterfacePtr<IViewPort> port = RasterPort::Make(32, 32, 1.0);
    RasterPort::Draw(port.get(), element);
    std::vector<uint32> pixels;
    // Entries 0 to 31 follow the main diagonal, so entry i lies i pixels in from the top-left
    // corner and entry 31 is the bottom-right one. Entries 32 and 33 are the two extra samples,
    // both on the line x + y = 31.
    for (uint32 i = 0; i < 32; ++i) pixels.push_back(RasterPort::Pixel(port.get(), i, i));
    pixels.push_back(RasterPort::Pixel(port.get(), 30, 1));   // near the top-right corner
    pixels.push_back(RasterPort::Pixel(port.get(), 16, 15));  // on the other diagonal
    return pixels;
  }

  InterfacePtr<IPanelControlData> strip;
};

constexpr uint32 kBlack = 0xFF000000, kWhite = 0xFFFFFFFF, kRed = 0xFFFF0000, kBlue = 0xFF0000FF;

// Rings need three things at once: the element is selected, the mode is Apply and the frame flag
// is set. Each later case takes away one of them.
TEST_F(ElementTest, RingsOnlyOnTheSelectedFramedElementInApplyMode) {
  struct Case {
    const char* what;
    ColorThemeToolMode mode;
    int32 element;
    bool framed;
    uint32 at0, at1, at2, at5;
  };
  const Case cases[] = {
      {"selected, apply mode", kColorThemeModeApply, 0, true, kBlack, kWhite, kBlack, kRed},
      {"not selected", kColorThemeModeApply, 1, true, kBlack, kBlue, kBlue, kBlue},
      {"pick mode", kColorThemeModePick, 0, true, kBlack, kRed, kRed, kRed},
      {"selected without a frame", kColorThemeModeApply, 0, false, kRed, kRed, kRed, kRed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // All three inputs are set again in each round, so no case depends on what the one before it
    // left behind.
    state->SetSelectedColorIndex(0);
    state->SetToolMode(c.mode);
    InterfacePtr<IBoolData>(Element(c.element), kColorThemeElementFrameInterfaceID)->Set(c.framed ? kTrue : kFalse);
    const std::vector<uint32> px = Draw(Element(c.element));
    EXPECT_EQ(px[0], c.at0);
    EXPECT_EQ(px[1], c.at1);
    EXPECT_EQ(px[2], c.at2);
    EXPECT_EQ(px[5], c.at5);
    EXPECT_EQ(px[31], c.at0) << "the frame goes all round";
  }
}

// Element 3 is given its data directly, which allows a component count that the theme itself would
// not supply. Four components are treated like none: a white ground with a red diagonal inside the
// frame.
TEST_F(ElementTest, NoColourMarkForMissingOrFourComponents) {
  for (const ColorArray& components : {ColorArray{}, ColorArray{0.1, 0.2, 0.3, 0.4}}) {
    SCOPED_TRACE(components.size());
    InterfacePtr<IColorData>(Element(3), kColorDataInterfaceID)->SetColorData(kThemeColorSpaceRGB, components);
    const std::vector<uint32> px = Draw(Element(3));
    EXPECT_EQ(px[0], kBlack) << "framed";
    EXPECT_EQ(px[3], kWhite);
    EXPECT_EQ(px[32], kRed) << "the diagonal starts at the top-right corner";
    EXPECT_EQ(px[33], kRed);
  }
}

// The return value tells only whether the press became a drag. Selection and mode change even
// though the click counts as not handled.
TEST_F(ElementTest, ClickSelectsAndSwitchesToApplyMode) {
  ASSERT_EQ(state->GetToolMode(), kColorThemeModePick);
  EXPECT_FALSE(WidgetActions::Click(Element(2))) << "no drag: not handled";
  EXPECT_EQ(state->GetSelectedColorIndex(), 2u);
  EXPECT_EQ(state->GetToolMode(), kColorThemeModeApply);
  state->SetToolMode(kColorThemeModePick);
  // The theme has three colours, so index 3 is past the end. Neither the selection nor the mode
  // may change, which is why the mode was set back to Pick first.
  EXPECT_FALSE(WidgetActions::Click(Element(3))) << "past the theme's colours";
  EXPECT_EQ(state->GetSelectedColorIndex(), 2u);
  EXPECT_EQ(state->GetToolMode(), kColorThemeModePick);
}

// An empty UIDRef is the drop target and no document is open. The press still selects the element
// and switches to Apply, but nothing is placed in the drag controller.
TEST_F(ElementTest, DragWithoutADocumentAddsNothing) {
  EXPECT_FALSE(WidgetActions::DragTo(Element(0), UIDRef()));
  InterfacePtr<IDragDropController> controller(host.Session(), kDragDropControllerInterfaceID);
  ASSERT_TRUE(controller);
  EXPECT_TRUE(static_cast<DragDropController*>(controller.get())->Items().empty());
  EXPECT_EQ(state->GetSelectedColorIndex(), 0u);
  EXPECT_EQ(state->GetToolMode(), kColorThemeModeApply);
}

// Goes through the preference's modes for one colour, first without a document and then with one,
// where Auto can choose CMYK.
TEST_F(ElementTest, TipShowsTheColourInTheSwatchColourSpace) {
  // Stored while the panel is already open, so the tip has to show the colour of the new theme and
  // not the one that the fixture put there.
  StoreActive(kThemeKindMuted, Theme({{1, 0.5, 0}}));
  InterfacePtr<IColorThemeToolPrefs> prefs(
      static_cast<IColorThemeToolPrefs*>(QuerySessionPreferences(kColorThemeToolPrefsInterfaceID)));
  InterfacePtr<ITip> tip(Element(0), kTipInterfaceID);
  ASSERT_TRUE(prefs && tip);
  EXPECT_TRUE(tip->UpdateToolTipOnMouseMove());
  struct Case {
    const char* what;
    SwatchColorMode mode;
    std::string expected;
  };
  const Case cases[] = {
      {"RGB", kSwatchColorModeRGB, "R=255 G=127.5 B=0"},
      {"CMYK, converted and in percent", kSwatchColorModeCMYK, "C=0 M=50 Y=100 K=0"},
      {"Auto without a document", kSwatchColorModeAuto, "R=255 G=127.5 B=0"},
  };
  for (const Case& c : cases) {
    prefs->SetSwatchColorMode(c.mode);
    EXPECT_EQ(tip->GetTipText({1, 1}).GetUTF8String(), c.expected) << c.what;
  }
  EXPECT_EQ(InterfacePtr<ITip>(Element(4), kTipInterfaceID)->GetTipText({1, 1}).GetUTF8String(), "")
      << "no colour, no tip";

  // Auto with a print document: its hint, unless the colour's swatch was made already.
  std::vector<std::string> errors;
  InterfacePtr<IDocument> document =
      host.OpenDocumentFromJson(R"({"name": "Tip", "spreads": [{"pages": [[0, 0, 600, 800]]}]})", errors);
  ASSERT_TRUE(document);
  const UIDRef ws = document->GetDocWorkSpace();
  // Read from the workspace of the document just opened, which is also the front document that
  // Auto consults. A swatch made through this cache is therefore the one the tip finds.
  InterfacePtr<IColorThemeSwatchData> cache(
      static_cast<IColorThemeSwatchData*>(ws.GetDataBase()->Instantiate(ws.GetUID(), kColorThemeSwatchDataInterfaceID)));
  ASSERT_TRUE(cache);
  prefs->SetSwatchColorMode(kSwatchColorModeAuto);
  EXPECT_EQ(tip->GetTipText({1, 1}).GetUTF8String(), "C=0 M=50 Y=100 K=0") << "a print document";
  // The mode is RGB while the swatch is made, so the swatch is stored as RGB. Back in Auto its
  // colour space outranks the document's hint, and the text changes from CMYK to RGB with the same
  // document open.
  prefs->SetSwatchColorMode(kSwatchColorModeRGB);
  ASSERT_NE(cache->GetOrCreateSwatch(kThemeKindMuted, 0, kTrue).GetUID(), kInvalidUID);
  prefs->SetSwatchColorMode(kSwatchColorModeAuto);
  EXPECT_EQ(tip->GetTipText({1, 1}).GetUTF8String(), "R=255 G=127.5 B=0") << "the RGB swatch decides";
}

// One page with an unfilled frame.
constexpr char kFrameDocument[] = R"({
  "name": "Drag",
  "spreads": [
    {"pages": [[0, 0, 600, 800]], "items": [
      {"type": "frame", "bounds": [100, 100, 300, 200], "stroke": "#000000", "strokeWeight": 2}
    ]}
  ]
})";

// Looks first at the content that the drag source supplies and then performs the whole drag onto a
// frame. Both parts must use the swatch made beforehand and leave the swatch count alone.
TEST_F(ElementTest, DragCarriesTheColoursSwatchToAFrame) {
  std::vector<std::string> errors;
  InterfacePtr<IDocument> document = host.OpenDocumentFromJson(kFrameDocument, errors);
  ASSERT_TRUE(document) << ::testing::PrintToString(errors);
  IDataBase* db = document->GetDocWorkSpace().GetDataBase();
  const UID frame = PageModel::Find(db, PageModel::Spreads(db).at(0))->children.at(0);
  InterfacePtr<IColorThemeSwatchData> cache(
      static_cast<IColorThemeSwatchData*>(db->Instantiate(document->GetDocWorkSpace().GetUID(),
                                                          kColorThemeSwatchDataInterfaceID)));
  ASSERT_TRUE(cache);
  // Index 1 is the theme's blue. Its swatch is made before the count is taken, so any later
  // increase would mean that the drag had made a second one.
  const UIDRef made = cache->GetOrCreateSwatch(kThemeKindBright, 1, kTrue);
  ASSERT_NE(made.GetUID(), kInvalidUID);
  const int32 swatches = SwatchCount(document.get());

  // What the drag carries.
  InterfacePtr<IDragDropController> controller(host.Session(), kDragDropControllerInterfaceID);
  auto* drag = static_cast<DragDropController*>(controller.get());
  InterfacePtr<IDragDropSource> source(Element(1), kDragDropSourceInterfaceID);
  ASSERT_TRUE(source);
  // Called directly on the source, without a mouse press, so that the single item and its data can
  // be read from the controller.
  ASSERT_TRUE(source->AddDragContent(controller.get()));
  ASSERT_EQ(drag->Items().size(), 1u);
  INxUnknown* item = drag->Items()[0];
  EXPECT_EQ(InterfacePtr<IUIDRefData>(item, kColorDragSwatchRefInterfaceID)->GetRef(), made) << "the swatch reused";
  EXPECT_EQ(InterfacePtr<IIntData>(item, kColorDragIntDataInterfaceID)->Get(), 0);
  EXPECT_EQ(InterfacePtr<IRealData>(item, kColorDragRealDataInterfaceID)->Get(), -1.0);
  EXPECT_TRUE(InterfacePtr<IBoolData>(item, kBoolDataInterfaceID)->GetBool());
  EXPECT_TRUE(drag->Flavors().Has(kNxColorFlavor));
  EXPECT_EQ(source->GetSourceDataBase(), db);
  EXPECT_EQ(SwatchCount(document.get()), swatches);

  // The user's drag from the element to the frame.
  host.ClearRecords();
  EXPECT_TRUE(WidgetActions::DragTo(Element(1), UIDRef(db, frame)));
  const GraphicAttributes& attributes = PageModel::Find(db, frame)->attributes;
  // The frame was defined with a stroke and no fill, so a blue fill can only come from the drop.
  EXPECT_TRUE(attributes.hasFill);
  EXPECT_EQ(attributes.fillArgb, kBlue);
  EXPECT_EQ(state->GetSelectedColorIndex(), 1u);
  ASSERT_FALSE(host.Sequences().empty());
  EXPECT_EQ(host.Sequences()[0].name, u"DragThemeColor");
  EXPECT_EQ(host.UsageEvents().back(), (UsageRecord{"ColorThemeTool", "ColorThemeTool", "Color Drop"}));
  EXPECT_EQ(SwatchCount(document.get()), swatches);
}

// Opens the popup with three rows of different length: Bright with five colours in row 0, Muted
// with two in row 1 and Deep with one in row 2. Deep is the active kind.
class PopupTest : public PanelTest {
 protected:
  void SetUp() override {
    PanelTest::SetUp();
    state->SetThemeColors(kThemeKindBright, Theme({{1, 1, 0}, {1, 0.5, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}}));
    state->SetThemeColors(kThemeKindMuted, Theme({{0.5, 0.4, 0.4}, {0, 0, 1}}));
    // Stored last, so the active theme is the last row and not the first. A list that simply
    // selected its first row would fail.
    StoreActive(kThemeKindDeep, Theme({{0, 0, 0.3}}));
    panels->ShowPanel();
    button = InterfacePtr<IPopupButton>(Find(kColorThemePopupButtonWidgetID), kPopupButtonInterfaceID);
    ASSERT_TRUE(button);
    WidgetActions::Click(Find(kColorThemePopupButtonWidgetID));
    ASSERT_TRUE(button->IsPopupOpen());
    popup = InterfacePtr<IControlView>(button->QueryPopupPanel());
    InterfacePtr<IPanelControlData> panel(popup, kPanelControlDataInterfaceID);
    // FindWidget hands out no reference, so the tree is kept as a plain pointer while the popup
    // itself is held by an InterfacePtr.
    tree = panel->FindWidget(kColorThemePopupTreeWidgetID);
    rows = InterfacePtr<IPanelControlData>(tree, kPanelControlDataInterfaceID);
    ASSERT_TRUE(rows);
  }
  IControlView* Row(int32 n) const { return rows->GetWidget(n); }
  InterfacePtr<IPanelControlData> Chips(int32 n) const {
    return InterfacePtr<IPanelControlData>(Row(n), kPanelControlDataInterfaceID);
  }
  std::string Label(int32 n) const {
    // Widgets 0 to 4 of a row are its colour chips, and the text label follows them as widget 5.
    return InterfacePtr<ITextControlData>(Chips(n)->GetWidget(5), kTextControlDataInterfaceID)->GetString().GetUTF8String();
  }
  bool Selected(int32 n) const {
    return InterfacePtr<ITreeViewSelection>(tree, kTreeViewSelectionInterfaceID)->IsSelected(IntNodeID::Create(n));
  }

  InterfacePtr<IPopupButton> button;
  InterfacePtr<IControlView> popup;
  IControlView* tree = nullptr;
  InterfacePtr<IPanelControlData> rows;
};

// Checks the popup's size and the contents of one row, then opens the list a second time to show
// that the measured width is kept.
TEST_F(PopupTest, OneRowPerThemeSizedToTheWidestKindName) {
  InterfacePtr<IInterfaceFonts> fonts(host.Session(), kInterfaceFontsInterfaceID);
  NxReal widest = 0;
  // Every kind is measured, including those without a stored theme, so the popup's width does not
  // depend on which themes are in the list.
  for (int32 kind = kThemeKindColorful; kind <= kThemeKindCompound; ++kind)
    widest = std::max(widest, StringUtils::NxMeasureString(ColorThemeToolUtils::GetThemeKindName(kind),
                                                           fonts->GetFont(kPopupLabelFontID), kTrue));
  // Three rows of 25 give 75. The width is the widest name rounded up to a whole unit, plus 110
  // for the chips and margins.
  EXPECT_EQ(popup->GetFrame().Height(), 75.0);
  EXPECT_EQ(popup->GetFrame().Width(), std::ceil(widest) + 110);
  EXPECT_EQ(tree->GetFrame().Height(), 75.0);
  EXPECT_EQ(tree->GetFrame().Width(), popup->GetFrame().Width());
  ASSERT_EQ(rows->Length(), 3);
  EXPECT_EQ(Label(1), "Muted") << "row 1 shows the second record";
  for (int32 i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    IControlView* chip = Chips(1)->GetWidget(i);
    // Chips are 15 wide and 16 apart, which leaves a gap of one: chip 0 spans 11 to 26 and chip 1
    // spans 27 to 42. The last one ends at 90, before the label at 101.
    EXPECT_EQ(chip->GetFrame(), NxRect(11.0 + 16 * i, 5, 26.0 + 16 * i, 20));
    EXPECT_EQ(InterfacePtr<IColorData>(chip, kColorDataInterfaceID)->GetColorArray().size(), i < 2 ? 3u : 0u);
    EXPECT_EQ(InterfacePtr<IBoolData>(chip, kColorThemeElementFrameInterfaceID)->GetBool() != kFalse, i >= 2)
        << "chips past the theme's colours are framed";
  }
  EXPECT_EQ(Chips(1)->GetWidget(5)->GetFrame().left, 101.0);
  InterfacePtr<IPopupPanelWidgetAttributes> attributes(popup, kPopupPanelWidgetAttributesInterfaceID);
  EXPECT_TRUE(attributes->AcceptsKey(265));
  EXPECT_FALSE(attributes->AcceptsKey(267));

  // The widest name is measured once: a larger font later changes nothing.
  const NxReal width = popup->GetFrame().Width();
  // The list is closed before the font grows to 40 and is then opened again. An equal width shows
  // that the names were not measured a second time.
  button->ClosePopup(0, 0);
  InterfaceFonts::SetFontSize(kPopupLabelFontID, 40);
  WidgetActions::Click(Find(kColorThemePopupButtonWidgetID));
  InterfacePtr<IControlView> again(button->QueryPopupPanel());
  ASSERT_TRUE(again);
  EXPECT_EQ(again->GetFrame().Width(), width);
}

// Rolling over a row moves only the selection in the list. The active kind stays as it was until a
// click, so a state change in between can bring the selection back to row 2.
TEST_F(PopupTest, TheActiveRowStaysSelectedRolloverSelectsAndAClickChooses) {
  EXPECT_TRUE(Selected(2)) << "the active kind's row";
  WidgetActions::RollOver(Row(0));
  EXPECT_TRUE(Selected(0));
  EXPECT_FALSE(Selected(2));
  state->SetSelectedColorIndex(1);  // a theme change selects the active row again
  EXPECT_TRUE(Selected(2));

  EXPECT_TRUE(WidgetActions::Click(Row(1)));
  EXPECT_EQ(state->GetActiveThemeKind(), kThemeKindMuted);
  EXPECT_FALSE(button->IsPopupOpen()) << "a choice closes the list";
}

// Choosing the kind that is active already must not announce a data change, yet the click still
// counts as handled and closes the list.
TEST_F(PopupTest, ClickingTheActiveRowStillCloses) {
  StateWatcher watcher(host);
  EXPECT_TRUE(WidgetActions::Click(Row(2)));
  EXPECT_EQ(watcher.DataChanges(), 0u);
  EXPECT_FALSE(button->IsPopupOpen());
}

// The list was opened with three rows, and then the state shrinks to one theme. Rows 1 and 2
// remain in the open list without a record behind them.
TEST_F(PopupTest, RowsPastTheStoredThemesShowNothingAndOnlyClose) {
  state->ResetThemes();
  StoreActive(kThemeKindTriad, Theme({{1, 0, 0}}));
  // Refreshing the node makes row 2 read the state again; it finds no third record, so it empties
  // its label and hides its five chips.
  InterfacePtr<ITreeViewNodeUpdate>(tree, kTreeViewNodeUpdateInterfaceID)->RefreshNode(IntNodeID::Create(2));
  EXPECT_EQ(Label(2), "");
  for (int32 i = 0; i < 5; ++i) EXPECT_FALSE(Chips(2)->GetWidget(i)->IsVisible()) << i;
  EXPECT_TRUE(WidgetActions::Click(Row(2)));
  EXPECT_EQ(state->GetActiveThemeKind(), kThemeKindTriad);
  EXPECT_FALSE(button->IsPopupOpen());
}

// Opens the options dialog through the tool and compares its widgets with the session's
// preferences. No colour theme panel is needed, so this builds on PopupListTest directly.
class OptionsDialogTest : public PopupListTest {
 protected:
  void SetUp() override {
    PopupListTest::SetUp();
    prefs = InterfacePtr<IColorThemeToolPrefs>(
        static_cast<IColorThemeToolPrefs*>(QuerySessionPreferences(kColorThemeToolPrefsInterfaceID)));
    ASSERT_TRUE(prefs);
  }
  // The dialog as the tool's options open it; its panel.
  InterfacePtr<IPanelControlData> Open() {
    InterfacePtr<INxUnknown> boss(GetToolBox()->QueryTool(kColorThemeToolClass));
    InterfacePtr<ITool> tool(boss, kToolInterfaceID);
    EXPECT_TRUE(tool);
    // Open() returns a value, so gtest's ASSERT macros cannot be used in it. Failures are recorded
    // with EXPECT, and an empty pointer stops the test at its own ASSERT_TRUE.
    if (!tool) return {};
    const std::size_t before = DialogRegistry::OpenDialogs().size();
    tool->DisplayOptions();
    const std::vector<IDialog*> open = DialogRegistry::OpenDialogs();
    // The count before the call shows that DisplayOptions opened exactly one dialog, which is then
    // taken from the end of the list.
    EXPECT_EQ(open.size(), before + 1);
    if (open.size() != before + 1) return {};
    InterfacePtr<IControlView> root(open.back()->QueryDialogPanel());
    return InterfacePtr<IPanelControlData>(root, kPanelControlDataInterfaceID);
  }
  std::size_t PrefsCommands() const {
    std::size_t n = 0;
    // The comparison adds 1 for each record of the preferences command and 0 for other commands,
    // so unrelated commands do not disturb the count.
    for (const CommandRecord& c : host.Commands()) n += c.cls == kSetColorThemeToolPrefsCmdClass;
    return n;
  }

  InterfacePtr<IColorThemeToolPrefs> prefs;
};

// Both settings are changed in one visit to the dialog, and the single command at the end shows
// that they are stored together.
TEST_F(OptionsDialogTest, ShowsTheStoredValuesAndStoresTheChosenOnes) {
  prefs->SetSwatchColorMode(kSwatchColorModeRGB);
  prefs->SetIgnoreTransparency(kTrue);
  InterfacePtr<IPanelControlData> dialog = Open();
  ASSERT_TRUE(dialog);
  IControlView* modes = dialog->FindWidget(kColorThemeSwatchColorModeWidgetID);
  IControlView* check = dialog->FindWidget(kColorThemeIgnoreTransparencyWidgetID);
  // The list's items stand in the order of the mode values: RGB shows as item 2, and choosing item
  // 1 below stores CMYK.
  EXPECT_EQ(InterfacePtr<IDropDownListController>(modes, kDropDownListControllerInterfaceID)->GetSelected(), 2);
  EXPECT_TRUE(InterfacePtr<ITriStateControlData>(check, kTriStateControlDataInterfaceID)->IsSelected());
  WidgetActions::Choose(modes, 1);
  // The box starts ticked from the stored kTrue, so one click clears it and kFalse is what gets
  // stored.
  WidgetActions::Click(check);
  WidgetActions::Click(dialog->FindWidget(kOKButtonWidgetID));
  EXPECT_EQ(prefs->GetSwatchColorMode(), kSwatchColorModeCMYK);
  EXPECT_FALSE(prefs->GetIgnoreTransparency());
  EXPECT_EQ(PrefsCommands(), 1u);
}

// Confirms the dialog twice without touching a widget. The first time an out-of-range mode of 7 is
// replaced by 0, and only the second time is there truly nothing to change.
TEST_F(OptionsDialogTest, ConfirmingUnchangedIssuesTheCommandWithoutPreDirty) {
  prefs->SetSwatchColorMode(static_cast<SwatchColorMode>(7));
  InterfacePtr<IPanelControlData> dialog = Open();
  ASSERT_TRUE(dialog);
  IControlView* modes = dialog->FindWidget(kColorThemeSwatchColorModeWidgetID);
  EXPECT_EQ(InterfacePtr<IDropDownListController>(modes, kDropDownListControllerInterfaceID)->GetSelected(), 0)
      << "a mode outside 0-2 shows as the first item";
  host.ClearRecords();
  WidgetActions::Click(dialog->FindWidget(kOKButtonWidgetID));
  EXPECT_EQ(PrefsCommands(), 1u);
  EXPECT_EQ(prefs->GetSwatchColorMode(), kSwatchColorModeAuto) << "written back as 0";
  // The records are cleared again because the first confirmation did change the mode. The second
  // must still issue its command, but without a pre-dirty call on the preferences.
  host.ClearRecords();
  dialog = Open();
  WidgetActions::Click(dialog->FindWidget(kOKButtonWidgetID));
  EXPECT_EQ(PrefsCommands(), 1u);
  EXPECT_EQ(host.PreDirtyCount(prefs.get()), 0u);
}

}  // namespace
