// The widget area through a running host: widgets built from the test
// module's layouts (testresources/widgets.json) with test implementations
// of the parts a module would supply (a dialog controller, a check-box
// observer, a tree adapter and widget manager).
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <map>
#include <vector>

#include "host/app/core/LayoutReader.h"
#include "host/app/testing/ScenarioRunner.h"
#include "host/app/testing/TestHost.h"
#include "host/app/ui/Dialogs.h"
#include "host/app/ui/DrawingServices.h"
#include "host/app/ui/RasterPort.h"
#include "host/app/ui/TreeView.h"
#include "host/app/ui/WidgetActions.h"
#include "host/app/ui/WidgetLayout.h"
#include "host/app/ui/WidgetObjects.h"
#include "host/sdk/HostImplementationIDs.h"
#include "host/sdk/IDialogMgr.h"
#include "host/sdk/ImplementationFunctions.h"
#include "host/sdk/runtime/ImplementationTable.h"
#include "host/app/page/PageModel.h"
#include "host/app/ui/Popups.h"
#include "host/sdk/runtime/ToolState.h"
#include "host/sdk/swatch/ISwatchUtils.h"
#include "host/sdk/swatch/SwatchIDs.h"
#include "host/sdk/tool/KwUtils.h"
#include "host/sdk/widget/CTriStateControlDataObserver.h"
#include "host/sdk/widget/IDragDrop.h"
#include "host/sdk/widget/IEventHandler.h"
#include "host/sdk/widget/WidgetDrawing.h"
#include "tools/image/ImageFile.h"
#include "win32/User32.h"

namespace {

// The plug-in id and layout ids must match the test module's, since Spec looks layouts up by both
// numbers.
constexpr PluginID kWidgetTestPlugin{0x7E02};
constexpr uint32 kTestDialog = 100;
constexpr uint32 kTestPanel = 101;
constexpr ClassID kTestWindowClass{0x7E020004};

// What the test implementations saw, reset for each host.
struct Seen {
  int32 initialized = 0;
  std::vector<WidgetID> applied;
  int32 cancelled = 0;
  int32 closing = 0;
  std::vector<ClassID> checkBoxChanges;
  std::map<int32, int32> fills;  // node value -> times its row was filled
};
// Global because the host creates the implementations through its table and the tests hold no
// pointer to them. Tests that run a second dialog in the same host must count on from the first
// one's numbers.
Seen gSeen;

class TestDialogController final : public CDialogController {
 public:
  using CDialogController::CDialogController;
  void InitializeDialogFields(IActiveContext*) override {
    ++gSeen.initialized;
    // Gives the check box a state other than its default, so a test can tell that the fields were
    // initialized and can check that code setting the state stays silent.
    SetTriStateControlData(WidgetID(201), kTrue);
  }
  // Keeps the widget id, not just a count, so a test can check which button confirmed the dialog.
  void ApplyDialogFields(IActiveContext*, const WidgetID& widget) override { gSeen.applied.push_back(widget); }
  void UserCancelled(IActiveContext*) override { ++gSeen.cancelled; }
  void ClosingDialog(IActiveContext*) override { ++gSeen.closing; }
};

class TestCheckBoxObserver final : public CTriStateControlDataObserver {
 public:
  using CTriStateControlDataObserver::CTriStateControlDataObserver;

 protected:
  // Records the message class in order of arrival; a test compares the whole sequence, so a
  // message too many fails it as well as a missing one.
  void HandleTriStateChange(const ClassID& change) override { gSeen.checkBoxChanges.push_back(change); }
};

// Root -1 with rows 0, 1, 2; row 1 with 10 and 11.
class TestAdapter final : public CNxUnknown<ITreeViewHierarchyAdapter> {
 public:
  using CNxUnknown::CNxUnknown;
  NodeID GetRootNode() const override { return IntNodeID::Create(-1); }
  NodeID GetDefaultRootNode() const override { return GetRootNode(); }
  // Works from the numbers alone: 10 and 11 belong to row 1, 0 to 2 belong to the root, and the
  // root (-1) and foreign nodes (-2) have no parent.
  NodeID GetParentNode(const NodeID& node) const override {
    const int32 v = Value(node);
    return v >= 10 ? IntNodeID::Create(1) : (v >= 0 ? GetRootNode() : kInvalidNodeID);
  }
  // Only the root and row 1 have children. A foreign node counts as -2 and so gets 0, which ends
  // any walk there.
  int32 GetNumChildren(const NodeID& node) const override {
    const int32 v = Value(node);
    return v == -1 ? 3 : (v == 1 ? 2 : 0);
  }
  bool16 IsAdapterOption() const override { return kTrue; }
  // The root's children are numbered by position, so nth 2 is row 2; for row 1, nth 1 gives 10 + 1
  // = 11. The parent is not checked beyond being the root or not, so callers must stay below
  // GetNumChildren.
  NodeID GetNthChild(const NodeID& parent, const int32& nth) const override {
    return IntNodeID::Create(Value(parent) == -1 ? nth : 10 + nth);
  }
  // Reverses GetNthChild through the last digit: 11 % 10 is 1 and 2 % 10 is 2. This holds while no
  // parent has more than ten children.
  int32 GetChildIndex(const NodeID&, const NodeID& child) const override { return Value(child) % 10; }

 private:
  static int32 Value(const NodeID& node) {
    const IntNodeID* n = NodeCast<IntNodeID>(node);
    // -2 lies outside the numbers in use, so a node of another type is not mistaken for the root,
    // which is -1.
    return n ? n->Get() : -2;
  }
};

class TestWidgetMgr final : public CTreeViewWidgetMgr {
 public:
  using CTreeViewWidgetMgr::CTreeViewWidgetMgr;
  IControlView* CreateWidgetForNode(const NodeID&) const override {
    auto* row = static_cast<IControlView*>(::CreateObject(kTreeNodeWidgetClass, kControlViewInterfaceID));
    // The height of 20 decides the row positions that the tree test expects (0, 20, 40 and so on).
    if (row) row->SetFrame(NxRect(0, 0, 100, 20), kFalse);
    return row;
  }
  WidgetID GetWidgetTypeForNode(const NodeID&) const override { return WidgetID(1); }
  bool16 ApplyNodeIDToWidget(const NodeID& node, IControlView* widget, int32 message) const override {
    // The base class does its part first; the count is added on top, so fills tells how often each
    // row was really filled.
    CTreeViewWidgetMgr::ApplyNodeIDToWidget(node, widget, message);
    ++gSeen.fills[NodeCast<IntNodeID>(node)->Get()];
    return kTrue;
  }
};

// Puts gSwatch into the drag, as a colour element does.
UIDRef gSwatch;
class TestDragSource final : public CDragDropSource {
 public:
  using CDragDropSource::CDragDropSource;
  bool16 AddDragContent(IDragDropController* controller) override {
    // With no swatch set, the source offers nothing and the drag must not start. The drag test
    // relies on this for its first refusal.
    if (gSwatch.GetUID() == kInvalidUID) return kFalse;
    InterfacePtr<INxUnknown> item(controller->NewDragItem(kNxColorFlavor));
    InterfacePtr<IUIDRefData> ref(item, kColorDragSwatchRefInterfaceID);
    // Tested before anything is added, so a drag item that cannot hold a swatch leaves the
    // controller without content.
    if (!ref) return kFalse;
    ref->Set(gSwatch);
    controller->AddDragItem(item.get());
    // The item is added first, then its flavor list is asked for by number. The flavor is the same
    // one the item was made with.
    controller->GetFlavorList(1)->AddFlavor(kNxColorFlavor, 0);
    return kTrue;
  }
};

// Starts a drag when the press becomes one.
class TestDragHandler final : public KwHostedWidgetEH {
 public:
  using KwHostedWidgetEH::KwHostedWidgetEH;
  bool16 LButtonDn(IEvent* event) override {
    bool16 patient = kFalse;
    InterfacePtr<IDragDropSource> source(fBoss, kDragDropSourceInterfaceID);
    InterfacePtr<IDragDropController> controller(GetExecutionContextSession(), kDragDropControllerInterfaceID);
    // The order matters: the event is checked before it is passed on, and WillDrag is asked only
    // once the press counts as a drag. A plain click therefore returns kFalse, which the drag test
    // checks.
    if (!event || !IsUserStartingDrag(event, patient) || !source->WillDrag(event) || !controller) return kFalse;
    return controller->StartDrag(source.get(), event, 0);
  }
};

template <class T>
void RegisterTest(uint32 id) {
  // Registered under the host's own plug-in id, with the create, destroy and size functions made
  // for T. The id must be the one by which the test module's classes name the implementation.
  ImplementationTable::Register({kHostPluginID, ImplementationID(id), &CreateImplementation<T>,
                                 &DestroyImplementation<T>, &SizeOfImplementation<T>, nullptr, nullptr, nullptr});
}

// A host with the widget test module; the test implementations are
// registered first, as the host's own.
class WidgetHost {
 public:
  // The comma operator runs Register before the TestHost is constructed, so the implementations
  // are in the table when the host starts and loads the module.
  WidgetHost() : fHost((Register(), std::vector<std::string>{WIDGET_TEST_MODULE_PATH})) {}
  TestHost& operator*() { return fHost; }
  TestHost* operator->() { return &fHost; }

 private:
  static void Register() {
    // Each test makes its own WidgetHost, so records and the swatch of an earlier test do not leak
    // into the next one.
    gSeen = Seen();
    RegisterTest<TestDialogController>(0x010018F0);
    RegisterTest<TestCheckBoxObserver>(0x010018F1);
    RegisterTest<TestAdapter>(0x010018F2);
    RegisterTest<TestWidgetMgr>(0x010018F3);
    RegisterTest<TestDragSource>(0x010018F4);
    RegisterTest<TestDragHandler>(0x010018F5);
    // An empty reference means there is nothing to drag until a test sets a swatch.
    gSwatch = UIDRef();
  }
  TestHost fHost;
};

// Needs a running host, as the manager is reached through the session's application. The returned
// pointer keeps its own reference after app goes out of scope.
InterfacePtr<IDialogMgr> DialogManager() {
  InterfacePtr<IApplication> app(GetExecutionContextSession()->QueryApplication());
  return InterfacePtr<IDialogMgr>(app, kDialogMgrInterfaceID);
}

// Leaves the resource type at its default; the manager test changes it to show that a wrong type
// is refused.
RsrcSpec Spec(uint32 id) {
  RsrcSpec spec;
  spec.plugin = kWidgetTestPlugin;
  spec.id = id;
  return spec;
}

// The panel's view is only needed to ask for the panel data; the result has its own reference. The
// dialog must still be open or at least not yet closed.
InterfacePtr<IPanelControlData> PanelOf(IDialog* dialog) {
  InterfacePtr<IControlView> panel(dialog->QueryDialogPanel());
  return InterfacePtr<IPanelControlData>(panel, kPanelControlDataInterfaceID);
}

// Checks FindWidget's depth limit on a dialog with nested panels, then adding at a position, and
// positions measured across the nesting.
TEST(Widgets, FindByIdSearchesBreadthFirstToTheGivenDepth) {
  WidgetHost host;
  ASSERT_TRUE(host->IsRunning()) << host->ErrorText();
  IDialog* dialog = DialogManager()->CreateNewDialog(Spec(kTestDialog), kModalDialogKind);
  ASSERT_NE(dialog, nullptr);
  auto panel = PanelOf(dialog);
  struct Case {
    uint32 id;
    int32 depth;
    bool found;
  };
  // Widget 201 is a direct child, 204 one panel deeper and 205 two deeper, so each of the nested
  // ones is tried just at and just below the depth that reaches it. 999 does not exist, so no
  // depth helps.
  const Case cases[] = {
      {201, 1, true},  {205, 3, true},   {205, 2, false}, {205, IPanelControlData::kMaxSearchDepth, true},
      {204, 2, true},  {204, 1, false},  {999, 9999, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.id << " to depth " << c.depth);
    IControlView* found = panel->FindWidget(WidgetID(c.id), c.depth);
    EXPECT_EQ(found != nullptr, c.found);
    if (found) {
      EXPECT_EQ(found->GetWidgetID(), WidgetID(c.id));
    }
  }
  // A widget added at a position goes there, and its parent is the panel.
  InterfacePtr<IControlView> added(
      static_cast<IControlView*>(::CreateObject(kButtonWidgetClass, kControlViewInterfaceID)));
  added->SetWidgetID(WidgetID(300));
  // Position 1 pushes the widget that was there one place on, so 202 is expected at index 2 below.
  panel->AddWidget(added.get(), 1);
  EXPECT_EQ(panel->GetWidget(1), added.get());
  EXPECT_EQ(panel->GetIndex(panel->FindWidget(WidgetID(202), 1)), 2);
  InterfacePtr<IControlView> root(dialog->QueryDialogPanel());
  EXPECT_EQ(added->GetParentView(), root.get());
  // The deep button's window position adds its panels' offsets.
  const NxPoint p = panel->FindWidget(WidgetID(205))->PasteboardToWindow({0, 0});
  // The point passed in is the button's own origin, so the result is the sum of the offsets alone.
  // The two sums differ, which would show swapped axes.
  EXPECT_EQ(p.x, 25.0);
  EXPECT_EQ(p.y, 45.0);
}

TEST(Widgets, CheckBoxesAnnounceTheUsersClicksButNotCodeUnlessSwitched) {
  WidgetHost host;
  ASSERT_TRUE(host->IsRunning()) << host->ErrorText();
  IDialog* dialog = DialogManager()->CreateNewDialog(Spec(kTestDialog), kModalDialogKind);
  dialog->Open();
  IControlView* box = PanelOf(dialog)->FindWidget(WidgetID(201));
  InterfacePtr<ITriStateControlData> state(box, kTriStateControlDataInterfaceID);
  EXPECT_TRUE(state->IsSelected());  // set by InitializeDialogFields, silently
  EXPECT_TRUE(gSeen.checkBoxChanges.empty());

  // SetState ignores its notify argument, so asking for it makes no difference while the switch is
  // off.
  state->Deselect(kTrue, kTrue);  // code, even when it asks to notify
  EXPECT_TRUE(gSeen.checkBoxChanges.empty());
  // The box was just cleared, so the first click checks it and the second clears it again.
  WidgetActions::Click(box);
  WidgetActions::Click(box);
  EXPECT_EQ(gSeen.checkBoxChanges, (std::vector<ClassID>{kTriStateCheckedMessage, kTriStateUncheckedMessage}));

  // From here SetState announces too: two messages from the clicks and two from the calls below
  // make four.
  TriStateControlData::SetAnnounceCodeChanges(true);
  state->SetUnknown();
  state->Select();
  EXPECT_EQ(gSeen.checkBoxChanges.size(), 4u);
  EXPECT_EQ(gSeen.checkBoxChanges[2], kTriStateMixedMessage);
  EXPECT_EQ(gSeen.checkBoxChanges[3], kTriStateCheckedMessage);

  box->Disable();
  WidgetActions::Click(box);  // a disabled box takes no click
  EXPECT_EQ(gSeen.checkBoxChanges.size(), 4u);
}

TEST(Widgets, TreesBuildEveryRowOnOpeningAndRefillOnlyWhatIsRefreshed) {
  WidgetHost host;
  ASSERT_TRUE(host->IsRunning()) << host->ErrorText();
  IDialog* dialog = DialogManager()->CreateNewDialog(Spec(kTestDialog), kModalDialogKind);
  dialog->Open();
  IControlView* tree = PanelOf(dialog)->FindWidget(WidgetID(210));
  InterfacePtr<ITreeViewNodeUpdate> update(tree, kTreeViewNodeUpdateInterfaceID);
  auto* rows = static_cast<TreeViewNodeUpdate*>(update.get());
  std::vector<int32> order;
  std::vector<NxReal> tops;
  // Rows come in the order they are shown, depth first: row 1 is followed by its children 10 and
  // 11 before row 2. Each top is the sum of the heights above, so the fifth row starts at 4 * 20 =
  // 80.
  for (const auto& [node, row] : rows->Rows()) {
    order.push_back(NodeCast<IntNodeID>(node)->Get());
    tops.push_back(row->GetFrame().top);
  }
  EXPECT_EQ(order, (std::vector<int32>{0, 1, 10, 11, 2}));
  EXPECT_EQ(tops, (std::vector<NxReal>{0, 20, 40, 60, 80}));
  // Comparing the whole map also shows that the hidden root, -1, was never filled as a row.
  EXPECT_EQ(gSeen.fills, (std::map<int32, int32>{{0, 1}, {1, 1}, {2, 1}, {10, 1}, {11, 1}}));

  // A row knows its node; the tree's rows are its panel's children.
  InterfacePtr<ITreeNodeIDData> data(rows->RowOf(IntNodeID::Create(11)), kTreeNodeIDDataInterfaceID);
  EXPECT_EQ(data->Get(), IntNodeID::Create(11));
  InterfacePtr<IPanelControlData> children(tree, kPanelControlDataInterfaceID);
  EXPECT_EQ(children->Length(), 5);

  update->RefreshNode(IntNodeID::Create(10));
  update->RefreshNode(IntNodeID::Create(7));  // no such row
  update->RefreshNode(kInvalidNodeID);
  // Only row 10 was filled again. The unknown and the invalid node change nothing, so the refresh
  // count stays at 1.
  EXPECT_EQ(gSeen.fills[10], 2);
  EXPECT_EQ(gSeen.fills[11], 1);
  EXPECT_EQ(rows->RefreshCount(), 1);

  update->RebuildTree(0);
  EXPECT_EQ(children->Length(), 5);
  // Every row is filled once more, which brings these to 2. Row 10 is left out because its earlier
  // refresh takes it to 3.
  for (int32 v : {0, 1, 2, 11}) EXPECT_EQ(gSeen.fills[v], 2) << v;

  // Clicking a row selects its node alone.
  InterfacePtr<ITreeViewSelection> selection(tree, kTreeViewSelectionInterfaceID);
  // Two clicks on different rows, so that the second one has an earlier selection to replace.
  WidgetActions::Click(rows->RowOf(IntNodeID::Create(1)));
  WidgetActions::Click(rows->RowOf(IntNodeID::Create(2)));
  EXPECT_EQ(selection->GetSelectionCount(), 1);
  EXPECT_TRUE(selection->IsSelected(IntNodeID::Create(2)));
}

TEST(Widgets, ConfirmingRunsTheEndDialogCommandWhichAppliesAndCloses) {
  WidgetHost host;
  ASSERT_TRUE(host->IsRunning()) << host->ErrorText();
  IDialog* dialog = DialogManager()->CreateNewDialog(Spec(kTestDialog), kModalDialogKind);
  ASSERT_NE(dialog, nullptr);
  InterfacePtr<IWindow> window(dialog, kWindowInterfaceID);
  EXPECT_EQ(window->GetVisible(), IWindow::kHidden);
  dialog->Open();
  EXPECT_EQ(gSeen.initialized, 1);
  EXPECT_EQ(window->GetVisible(), IWindow::kShown);
  // The handle is copied now because the dialog and its window are gone after the click on OK,
  // when the test asks the system whether it still exists.
  const HWND system = window->GetSysWindow();
  EXPECT_TRUE(IsWindow(system));
  EXPECT_NE(GetParent(system), nullptr);  // the application's frame
  EXPECT_EQ(window->GetFrameBBox().right, 300);

  // Drops what was recorded while the dialog was made and opened, so exactly one command is left
  // to find after the click.
  host->ClearRecords();
  WidgetActions::Click(PanelOf(dialog)->FindWidget(kOKButtonWidgetID));
  ASSERT_EQ(host->Commands().size(), 1u);
  EXPECT_EQ(host->Commands()[0].name, u"End Dialog");
  EXPECT_EQ(gSeen.applied, (std::vector<WidgetID>{kOKButtonWidgetID}));
  EXPECT_EQ(gSeen.closing, 1);
  EXPECT_TRUE(DialogRegistry::OpenDialogs().empty());
  EXPECT_FALSE(IsWindow(system));

  // Cancel: no command, nothing applied.
  dialog = DialogManager()->CreateNewDialog(Spec(kTestDialog), kModalDialogKind);
  dialog->Open();
  host->ClearRecords();
  WidgetActions::Click(PanelOf(dialog)->FindWidget(kCancelButtonWidgetID));
  EXPECT_TRUE(host->Commands().empty());
  EXPECT_EQ(gSeen.cancelled, 1);
  // Still the one entry from the OK click above, which shows that cancelling applied nothing.
  EXPECT_EQ(gSeen.applied.size(), 1u);
  EXPECT_TRUE(DialogRegistry::OpenDialogs().empty());
}

TEST(Widgets, TheManagerMakesOnlyDialogsItHasALayoutAndAWindowFor) {
  WidgetHost host;
  ASSERT_TRUE(host->IsRunning()) << host->ErrorText();
  auto dialogs = DialogManager();
  // This layout exists, so the refusal below can only come from the changed type.
  RsrcSpec wrongType = Spec(kTestPanel);
  wrongType.type = 0x49434F4E;  // 'ICON'
  EXPECT_EQ(dialogs->CreateNewDialog(Spec(999), kModalDialogKind), nullptr);
  EXPECT_EQ(dialogs->CreateNewDialog(wrongType, kModalDialogKind), nullptr);
  EXPECT_EQ(dialogs->CreateNewDialog(Spec(kTestPanel), kWindowClassDialogKind), nullptr);  // no window class
  EXPECT_EQ(dialogs->CreateNewDialog(Spec(kTestPanel), kWindowClassDialogKind, kButtonWidgetClass), nullptr);
  // The same layout that was refused twice above now works, because it is given a real window
  // class.
  IDialog* dialog = dialogs->CreateNewDialog(Spec(kTestPanel), kWindowClassDialogKind, kTestWindowClass);
  ASSERT_NE(dialog, nullptr);
  InterfacePtr<IWindow> window(dialog, kWindowInterfaceID);
  EXPECT_EQ(window->GetFrameBBox().right, 259);
  EXPECT_EQ(window->GetFrameBBox().bottom, 40);
  // A dialog never opened is still the host's to close when the host stops.
}

TEST(Widgets, TheRasterPortPaintsFillsStrokesAndWidgetsAtItsScale) {
  WidgetHost host;
  ASSERT_TRUE(host->IsRunning()) << host->ErrorText();
  // 20 x 10 points at scale 2 make an image of 40 x 20 pixels. Drawing below uses points, and the
  // checks use pixels.
  auto port = RasterPort::Make(20, 10, 2.0);
  ASSERT_TRUE(port);
  IGraphicsPort* g = port->GetGraphicsPort();
  g->SetRGBColor(1, 0, 0);
  // Points 2 to 6 cover pixels 4 to 11, so (11,11) is the last one inside and (12,12) the first
  // outside.
  g->FillRect(NxRect(2, 2, 6, 6));
  // The blue and the line width are set between save and restore, so that the triangle filled
  // afterwards tests that the old colour comes back.
  g->GSave();
  g->SetRGBColor(0, 0, 1);
  g->SetLineWidth(2.0);
  // The line runs along y = 5 and is 2 wide, so it covers y from 4 to 6, which is pixel rows 8 to
  // 11. Its start at x = 10 is pixel 20, and the extra half width of 1 point reaches back to pixel
  // 18.
  g->MoveTo(10, 5);
  g->LineTo(18, 5);
  g->Stroke();
  g->GRestore();
  g->MoveTo(0, 9);
  g->LineTo(1, 9);
  g->LineTo(1, 10);
  g->Fill();  // red again after the restore
  struct Case {
    uint32 x, y, argb;
  };
  const Case cases[] = {
      {4, 4, 0xFFFF0000},  {11, 11, 0xFFFF0000}, {12, 12, 0xFFFFFFFF},  // the fill, in pixels at scale 2
      {3, 3, 0xFFFFFFFF},  {24, 11, 0xFF0000FF}, {24, 12, 0xFFFFFFFF},  // a 2-point line is 4 pixels high
      {24, 8, 0xFF0000FF}, {24, 7, 0xFFFFFFFF}, {18, 10, 0xFF0000FF}, {1, 19, 0xFFFF0000},   // bands pass the ends by half a width
  };
  for (const Case& c : cases)
    EXPECT_EQ(RasterPort::Pixel(port.get(), c.x, c.y), c.argb) << c.x << "," << c.y;
  // As a PNG: the same pixels.
  const std::string png = testing::TempDir() + "raster-port-" + std::to_string(getpid()) + ".png";
  // The process id in the file name keeps test processes running at the same time from overwriting
  // each other's image.
  ASSERT_TRUE(RasterPort::WritePng(port.get(), png));
  ArgbImage read;
  std::string error;
  ASSERT_TRUE(ReadImageFile(png, read, error)) << error;
  std::remove(png.c_str());
  ASSERT_EQ(read.width, 40u);
  ASSERT_EQ(read.height, 20u);
  for (const Case& c : cases) {
    // Four bytes a pixel in the order alpha, red, green, blue, with 40 pixels to a row: (4,4)
    // starts at byte (4 * 40 + 4) * 4 = 656.
    const uint8* p = &read.pixels[(c.y * 40 + c.x) * 4];
    EXPECT_EQ(uint32(p[0]) << 24 | uint32(p[1]) << 16 | uint32(p[2]) << 8 | p[3], c.argb) << c.x << "," << c.y;
  }

  // A widget tree draws each child at its frame: a row's white background
  // with its separator along the bottom.
  InterfacePtr<IControlView> panel(static_cast<IControlView*>(::CreateObject(kPanelWidgetClass, kControlViewInterfaceID)));
  panel->SetFrame(NxRect(0, 0, 20, 10));
  InterfacePtr<IControlView> row(static_cast<IControlView*>(::CreateObject(kTreeNodeWidgetClass, kControlViewInterfaceID)));
  // At scale 1 the row covers pixels 5 to 14 across and 2 to 5 down. The checks take its first and
  // last pixel and a neighbour on each side.
  row->SetFrame(NxRect(5, 2, 15, 6));
  InterfacePtr<IPanelControlData>(panel, kPanelControlDataInterfaceID)->AddWidget(row.get());
  auto second = RasterPort::Make(20, 10, 1.0);
  g = second->GetGraphicsPort();
  g->SetRGBColor(0, 0, 0);
  // The black ground differs from the row's white and from its separator, so every checked pixel
  // tells who painted it.
  g->FillRect(NxRect(0, 0, 20, 10));
  RasterPort::Draw(second.get(), panel.get());
  EXPECT_EQ(RasterPort::Pixel(second.get(), 4, 3), 0xFF000000u);
  EXPECT_EQ(RasterPort::Pixel(second.get(), 5, 2), 0xFFFFFFFFu);
  EXPECT_EQ(RasterPort::Pixel(second.get(), 14, 5), 0xFFD9D9D9u);
  EXPECT_EQ(RasterPort::Pixel(second.get(), 15, 5), 0xFF000000u);
  row->Hide();
  // Painted black again, or the row left from the first drawing would still be seen and hide the
  // result.
  g->FillRect(NxRect(0, 0, 20, 10));
  RasterPort::Draw(second.get(), panel.get());
  EXPECT_EQ(RasterPort::Pixel(second.get(), 5, 2), 0xFF000000u);  // hidden: not drawn
}

TEST(Widgets, MeasuringUsesTheFixedAdvancesAtTheFontSize) {
  WidgetHost host;
  ASSERT_TRUE(host->IsRunning()) << host->ErrorText();
  struct Case {
    NxString text;
    NxReal size;
    bool16 translate;
    NxReal width;
  };
  // Advances are in thousandths of the font size: "Ab" is 650 + 550 = 1200, so 12 at size 10 and
  // 24 at size 20.
  const Case cases[] = {
      {NxString(u"Ab"), 10.0, kFalse, 12.0},           // A 650 + b 550
      {NxString(u"Ab"), 20.0, kFalse, 24.0},           // in proportion to the size
      {NxString(u"\u00e9"), 10.0, kFalse, 6.0},         // outside the table: 600
      {NxString(u""), 10.0, kFalse, 0.0},
      {NxString("Measured Key"), 10.0, kTrue, 12.0},    // the translation "Ab" is measured
      {NxString("Measured Key"), 10.0, kFalse, 64.0},   // the key as written
  };
  for (const Case& c : cases) {
    InterfaceFontInfo font{NxString(u"Interface Sans"), c.size};
    EXPECT_DOUBLE_EQ(StringUtils::NxMeasureString(c.text, font, c.translate), c.width);
  }
  InterfacePtr<IInterfaceFonts> fonts(GetExecutionContextSession(), kInterfaceFontsInterfaceID);
  EXPECT_EQ(fonts->GetFont(kPopupLabelFontID).size, 11.0);
  // Changes one font only; the dialog font is read afterwards to show that it keeps its size.
  InterfaceFonts::SetFontSize(kPopupLabelFontID, 9.0);
  EXPECT_EQ(fonts->GetFont(kPopupLabelFontID).size, 9.0);
  EXPECT_EQ(fonts->GetFont(kDialogWindowFontID).size, 11.0);
}

TEST(Widgets, ColourUtilitiesConvertAndSpellColours) {
  WidgetHost host;
  ASSERT_TRUE(host->IsRunning()) << host->ErrorText();
  InterfacePtr<IColorUtils> utils(host->QueryUtils<IColorUtils>(kColorUtilsInterfaceID));
  ASSERT_TRUE(utils);
  const auto rgb = [](NxReal r, NxReal g, NxReal b) {
    ColorArray a;
    a.push_back(r);
    a.push_back(g);
    a.push_back(b);
    return a;
  };
  struct Case {
    ColorArray in;
    std::vector<NxReal> cmyk;
  };
  // Black is what the brightest part leaves over, and the others are scaled by the rest. For (0.5,
  // 0.25, 0) black is 0.5, magenta (1 - 0.25 - 0.5) / 0.5 = 0.5 and yellow 1. For pure black that
  // rest is 0, so the other three are expected to be plain 0.
  const Case cases[] = {
      {rgb(1, 0, 0), {0, 1, 1, 0}},
      {rgb(0, 0, 0), {0, 0, 0, 1}},
      {rgb(1, 1, 1), {0, 0, 0, 0}},
      {rgb(0.5, 0.25, 0), {0, 0.5, 1, 0.5}},
  };
  for (const Case& c : cases) {
    // Space 5 is RGB and 6 is CMYK, as the texts further down show, so three components go in and
    // four come out.
    const ColorArray out = utils->ConvertColor(c.in, 5, 6, nullptr);
    ASSERT_EQ(out.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(out[i], c.cmyk[i]);
  }
  EXPECT_EQ(utils->ConvertColor(rgb(1, 0, 0), 5, 5, nullptr).size(), 3u);  // nothing to convert
  // The numbers are written as given, without scaling, and with no trailing zeros: 255 stays 255
  // and 127.5 keeps its one decimal.
  EXPECT_EQ(utils->ColorToText(5, rgb(255, 127.5, 0), kFalse), NxString(u"R=255 G=127.5 B=0"));
  ColorArray cmyk = rgb(0, 50, 100);
  cmyk.push_back(12.345);
  // At most two decimals are written, so 12.345 becomes 12.35.
  EXPECT_EQ(utils->ColorToText(6, cmyk, kFalse), NxString(u"C=0 M=50 Y=100 K=12.35"));
  EXPECT_EQ(utils->ColorToText(6, cmyk, kTrue), NxString(u"C=0% M=50% Y=100% K=12.35%"));
}

TEST(Widgets, ALayoutWithAnUnknownClassOrIdNamesItsFileAndPlace) {
  WidgetHost host;
  ASSERT_TRUE(host->IsRunning()) << host->ErrorText();
  struct Case {
    const char* layout;
    const char* message;
  };
  // Each layout has a single mistake, and the message must name the file, the path to the faulty
  // key and the reason. The first case puts it in a child to test the path through children[0].
  const Case cases[] = {
      {R"({"class": "kPanelWidgetClass", "children": [{"class": "0x7E02FFFF"}]})",
       "bad.json: layouts.7.children[0].class: unknown widget class 0x7E02FFFF"},
      {R"({"class": "kSessionClass"})", "bad.json: layouts.7.class: unknown widget class 0x1000001 (the class has no IControlView)"},
      {R"({"class": "kButtonWidgetClass", "id": "kNoSuchWidgetID"})", "bad.json: layouts.7.id: not an id"},
      {R"({"class": "kButtonWidgetClass", "colour": 3})", "bad.json: layouts.7.colour: unknown key"},
      {R"({"id": 3})", "bad.json: layouts.7: a widget needs a \"class\""},
      {R"({"class": "kPanelWidgetClass", "window": "kButtonWidgetClass"})",
       "bad.json: layouts.7.window: unknown window class"},
  };
  for (const Case& c : cases) {
    ResourceFile file;
    // Wraps the case as layout 7 of a file named bad.json, which is where the start of each
    // expected message comes from.
    file.Merge("bad.json", std::string(R"({"layouts": {"7": )") + c.layout + "}}");
    ASSERT_TRUE(file.errors.empty()) << file.errors[0];
    const std::vector<std::string> errors = LayoutReader::Read(file, PluginID(0x7E09));
    ASSERT_EQ(errors.size(), 1u) << c.layout;
    // rfind from position 0 only matches at the start, so the message may go on after the expected
    // part.
    EXPECT_EQ(errors[0].rfind(c.message, 0), 0u) << errors[0];
    // A layout with an error must not reach the table, or a widget could later be built from it.
    EXPECT_EQ(WidgetLayouts::Find(PluginID(0x7E09), 7), nullptr);
  }
}

TEST(Widgets, APopupButtonOpensItsPanelAsTheOpenPopupUntilClosed) {
  WidgetHost host;
  ASSERT_TRUE(host->IsRunning()) << host->ErrorText();
  IDialog* dialog = DialogManager()->CreateNewDialog(Spec(kTestPanel), kWindowClassDialogKind, kTestWindowClass);
  dialog->Open();
  IControlView* button = PanelOf(dialog)->FindWidget(WidgetID(110));
  InterfacePtr<IPopupButton> popup(button, kPopupButtonInterfaceID);
  // Checked before the click, so that the window found afterwards is known to come from this
  // button.
  EXPECT_EQ(kw_utils::GetOpenPopupWindow(), nullptr);
  WidgetActions::Click(button);
  ASSERT_TRUE(popup->IsPopupOpen());
  InterfacePtr<IControlView> panel(popup->QueryPopupPanel());
  InterfacePtr<IWindow> window(panel, kWindowInterfaceID);
  EXPECT_EQ(kw_utils::GetOpenPopupWindow(), window.get());
  InterfacePtr<IControlView> owner(window->QueryOwnerWidget());
  EXPECT_EQ(owner.get(), button);
  // Its tree was built as it opened, and its widgets are found first.
  IControlView* tree = WidgetActions::FindOpenWidget(WidgetID(220));
  ASSERT_NE(tree, nullptr);
  InterfacePtr<IPanelControlData> rows(tree, kPanelControlDataInterfaceID);
  EXPECT_EQ(rows->Length(), 5);
  // A row reaches the popup panel and, through the window, its button.
  InterfacePtr<IWidgetParent> parent(rows->GetWidget(0), kWidgetParentInterfaceID);
  // The row's parent link climbs to the popup's panel; QueryParentFor returns a counted reference,
  // which the pointer takes over.
  InterfacePtr<IPopupPanel> popupPanel(static_cast<IPopupPanel*>(parent->QueryParentFor(kPopupPanelInterfaceID)));
  ASSERT_TRUE(popupPanel);
  InterfacePtr<IControlView> back(popupPanel->QueryPopupButton());
  EXPECT_EQ(back.get(), button);

  popup->ClosePopup(0, 0);
  EXPECT_FALSE(popup->IsPopupOpen());
  EXPECT_EQ(kw_utils::GetOpenPopupWindow(), nullptr);
  // The popup's widgets can no longer be found by id once it is closed, so tree and the pointers
  // into it must not be used from here on.
  EXPECT_EQ(WidgetActions::FindOpenWidget(WidgetID(220)), nullptr);
  WidgetActions::Click(button);  // opens again; the host closes it when it stops
  EXPECT_TRUE(popup->IsPopupOpen());
}

// A document with one frame on its spread, and swatches made in it.
struct FramedDocument {
  explicit FramedDocument(TestHost& host) {
    std::vector<std::string> errors;
    // The errors are not reported here. A document that fails to open leaves db null, so each test
    // must check db before it uses anything else.
    document = host.OpenDocumentFromJson(
        R"({"spreads": [{"pages": [[0, 0, 300, 400]], "items": [{"type": "frame", "bounds": [10, 10, 100, 100]}]}]})",
        errors);
    db = document ? GetDataBase(document.get()) : nullptr;
    // Takes the last item in paint order on the first spread. The spread holds one frame, so that
    // is the frame.
    if (db) frame = PageModel::PaintOrder(db, PageModel::Spreads(db)[0]).back();
  }
  UIDRef Swatch(NxReal r, NxReal g, NxReal b) const {
    InterfacePtr<ISwatchUtils> swatches(static_cast<ISwatchUtils*>(UtilsBoss::QueryUtils(kSwatchUtilsInterfaceID)));
    InterfacePtr<IWorkspace> workspace(
        static_cast<IWorkspace*>(db->Instantiate(document->GetDocWorkSpace().GetUID(), kWorkspaceInterfaceID)));
    // Returns the new swatch with its database, in the form the drag source puts into the drag. A
    // failed creation shows as an invalid UID, which the drag test checks.
    return UIDRef(db, swatches->CreateRGBSwatch(workspace.get(), NxString(), r, g, b, kInvalidUID));
  }
  // Looks the frame up on each call, so a test reads the attributes as they are after the drop.
  // The frame must exist.
  const GraphicAttributes& Frame() const { return PageModel::Find(db, frame)->attributes; }

  InterfacePtr<IDocument> document;
  IDataBase* db = nullptr;
  UID frame = kInvalidUID;
};

TEST(Widgets, ADragOfASwatchOntoAFrameFillsTheFrame) {
  WidgetHost host;
  ASSERT_TRUE(host->IsRunning()) << host->ErrorText();
  FramedDocument page(*host);
  ASSERT_TRUE(page.db);
  const UIDRef swatch = page.Swatch(1.0, 0.5, 0.0);
  ASSERT_NE(swatch.GetUID(), kInvalidUID);

  IDialog* dialog = DialogManager()->CreateNewDialog(Spec(kTestPanel), kWindowClassDialogKind, kTestWindowClass);
  dialog->Open();
  IControlView* source = PanelOf(dialog)->FindWidget(WidgetID(120));
  // Nothing to carry (no swatch), a plain click, a drop elsewhere: no change.
  EXPECT_FALSE(WidgetActions::DragTo(source, UIDRef(page.db, page.frame)));
  // From here the source has something to carry, so the next two refusals come from the missing
  // drag and the missing target.
  gSwatch = swatch;
  EXPECT_FALSE(WidgetActions::Click(source));
  EXPECT_FALSE(WidgetActions::DragTo(source, kInvalidUIDRef));
  // Checked before the real drop, to show that none of the three attempts above changed the frame.
  EXPECT_FALSE(page.Frame().hasFill);

  EXPECT_TRUE(WidgetActions::DragTo(source, UIDRef(page.db, page.frame)));
  EXPECT_TRUE(page.Frame().hasFill);
  // The swatch (1, 0.5, 0) as a fully opaque colour: 1 becomes FF, 0.5 becomes 80 and 0 stays 00.
  EXPECT_EQ(page.Frame().fillArgb, 0xFFFF8000u);
}

// Runs clicks and a drag by widget id through a scenario, with the widgets spread over two open
// dialogs.
TEST(Widgets, ScenariosClickHoverAndDragWidgetsOfTheOpenDialogs) {
  WidgetHost host;
  ASSERT_TRUE(host->IsRunning()) << host->ErrorText();
  FramedDocument page(*host);
  ASSERT_TRUE(page.db);
  // Blue, unlike the orange in the test before, and set before the scenario runs because the
  // source reads it when the drag starts.
  gSwatch = page.Swatch(0.0, 0.0, 1.0);
  IDialog* options = DialogManager()->CreateNewDialog(Spec(kTestDialog), kModalDialogKind);
  options->Open();
  IDialog* panel = DialogManager()->CreateNewDialog(Spec(kTestPanel), kWindowClassDialogKind, kTestWindowClass);
  panel->Open();

  ScenarioRunner runner;
  // Widget 201 is in the first dialog and 120 in the second. The drop at (50, 50) lies inside the
  // frame's bounds of 10 to 100, and 0x3E7 is 999, which no widget has.
  const ScenarioReport report = runner.Run(R"({"steps": [
      {"clickWidget": 201}, {"dragWidget": 120, "to": [50, 50]}, {"clickWidget": "0x3E7"}]})");
  // Exactly one error, from the last step; the click and the drag before it must have worked.
  ASSERT_EQ(report.errors.size(), 1u) << report.Text();
  EXPECT_NE(report.errors[0].find("clickWidget 0x3E7"), std::string::npos) << report.errors[0];
  EXPECT_EQ(gSeen.checkBoxChanges, (std::vector<ClassID>{kTriStateUncheckedMessage}));  // it opened checked
  EXPECT_EQ(page.Frame().fillArgb, 0xFF0000FFu);
}

}  // namespace
