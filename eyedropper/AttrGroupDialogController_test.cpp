// The options dialog's controller on its panel: opening copies the session
// filters into the working ones, confirming writes them back one command per
// filter, cancelling and resetting leave the session alone; and the dialog as
// the user sees it, its rows and their check boxes.
#include "eyedropper/AttrGroupDialogController.h"

#include <algorithm>
#include <vector>

#include "eyedropper/AttributeGroups.h"
#include "eyedropper/AttributeNodeID.h"
#include "eyedropper/AttributeTreeEdits.h"
#include "eyedropper/EyeDropperIDs.h"
#include "eyedropper/EyeDropperTesting.h"
#include "host/app/ui/Dialogs.h"
#include "host/app/ui/TreeView.h"
#include "host/app/ui/WidgetActions.h"
#include "host/app/ui/WidgetObjects.h"
#include "host/sdk/IApplication.h"
#include "host/sdk/IDialogMgr.h"
#include "host/sdk/widget/WidgetIDs.h"

namespace {

// In the order the dialog writes them back.
const NxIID kConfirmed[] = {
    kEyeStrokeAttrFilterInterfaceID,  kEyeFillAttrFilterInterfaceID,    kEyeCharAttrFilterInterfaceID,
    kEyeParaAttrFilterInterfaceID,    kEyeObjectAttrFilterInterfaceID,  kEyeTableAttrFilterInterfaceID,
    kCJKEyeCharAttrFilterInterfaceID, kCJKEyeParaAttrFilterInterfaceID, kMEEyeCharAttrFilterInterfaceID,
    kMEEyeParaAttrFilterInterfaceID,
};

class AttrGroupDialogControllerTest : public EyeDropperHostTest {
 protected:
  void SetUp() override {
    EyeDropperHostTest::SetUp();
    dialog = host.CreateObject<IDialogController>(kAttrGroupDialogBossClass, kDialogControllerInterfaceID);
    ASSERT_TRUE(dialog);
  }

  InterfacePtr<IEyeAttrFilter> Working(const NxIID& iid) { return InterfacePtr<IEyeAttrFilter>(dialog.get(), iid); }

  std::vector<FilterState> Session() {
    std::vector<FilterState> states;
    for (const NxIID& iid : kConfirmed) states.push_back(StateOf(SessionFilter(iid).get()));
    return states;
  }
  std::vector<FilterState> Dialog() {
    std::vector<FilterState> states;
    for (const NxIID& iid : kConfirmed) states.push_back(StateOf(Working(iid).get()));
    return states;
  }

  // Session filters unlike the new ones: every category edited its own way.
  void EditSession() {
    SessionFilter(kEyeStrokeAttrFilterInterfaceID)->SetEnabled(false);
    SessionFilter(kEyeFillAttrFilterInterfaceID)->Clear();
    SessionFilter(kEyeCharAttrFilterInterfaceID)->SetStyleIncluded(false);
    SessionFilter(kEyeParaAttrFilterInterfaceID)->SetGroupOn(gParaAttributeGroups[1].id, false);
    SessionFilter(kEyeObjectAttrFilterInterfaceID)->InsertClass(ClassID(6955), 0);
    SessionFilter(kEyeTableAttrFilterInterfaceID)->InsertClass(ClassID(28260), -2);
    SessionFilter(kEyeTableAttrFilterInterfaceID)->InsertClass(ClassID(28260), -2);
    SessionFilter(kCJKEyeCharAttrFilterInterfaceID)->SetEnabled(false);
    SessionFilter(kCJKEyeParaAttrFilterInterfaceID)->Clear();
    SessionFilter(kMEEyeCharAttrFilterInterfaceID)->SetStyleIncluded(false);
    SessionFilter(kMEEyeParaAttrFilterInterfaceID)->SetGroupOn(gMEParaAttributeGroups[0].id, false);
  }

  InterfacePtr<IDialogController> dialog;
};

TEST_F(AttrGroupDialogControllerTest, OpeningCopiesEverySessionFilter) {
  EditSession();
  const std::vector<FilterState> session = Session();
  ASSERT_FALSE(Dialog() == session);
  host.ClearRecords();
  dialog->InitializeDialogFields(nullptr);
  EXPECT_TRUE(Dialog() == session);
  EXPECT_TRUE(Session() == session);
  EXPECT_TRUE(host.Commands().empty());
}

TEST_F(AttrGroupDialogControllerTest, ConfirmingWritesTenCommandsInOrder) {
  EditSession();
  dialog->InitializeDialogFields(nullptr);
  // The user's edits: fill unchecked, a character group off, paragraph style off.
  auto fill = Working(kEyeFillAttrFilterInterfaceID);
  fill->InsertClass(ClassID(1), -2);
  fill->SetEnabled(false);
  Working(kEyeCharAttrFilterInterfaceID)->SetGroupOn(gCharAttributeGroups[0].id, false);
  Working(kEyeParaAttrFilterInterfaceID)->SetStyleIncluded(false);
  // Stroke and fill carry no style; what their working copies say of it is not written.
  Working(kEyeStrokeAttrFilterInterfaceID)->SetStyleIncluded(false);
  const FilterState table = StateOf(SessionFilter(kEyeTableAttrFilterInterfaceID).get());
  std::vector<FilterState> expected = Dialog();
  expected[0].style = true;
  expected[1].style = true;

  host.ClearRecords();
  dialog->ApplyDialogFields(nullptr, kOKButtonWidgetID);
  ASSERT_EQ(host.Commands().size(), std::size(kConfirmed));
  for (const CommandRecord& record : host.Commands()) {
    EXPECT_EQ(record.cls, kSetEyeDropperPrefsCmdClass);
    EXPECT_EQ(record.result, kSuccess);
  }
  // Each command reached its own filter, in order: the PreDirty notices name them so.
  std::vector<const void*> written;
  for (const auto& notice : host.PreDirties())
    if (written.empty() || written.back() != notice.impl) written.push_back(notice.impl);
  std::vector<const void*> order;
  for (const NxIID& iid : kConfirmed) order.push_back(SessionFilter(iid).get());
  EXPECT_EQ(written, order);

  EXPECT_TRUE(Session() == expected);
  EXPECT_TRUE(StateOf(SessionFilter(kEyeTableAttrFilterInterfaceID).get()) == table);

  // Reopening shows what was confirmed.
  for (const NxIID& iid : kConfirmed) Working(iid)->Clear();
  dialog->InitializeDialogFields(nullptr);
  EXPECT_TRUE(Dialog() == Session());
}

TEST_F(AttrGroupDialogControllerTest, CancelAndResetLeaveTheSessionAlone) {
  EditSession();
  const std::vector<FilterState> session = Session();
  dialog->InitializeDialogFields(nullptr);
  for (const NxIID& iid : kConfirmed) {
    Working(iid)->Clear();
    Working(iid)->SetEnabled(false);
  }
  // A dialog without its tree: nothing to rebuild or tell, and no crash.
  dialog->ResetDialogFields(nullptr);
  EXPECT_TRUE(Dialog() == session);
  for (const NxIID& iid : kConfirmed) Working(iid)->Clear();
  dialog->UserCancelled(nullptr);
  EXPECT_TRUE(Session() == session);
  EXPECT_TRUE(host.Commands().empty());
  dialog->InitializeDialogFields(nullptr);
  EXPECT_TRUE(Dialog() == session);
}

// The dialog as the user sees it: opened through the dialog manager from its
// layout, its check boxes clicked through the host's widgets.
class OptionsDialogTest : public AttrGroupDialogControllerTest {
 protected:
  void TearDown() override { TriStateControlData::SetAnnounceCodeChanges(false); }

  // Opens the options dialog as the eyedropper tool does.
  bool Open() {
    InterfacePtr<IApplication> app(GetExecutionContextSession()->QueryApplication());
    InterfacePtr<IDialogMgr> dialogs(app, kDialogMgrInterfaceID);
    const RsrcSpec spec{WLocaleSetting::GetLocale(), kEyeDropperPluginID, kViewRsrcType,
                        kEyeDropperOptionsDialogRsrcID, 1};
    shown = dialogs ? dialogs->CreateNewDialog(spec, kModalDialogKind) : nullptr;
    if (!shown) return false;
    shown->Open(nullptr, kTrue);
    InterfacePtr<IControlView> panel(shown->QueryDialogPanel());
    InterfacePtr<IPanelControlData> children(panel, kPanelControlDataInterfaceID);
    IControlView* treeView = children ? children->FindWidget(kAttributeTreeWidgetID) : nullptr;
    InterfacePtr<ITreeViewNodeUpdate> update(treeView, kTreeViewNodeUpdateInterfaceID);
    tree = static_cast<TreeViewNodeUpdate*>(update.get());
    controller = InterfacePtr<IDialogController>(panel, kDialogControllerInterfaceID);
    return tree != nullptr && controller;
  }

  IControlView* Row(const NodeID& node) { return tree->RowOf(node); }
  IControlView* Box(const NodeID& node) {
    InterfacePtr<IPanelControlData> row(Row(node), kPanelControlDataInterfaceID);
    return row ? row->FindWidget(kAttributeCheckBoxWidgetID) : nullptr;
  }
  ITriStateControlData::TriState State(const NodeID& node) {
    InterfacePtr<ITriStateControlData> state(Box(node), kTriStateControlDataInterfaceID);
    EXPECT_TRUE(state);
    return state ? state->GetState() : ITriStateControlData::kUnknown;
  }
  void Click(const NodeID& node) {
    IControlView* box = Box(node);
    ASSERT_TRUE(box);
    WidgetActions::Click(box);
  }
  InterfacePtr<IEyeAttrFilter> Working(int32 category) {
    return InterfacePtr<IEyeAttrFilter>(controller.get(), gAttributeCategoryFilters[category]);
  }
  // Every row of a category shows what its working filter holds.
  void ExpectRowsFollow(int32 c) {
    auto filter = Working(c);
    ASSERT_TRUE(filter);
    EXPECT_EQ(State(AttributeNodeID::Branch(c)), AttributeTreeEdits::BranchState(filter.get(), c)) << c;
    for (int32 r = 0; r < static_cast<int32>(gAttributeGroupCounts[c]); ++r) {
      const bool on = filter->IsGroupOn(gAttributeGroupTables[c][r].id);
      EXPECT_EQ(State(AttributeNodeID::Leaf(c, r)), on ? ITriStateControlData::kSelected
                                                       : ITriStateControlData::kUnselected)
          << c << " row " << r;
    }
  }

  IDialog* shown = nullptr;
  TreeViewNodeUpdate* tree = nullptr;
  InterfacePtr<IDialogController> controller;
};

TEST_F(OptionsDialogTest, RowsShowTheSessionFiltersWithTheThreeStateRule) {
  // Session filters for each branch rule; the dialog copies them on opening.
  SessionFilter(kEyeStrokeAttrFilterInterfaceID)->SetEnabled(false);
  SessionFilter(kEyeCharAttrFilterInterfaceID)->SetStyleIncluded(false);
  SessionFilter(kEyeParaAttrFilterInterfaceID)->Clear();
  SessionFilter(kEyeFillAttrFilterInterfaceID)->Clear();
  SessionFilter(kEyeObjectAttrFilterInterfaceID)->SetGroupOn(gObjectAttributeGroups[0].id, false);
  ASSERT_TRUE(Open());
  const struct {
    int32 category;
    ITriStateControlData::TriState state;
  } branches[] = {
      {kAttributeCategoryStroke, ITriStateControlData::kUnselected},     // disabled, full list
      {kAttributeCategoryFill, ITriStateControlData::kUnselected},       // empty
      {kAttributeCategoryCharacter, ITriStateControlData::kUnknown},     // every group, no style
      {kAttributeCategoryParagraph, ITriStateControlData::kUnknown},     // empty, style included
      {kAttributeCategoryObject, ITriStateControlData::kUnknown},        // one group off
  };
  for (const auto& b : branches) {
    EXPECT_EQ(State(AttributeNodeID::Branch(b.category)), b.state) << b.category;
    ExpectRowsFollow(b.category);
  }
  // The stroke leaves are unchecked with the category disabled, the fill ones with an empty list.
  EXPECT_EQ(State(AttributeNodeID::Leaf(kAttributeCategoryStroke, 0)), ITriStateControlData::kUnselected);
  EXPECT_EQ(State(AttributeNodeID::Leaf(kAttributeCategoryFill, 0)), ITriStateControlData::kUnselected);

  // Labels, the row's data and width; only the shown categories have rows.
  InterfacePtr<ITextControlData> label(Box(AttributeNodeID::Branch(kAttributeCategoryFill)), kTextControlDataInterfaceID);
  ASSERT_TRUE(label);
  EXPECT_EQ(label->GetString().GetUTF8String(), "Enable Fill Settings");  // translated
  IControlView* leaf = Row(AttributeNodeID::Leaf(kAttributeCategoryParagraph, 2));
  InterfacePtr<IWidgetIDData> group(leaf, kWidgetIDDataInterfaceID);
  InterfacePtr<IIntData> category(leaf, kAttributeCategoryInterfaceID);
  ASSERT_TRUE(group && category);
  EXPECT_EQ(group->Get(), gParaAttributeGroups[2].id);
  EXPECT_EQ(category->Get(), kAttributeCategoryParagraph);
  EXPECT_EQ(leaf->GetWidgetID(), kAttributeGroupRowWidgetID);
  EXPECT_EQ(Row(AttributeNodeID::Branch(kAttributeCategoryStroke))->GetWidgetID(), kAttributeCategoryRowWidgetID);
  InterfacePtr<IControlView> treeView(tree, kControlViewInterfaceID);
  EXPECT_EQ(leaf->GetFrame().Width(), treeView->GetFrame().Width());
  EXPECT_EQ(Row(AttributeNodeID::Branch(kAttributeCategoryJCharacter)), nullptr);
  shown->Close(kTrue);
}

// The same clicks with check boxes silent for code and announcing it: the
// rows the observers refresh must not be taken for clicks.
TEST_F(OptionsDialogTest, ClicksEditTheWorkingFiltersOnly) {
  for (bool announce : {false, true}) {
    SCOPED_TRACE(announce ? "code-set states announced" : "code-set states silent");
    TriStateControlData::SetAnnounceCodeChanges(announce);
    const std::vector<FilterState> session = Session();
    ASSERT_TRUE(Open());
    const std::vector<uint32> strokeDefaults = ClassesOf(Working(kAttributeCategoryStroke).get());

    // Unchecking a branch empties and disables it; checking it again gives the defaults.
    auto stroke = Working(kAttributeCategoryStroke);
    stroke->SetGroupOn(gStrokeAttributeGroups[0].id, false);
    Click(AttributeNodeID::Branch(kAttributeCategoryStroke));
    EXPECT_EQ(stroke->GetCount(), 0);
    EXPECT_FALSE(stroke->IsEnabled());
    ExpectRowsFollow(kAttributeCategoryStroke);
    Click(AttributeNodeID::Branch(kAttributeCategoryStroke));
    EXPECT_EQ(ClassesOf(stroke.get()), strokeDefaults);
    EXPECT_TRUE(stroke->IsEnabled());
    EXPECT_EQ(State(AttributeNodeID::Branch(kAttributeCategoryStroke)), ITriStateControlData::kSelected);
    ExpectRowsFollow(kAttributeCategoryStroke);

    // A leaf of a disabled category enables it with the list it had plus the group.
    auto fill = Working(kAttributeCategoryFill);
    fill->SetGroupOn(gFillAttributeGroups[1].id, false);
    fill->SetEnabled(false);
    const std::vector<uint32> before = ClassesOf(fill.get());
    tree->RefreshNode(AttributeNodeID::Leaf(kAttributeCategoryFill, 1));
    Click(AttributeNodeID::Leaf(kAttributeCategoryFill, 1));
    EXPECT_TRUE(fill->IsEnabled());
    EXPECT_TRUE(fill->IsGroupOn(gFillAttributeGroups[1].id));
    const std::vector<uint32> after = ClassesOf(fill.get());
    ASSERT_GT(after.size(), before.size());
    EXPECT_TRUE(std::equal(before.begin(), before.end(), after.begin()));
    EXPECT_EQ(State(AttributeNodeID::Branch(kAttributeCategoryFill)), ITriStateControlData::kSelected);

    // Unchecking every leaf keeps the category enabled; its branch follows.
    for (int32 r = 0; r < static_cast<int32>(gAttributeGroupCounts[kAttributeCategoryFill]); ++r)
      Click(AttributeNodeID::Leaf(kAttributeCategoryFill, r));
    EXPECT_TRUE(fill->IsEnabled());
    EXPECT_EQ(fill->GetCount(), 0);
    ExpectRowsFollow(kAttributeCategoryFill);
    EXPECT_EQ(State(AttributeNodeID::Branch(kAttributeCategoryFill)), ITriStateControlData::kUnselected);
    // Checking the last group back on does not reset the list to the defaults.
    Click(AttributeNodeID::Leaf(kAttributeCategoryFill, 0));
    EXPECT_TRUE(fill->IsGroupOn(gFillAttributeGroups[0].id));
    EXPECT_FALSE(fill->IsGroupOn(gFillAttributeGroups[1].id));

    // Cancel: the session is as it was, and the tree was told.
    host.ClearRecords();
    WidgetActions::Click(WidgetActions::FindOpenWidget(kCancelButtonWidgetID));
    EXPECT_TRUE(DialogRegistry::OpenDialogs().empty());
    EXPECT_TRUE(host.Commands().empty());
    EXPECT_TRUE(Session() == session);
  }
}

TEST_F(OptionsDialogTest, ConfirmingAfterUncheckingFillWritesTheSession) {
  ASSERT_TRUE(Open());
  Click(AttributeNodeID::Branch(kAttributeCategoryFill));
  host.ClearRecords();
  WidgetActions::Click(WidgetActions::FindOpenWidget(kOKButtonWidgetID));
  EXPECT_TRUE(DialogRegistry::OpenDialogs().empty());
  std::size_t prefs = 0;
  for (const CommandRecord& record : host.Commands()) prefs += record.cls == kSetEyeDropperPrefsCmdClass;
  EXPECT_EQ(prefs, std::size(kConfirmed));
  auto fill = SessionFilter(kEyeFillAttrFilterInterfaceID);
  EXPECT_EQ(fill->GetCount(), 0);
  EXPECT_FALSE(fill->IsEnabled());
  // Reopening shows it.
  ASSERT_TRUE(Open());
  EXPECT_EQ(State(AttributeNodeID::Branch(kAttributeCategoryFill)), ITriStateControlData::kUnselected);
  shown->Close(kTrue);
}

}  // namespace
