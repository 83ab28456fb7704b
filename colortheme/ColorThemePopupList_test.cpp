// The popup list of themes and the panel manager through the stand-in host
// and the real module: the list's shape fixed when it is made, the popup
// button's tip, and a panel that the dialog manager cannot make.
#include <gtest/gtest.h>

#include "colortheme/ColorThemePanelIDs.h"
#include "colortheme/ColorThemeTesting.h"
#include "colortheme/IColorThemeToolPanelMgr.h"
#include "host/sdk/runtime/ClassTable.h"
#include "host/sdk/widget/IEventHandler.h"
#include "host/sdk/widget/ITreeView.h"

namespace {

// Boss classes standing in for the popup's tree and button, carrying the
// module's implementations as the popup's layout puts them there.
constexpr ClassID kTestTreeClass{kStandInIdBase + 0x1A01};
constexpr ClassID kTestButtonClass{kStandInIdBase + 0x1A02};

// Each test gets a host of its own. SetUp defines the two test classes only after the host is
// known to run, and CreateObject can make the tree adapter or the tip only once its class is
// defined.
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

  // Makes a new adapter on each call and keeps none, so a test can hold one list while it makes
  // another and compare their row counts.
  InterfacePtr<ITreeViewHierarchyAdapter> NewAdapter() {
    return InterfacePtr<ITreeViewHierarchyAdapter>(static_cast<ITreeViewHierarchyAdapter*>(
        CreateObject(kTestTreeClass, kTreeViewHierarchyAdapterInterfaceID)));
  }

  // Declared before state on purpose: members are destroyed in reverse order, so the interface
  // pointer is released while the host still exists.
  TestHost host;
  InterfacePtr<IColorThemeAppData> state;
};

// Gives -100 for a node that is not an IntNodeID, a value that neither the root (-1) nor a row (0
// and up) uses, so a wrong node type fails the comparison instead of passing as a row.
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
  // With three themes stored the rows are 0, 1 and 2. The loop checks both directions, from root
  // to row by position and from row back to root.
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
  // The old adapter still answers 3 after the fourth theme is stored, while one made now answers
  // 4. Code that shows the list again after a change therefore needs a new adapter.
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
  // No colours were stored for Triad, yet the same tip object now names it: the text is worked out
  // on each GetTipText call from the active kind alone.
  state->SetActiveThemeKind(kThemeKindTriad);
  EXPECT_EQ(tip->GetTipText({1, 1}).GetUTF8String(), "Theme: Triad");
}

TEST_F(PopupListTest, NoPanelWhenTheDialogManagerCannotMakeIt) {
  InterfacePtr<IColorThemeToolPanelMgr> panels = QueryColorThemeToolPanelMgr();
  ASSERT_TRUE(panels) << "the application carries the panel manager";
  panels->ShowPanel();
  EXPECT_FALSE(panels->IsPanelVisible()) << "no colours, no panel";
  state->SetThemeColors(kThemeKindBright, Theme({{1, 1, 0}}));
  state->SetActiveThemeKind(kThemeKindBright);
  // A theme with a colour is now stored and active, so the lack of colours no longer explains the
  // missing panel. What remains is that the dialog manager cannot make it.
  panels->ShowPanel();
  EXPECT_FALSE(panels->IsPanelVisible());
  // With no panel made, hiding, raising and closing must all be harmless, and none of them may
  // leave the manager reporting a visible panel.
  panels->HidePanel();
  panels->BringPanelToFront();
  panels->ClosePanel();
  EXPECT_FALSE(panels->IsPanelVisible());
}

}  // namespace
