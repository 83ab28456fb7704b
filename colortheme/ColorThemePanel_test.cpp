// The colour theme panel through the stand-in host and the real module: the
// manager's states, the five elements and the panel's layout, the window's
// shape and stream; the popup list's shape fixed when it is made and the
// popup button's tip.
#include <gtest/gtest.h>

#include "colortheme/ColorThemePanelIDs.h"
#include "colortheme/ColorThemeTesting.h"
#include "colortheme/IColorThemeToolPanelMgr.h"
#include "host/app/ui/Dialogs.h"
#include "host/app/ui/DrawingServices.h"
#include "host/sdk/runtime/ClassTable.h"
#include "host/sdk/widget/IDialog.h"
#include "host/sdk/widget/IPanelControlData.h"
#include "host/sdk/widget/IWidgetData.h"
#include "host/sdk/widget/IWindow.h"
#include "win32/User32.h"
#include "host/sdk/widget/IEventHandler.h"
#include "host/sdk/widget/ITreeView.h"

namespace {

// Boss classes standing in for the popup's tree and button, carrying the
// module's implementations as the popup's layout puts them there.
constexpr ClassID kTestTreeClass{kStandInIdBase + 0x1A01};
constexpr ClassID kTestButtonClass{kStandInIdBase + 0x1A02};

class PopupListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(host.IsRunning()) << host.ErrorText();
    ClassTable::Define({kTestTreeClass, "kTestTreeClass", kInvalidClass,
                        {{kTreeViewHierarchyAdapterInterfaceID, kColorThemeToolPopupPanelTreeViewAdapterImpl}}});
    ClassTable::Define({kTestButtonClass, "kTestButtonClass", kInvalidClass,
                        {{kTipInterfaceID, kColorThemeToolPopupPanelButtonTipImpl}}});
    state = QueryState(host);
    ASSERT_TRUE(state);
  }

  InterfacePtr<ITreeViewHierarchyAdapter> NewAdapter() {
    return InterfacePtr<ITreeViewHierarchyAdapter>(static_cast<ITreeViewHierarchyAdapter*>(
        CreateObject(kTestTreeClass, kTreeViewHierarchyAdapterInterfaceID)));
  }

  TestHost host;
  InterfacePtr<IColorThemeAppData> state;
};

int32 ValueOf(const NodeID& node) {
  const IntNodeID* n = NodeCast<IntNodeID>(node);
  return n ? n->Get() : -100;
}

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
  EXPECT_FALSE(adapter->GetParentNode(root).IsValid());
  for (int32 n = 0; n < 3; ++n) {
    const NodeID row = adapter->GetNthChild(root, n);
    EXPECT_EQ(ValueOf(row), n);
    EXPECT_EQ(adapter->GetParentNode(row), root);
    EXPECT_EQ(adapter->GetNumChildren(row), 0);
    EXPECT_EQ(adapter->GetChildIndex(root, row), n);
  }
  EXPECT_FALSE(adapter->GetNthChild(root, 3).IsValid());
  EXPECT_FALSE(adapter->GetNthChild(root, -1).IsValid());
  EXPECT_FALSE(adapter->GetNthChild(IntNodeID::Create(0), 0).IsValid()) << "rows have no children";
  EXPECT_EQ(state->GetThemeKindAt(1), kThemeKindDark) << "row 1 shows the second record";

  // A list made before the themes changed keeps its rows; a new one counts again.
  state->SetThemeColors(kThemeKindDeep, Theme({{0, 0, 0.3}}));
  EXPECT_EQ(adapter->GetNumChildren(root), 3);
  EXPECT_EQ(NewAdapter()->GetNumChildren(root), 4);
  state->ResetThemes();
  EXPECT_EQ(NewAdapter()->GetNumChildren(root), 0);
}

TEST_F(PopupListTest, ButtonTipNamesTheActiveKind) {
  InterfacePtr<ITip> tip(static_cast<ITip*>(CreateObject(kTestButtonClass, kTipInterfaceID)));
  ASSERT_TRUE(tip);
  EXPECT_TRUE(tip->UpdateToolTipOnMouseMove());
  state->SetThemeColors(kThemeKindCompound, Theme({{1, 0, 0}}));
  state->SetActiveThemeKind(kThemeKindCompound);
  EXPECT_EQ(tip->GetTipText({1, 1}).GetUTF8String(), "Theme: Compound");
  state->SetActiveThemeKind(kThemeKindTriad);
  EXPECT_EQ(tip->GetTipText({1, 1}).GetUTF8String(), "Theme: Triad");
}

class PanelTest : public PopupListTest {
 protected:
  void SetUp() override {
    PopupListTest::SetUp();
    panels = QueryColorThemeToolPanelMgr();
    ASSERT_TRUE(panels) << "the application carries the panel manager";
  }
  void StoreActive(ThemeKind kind, const TqVector<ColorArray>& colors) {
    state->SetThemeColors(kind, colors);
    state->SetActiveThemeKind(kind);
  }
  // The open panel's dialog, its window and its root widget.
  IDialog* Dialog() const {
    const std::vector<IDialog*> open = DialogRegistry::OpenDialogs();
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

TEST_F(PanelTest, ShownHiddenShownAgainAndClosed) {
  panels->ShowPanel();
  EXPECT_FALSE(panels->IsPanelVisible()) << "no colours, no panel";
  EXPECT_EQ(Dialog(), nullptr);

  StoreActive(kThemeKindBright, Theme({{1, 1, 0}, {1, 0.5, 0}}));
  panels->ShowPanel();
  ASSERT_NE(Dialog(), nullptr);
  EXPECT_TRUE(panels->IsPanelVisible());
  const int32 raised = static_cast<KwWindow*>(Window().get())->GetFrontCount();
  EXPECT_GE(raised, 1);
  panels->ShowPanel();
  EXPECT_EQ(static_cast<KwWindow*>(Window().get())->GetFrontCount(), raised) << "a visible panel changes nothing";

  panels->HidePanel();
  EXPECT_FALSE(panels->IsPanelVisible());
  EXPECT_EQ(Window()->GetVisible(), IWindow::kHidden);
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
  EXPECT_EQ(element0->GetColorArray()[2], 0.3) << "re-shown panels are refreshed";

  panels->ClosePanel();
  EXPECT_FALSE(panels->IsPanelVisible());
  EXPECT_EQ(Dialog(), nullptr);
  panels->ClosePanel();
  panels->ShowPanel();
  EXPECT_TRUE(panels->IsPanelVisible()) << "closed panels are made anew";
}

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
    EXPECT_EQ(element->GetFrame(), NxRect(31.0 * i, 0, 31.0 * i + 32, 32));
    EXPECT_EQ(InterfacePtr<IIntData>(element, kColorThemeElementIndexInterfaceID)->Get(), i);
    EXPECT_EQ(InterfacePtr<IColorData>(element, kColorDataInterfaceID)->GetColorArray().size(), i < 3 ? 3u : 0u);
  }
  EXPECT_EQ(strip->GetFrame().Width(), 156.0);
  EXPECT_EQ(strip->GetFrame().Height(), 32.0);
  EXPECT_EQ(Find(kColorThemePanelBackgroundWidgetID)->GetFrame().Width(), 259.0);
  EXPECT_EQ(Find(kColorThemePopupButtonWidgetID)->GetFrame().left, 6.0 + 156);
  EXPECT_EQ(Find(kColorThemePanelAuxWidgetID)->GetFrame().left, 27.0 + 156);
  EXPECT_EQ(Find(kColorThemeAddToSwatchesWidgetID)->GetFrame().left, 31.0 + 156);
  EXPECT_EQ(Find(kColorThemeUploadWidgetID)->GetFrame().left, 53.0 + 156);
  EXPECT_EQ(Find(kColorThemeUploadWidgetID)->GetFrame().top, 10.0);

  // Re-initialising refreshes the same five.
  StoreActive(kThemeKindDeep, Theme({{0.2, 0.2, 0.2}}));
  InterfacePtr<IDialogController>(Root(), kDialogControllerInterfaceID)->ResetDialog();
  EXPECT_EQ(elements->Length(), 5);
  EXPECT_EQ(InterfacePtr<IColorData>(elements->GetWidget(1), kColorDataInterfaceID)->GetColorArray().size(), 0u);
  EXPECT_EQ(Find(kColorThemeUploadWidgetID)->GetFrame().left, 53.0 + 156) << "moved once";
}

TEST_F(PanelTest, WindowShapeIsSetOnceAtEachScale) {
  for (NxReal scale : {1.0, 2.0}) {
    SCOPED_TRACE(scale);
    WidgetDrawingUtils::SetInterfaceScaleFactor(scale);
    const int before = GdiLiveRegionCount();
    StoreActive(kThemeKindBright, Theme({{1, 0, 0}}));
    panels->ShowPanel();
    InterfacePtr<IWindow> window = Window();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->GetFrameBBox().right - window->GetFrameBBox().left, 259);
    HRGN copy = CreateRectRgn(0, 0, 0, 0);
    ASSERT_GE(GetWindowRgn(window->GetSysWindow(), copy), SIMPLEREGION);
    EXPECT_FALSE(PtInRegion(copy, 0, 0)) << "rounded left";
    EXPECT_EQ(PtInRegion(copy, 1, 1) != 0, scale == 1.0);
    EXPECT_TRUE(PtInRegion(copy, 258, 0)) << "square right";
    EXPECT_TRUE(PtInRegion(copy, 259, 40));
    window->Resize(100, 20);
    HRGN after = CreateRectRgn(0, 0, 0, 0);
    GetWindowRgn(window->GetSysWindow(), after);
    EXPECT_TRUE(PtInRegion(after, 258, 0)) << "later resizes keep the first shape";
    DeleteObject(copy);
    DeleteObject(after);
    panels->ClosePanel();
    DialogRegistry::ReleaseClosed();
    EXPECT_EQ(GdiLiveRegionCount(), before) << "no region left behind";
  }
  WidgetDrawingUtils::SetInterfaceScaleFactor(1.0);
}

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
  std::vector<uint8> cut(bytes.begin(), bytes.end() - 6);
  EXPECT_NE(TestHost::Load(window.get(), cut), StreamState::kGood);
  EXPECT_EQ(window->GetFrameBBox().left, 7);
  EXPECT_EQ(window->GetFrameBBox().top, 9);
}

TEST_F(PanelTest, WindowFlagsAndAnswers) {
  StoreActive(kThemeKindBright, Theme({{1, 0, 0}}));
  panels->ShowPanel();
  InterfacePtr<IWindow> window = Window();
  ASSERT_TRUE(window);
  auto* kw = static_cast<KwWindow*>(window.get());
  for (uint32 flags : {0u, 0x800u, 0x801u}) {
    window->InitWindow(flags);
    EXPECT_EQ(kw->GetFlags(), (flags & ~0x800u) | 0xF7F4u) << flags;
  }
  EXPECT_EQ(window->GetTitleBarHeight(), 25);
  EXPECT_TRUE(window->CanRollUp());
  EXPECT_TRUE(window->IsFloating());
  EXPECT_EQ(window->GetWindowLayer(), 2);
  EXPECT_TRUE(kw->PreventsPreKeyboardEvents());
  panels->HidePanel();
  EXPECT_EQ(window->GetTitleBarHeight(), 0);
}

}  // namespace
