/*
 * Wires the widget system into the host. DefineClasses registers the implementations and builds
 * the boss classes from them, by giving each class a list of interface and implementation pairs.
 * Start then installs the hooks through which dialogs and view resources are made from layouts,
 * and Stop removes them and puts settings held in statics back to their defaults. The screen list
 * and the frame window are kept here as globals for the whole process.
 */
#include "host/app/ui/WidgetArea.h"

#include "host/app/attributes/AttributeHostIDs.h"
#include "host/app/core/DialogMgr.h"
#include "host/app/ui/Dialogs.h"
#include "host/app/ui/DragDrop.h"
#include "host/app/ui/DrawingServices.h"
#include "host/app/ui/Popups.h"
#include "host/app/ui/RasterPort.h"
#include "host/app/ui/TreeView.h"
#include "host/app/ui/WidgetLayout.h"
#include "host/app/ui/WidgetObjects.h"
#include "host/sdk/HostClassIDs.h"
#include "host/sdk/HostImplementationIDs.h"
#include "host/sdk/ImplementationFunctions.h"
#include "host/sdk/runtime/ClassTable.h"
#include "host/sdk/runtime/ImplementationTable.h"
#include "host/sdk/runtime/WidgetHooks.h"
#include "win32/User32.h"

namespace {

// Ties an implementation ID to type T through its create, destroy and size functions. A new widget
// implementation needs a line here as well as an entry in a class below.
template <class T>
void RegisterWidget(const ImplementationID& id) {
  ImplementationTable::Register({kHostPluginID, id, &CreateImplementation<T>, &DestroyImplementation<T>,
                                 &SizeOfImplementation<T>, nullptr, nullptr, nullptr});
}

void DefineWidget(const ClassID& id, const char* name, const ClassID& parent, std::vector<InterfaceEntry> entries) {
  ClassTable::Define({id, name, parent, std::move(entries)});
}

// One full HD screen, in force at the start and again after Stop.
const std::vector<tagRECT> kDefaultScreens{{0, 0, 1920, 1080}};
std::vector<tagRECT> gScreens = kDefaultScreens;
HWND gFrame = nullptr;

}  // namespace

// Right and bottom edges are exclusive, so neighbouring screens do not overlap: with a second
// screen starting at 1920, x = 1920 belongs to that one and 1919 to the first. A point outside all
// screens gets the first screen, and an empty list gives an empty rectangle.
tagRECT ScreenBounds::GetScreenContaining(int32 x, int32 y) const {
  for (const tagRECT& s : gScreens)
    if (x >= s.left && x < s.right && y >= s.top && y < s.bottom) return s;
  return gScreens.empty() ? tagRECT{0, 0, 0, 0} : gScreens.front();
}

void ScreenBounds::SetScreens(std::vector<tagRECT> screens) { gScreens = std::move(screens); }

// Works in three passes: implementations, then the classes that refer to them by ID, then
// additions to the session, application and utils classes. An ID used in the later passes must
// match one registered in the first or elsewhere in the host.
void WidgetArea::DefineClasses() {
  RegisterWidget<ControlViewWidget>(kControlViewWidgetImpl);
  RegisterWidget<PanelViewWidget>(kPanelViewImpl);
  RegisterWidget<TreeNodeViewWidget>(kTreeNodeViewImpl);
  RegisterWidget<PanelControlData>(kPanelControlDataImpl);
  RegisterWidget<WidgetParentWidget>(kWidgetParentWidgetImpl);
  RegisterWidget<ColorData>(kColorDataImpl);
  RegisterWidget<IntData>(kIntDataImpl);
  RegisterWidget<RealData>(kRealDataImpl);
  RegisterWidget<WidgetIDData>(kWidgetIDDataImpl);
  RegisterWidget<TextControlData>(kTextControlDataImpl);
  RegisterWidget<WidgetFont>(kWidgetFontImpl);
  RegisterWidget<TriStateControlData>(kTriStateControlDataImpl);
  RegisterWidget<DropDownListController>(kDropDownListControllerImpl);
  RegisterWidget<TreeNodeIDData>(kTreeNodeIDDataImpl);
  RegisterWidget<TreeViewNodeUpdate>(kTreeViewImpl);
  RegisterWidget<TreeViewSelection>(kTreeViewSelectionImpl);
  RegisterWidget<PopupButton>(kPopupButtonImpl);
  RegisterWidget<PopupPanel>(kPopupPanelImpl);
  RegisterWidget<PopupFocus>(kPopupFocusImpl);
  RegisterWidget<Dialog>(kDialogImpl);
  RegisterWidget<HostDialogController>(kDialogControllerImpl);
  RegisterWidget<HostDialogObserver>(kDialogObserverImpl);
  RegisterWidget<DialogWindow>(kWindowImpl);
  RegisterWidget<EndDialogCmd>(kEndDialogCmdImpl);
  RegisterWidget<EndDialogCmdData>(kEndDialogCmdDataImpl);
  RegisterWidget<ScreenBounds>(kScreenBoundsImpl);
  RegisterWidget<DragDropController>(kDragDropControllerImpl);
  RegisterWidget<UIColors>(kUIColorsImpl);
  RegisterWidget<InterfaceFonts>(kInterfaceFontsImpl);
  RegisterWidget<WidgetDrawingUtils>(kWidgetDrawingUtilsImpl);
  RegisterWidget<ColorUtils>(kColorUtilsImpl);
  RegisterWidget<DrawingBracket>(kDrawingBracketImpl);
  RegisterWidget<ViewPortColor>(kViewPortColorImpl);
  RegisterWidget<ColorSettings>(kColorSettingsImpl);
  RegisterWidget<ColorSettingsUtils>(kColorSettingsUtilsImpl);
  RegisterWidget<RasterViewPort>(kRasterViewPortImpl);
  RegisterWidget<RasterGraphicsPort>(kRasterGraphicsPortImpl);

  // These four entries recur in the classes below; the two view entries answer the same interface,
  // so a class takes one or the other.
  const InterfaceEntry view{kControlViewInterfaceID, kControlViewWidgetImpl};
  const InterfaceEntry panelView{kControlViewInterfaceID, kPanelViewImpl};
  const InterfaceEntry panel{kPanelControlDataInterfaceID, kPanelControlDataImpl};
  const InterfaceEntry text{kTextControlDataInterfaceID, kTextControlDataImpl};
  // The base of the widget classes below. What it lists reaches all of them, which is why a plain
  // button can announce a press without naming ISubject itself.
  DefineWidget(kWidgetBossClass, "kWidgetBossClass", kInvalidClass,
               {{kSubjectInterfaceID, kSubjectImpl},
                {kWidgetParentInterfaceID, kWidgetParentWidgetImpl},
                {kDrawingBracketInterfaceID, kDrawingBracketImpl}});
  DefineWidget(kPanelWidgetClass, "kPanelWidgetClass", kWidgetBossClass, {panelView, panel});
  DefineWidget(kButtonWidgetClass, "kButtonWidgetClass", kWidgetBossClass, {view, text});
  DefineWidget(kCheckBoxWidgetClass, "kCheckBoxWidgetClass", kWidgetBossClass,
               {view, text, {kTriStateControlDataInterfaceID, kTriStateControlDataImpl}});
  // The controller is what makes a click step to the next item; WidgetActions decides by
  // interface, not by class.
  DefineWidget(kDropDownListWidgetClass, "kDropDownListWidgetClass", kWidgetBossClass,
               {view, {kDropDownListControllerInterfaceID, kDropDownListControllerImpl}});
  DefineWidget(kTextLabelWidgetClass, "kTextLabelWidgetClass", kWidgetBossClass,
               {view, text, {kWidgetFontInterfaceID, kWidgetFontImpl}});
  // Neither the hierarchy adapter nor the widget manager is listed. RebuildTree makes no rows
  // without both, so a class built on this one has to supply them.
  DefineWidget(kTreeViewWidgetClass, "kTreeViewWidgetClass", kWidgetBossClass,
               {panelView, panel, {kTreeViewNodeUpdateInterfaceID, kTreeViewImpl},
                {kTreeViewSelectionInterfaceID, kTreeViewSelectionImpl}});
  // The node ID interface marks a widget as a row: a click on it selects the node in the enclosing
  // tree.
  DefineWidget(kTreeNodeWidgetClass, "kTreeNodeWidgetClass", kWidgetBossClass,
               {{kControlViewInterfaceID, kTreeNodeViewImpl}, panel,
                {kTreeNodeIDDataInterfaceID, kTreeNodeIDDataImpl}});
  DefineWidget(kPopupButtonWidgetClass, "kPopupButtonWidgetClass", kWidgetBossClass,
               {view, {kPopupButtonInterfaceID, kPopupButtonImpl}});
  // The window sits on the same boss as the panel. OpenPopup gives up when the built root has no
  // window, and PopupPanel finds its button through it.
  DefineWidget(kPopupPanelWidgetClass, "kPopupPanelWidgetClass", kWidgetBossClass,
               {panelView, panel, {kPopupPanelInterfaceID, kPopupPanelImpl}, {kWindowInterfaceID, kWindowImpl}});
  DefineWidget(kDialogBossClass, "kDialogBossClass", kInvalidClass,
               {{kDialogInterfaceID, kDialogImpl}, {kSubjectInterfaceID, kSubjectImpl}});
  // Adds a window to the plain dialog boss and takes the dialog and subject from its parent.
  DefineWidget(kDialogWindowClass, "kDialogWindowClass", kDialogBossClass, {{kWindowInterfaceID, kWindowImpl}});
  // A pure data carrier: each interface holds one value of the drag, and two of them reuse the
  // general integer and real implementations under IDs of their own.
  DefineWidget(kDragDataItemClass, "kDragDataItemClass", kInvalidClass,
               {{kColorDragSwatchRefInterfaceID, kUIDRefDataImpl},
                {kColorDragIntDataInterfaceID, kIntDataImpl},
                {kColorDragRealDataInterfaceID, kRealDataImpl},
                {kBoolDataInterfaceID, kBoolDataImpl}});
  DefineWidget(kEndDialogCmdClass, "kEndDialogCmdClass", kInvalidClass,
               {{kCommandInterfaceID, kEndDialogCmdImpl}, {kEndDialogCmdDataInterfaceID, kEndDialogCmdDataImpl}});
  // View port and graphics port share one boss, because RasterViewPort looks the graphics port up
  // on itself and hands it out without a reference of its own.
  DefineWidget(kRasterViewPortClass, "kRasterViewPortClass", kInvalidClass,
               {{kViewPortInterfaceID, kRasterViewPortImpl},
                {kGraphicsPortInterfaceID, kRasterGraphicsPortImpl},
                {kViewPortColorInterfaceID, kViewPortColorImpl},
                {kColorSettingsInterfaceID, kColorSettingsImpl}});

  // AddIn extends a class instead of defining it. DragTo depends on the drag and drop controller
  // being on the session, where it asks for it.
  ClassTable::AddIn(kSessionClass, {kUIColorsInterfaceID, kUIColorsImpl});
  ClassTable::AddIn(kSessionClass, {kInterfaceFontsInterfaceID, kInterfaceFontsImpl});
  ClassTable::AddIn(kSessionClass, {kDragDropControllerInterfaceID, kDragDropControllerImpl});
  ClassTable::AddIn(kApplicationClass, {kScreenBoundsInterfaceID, kScreenBoundsImpl});
  ClassTable::AddIn(kApplicationClass, {kPopupFocusInterfaceID, kPopupFocusImpl});
  ClassTable::AddIn(kUtilsClass, {kWidgetDrawingUtilsInterfaceID, kWidgetDrawingUtilsImpl});
  ClassTable::AddIn(kUtilsClass, {kColorUtilsInterfaceID, kColorUtilsImpl});
  ClassTable::AddIn(kUtilsClass, {kColorSettingsUtilsInterfaceID, kColorSettingsUtilsImpl});
}

// Expects DefineClasses to have run before any layout is built, since the hooks set here create
// widgets of those classes.
void WidgetArea::Start(IDialogMgr* dialogs) {
  // Has no size and no visible style; it serves as a window handle for code that asks for the
  // host's frame.
  gFrame = CreateWindowExW(0, u"static", u"", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
  WidgetHooks::SetFrameWindow(gFrame);
  // The cast requires the manager to be the host's own DialogMgr; with null, no dialog maker is
  // set.
  if (dialogs) static_cast<DialogMgr*>(dialogs)->SetMaker(&DialogRegistry::Make);
  WidgetHooks::SetLayoutMaker([](IDataBase* db, const RsrcSpec& spec, const NxIID& iid) -> INxUnknown* {
    // Other resource types and unknown layouts leave layout null, and the caller then gets null.
    const WidgetLayout* layout = spec.type == kViewRsrcType ? WidgetLayouts::Find(spec.plugin, spec.id) : nullptr;
    InterfacePtr<IControlView> root(layout ? WidgetLayouts::Build(*layout, db, spec.plugin) : nullptr);
    // The local pointer drops its reference on return, so the one taken by QueryInterface is what
    // keeps the new widget tree alive for the caller.
    return root ? root->QueryInterface(iid) : nullptr;
  });
}

// Undoes Start and resets what a session may have changed, so that a later Start begins from the
// defaults.
void WidgetArea::Stop() {
  // Comes first, while the layouts, hooks and frame window that closing dialogs might use are
  // still there.
  DialogRegistry::CloseAll();
  WidgetHooks::SetLayoutMaker(nullptr);
  WidgetHooks::SetUserDragging(false);
  WidgetLayouts::Clear();
  TriStateControlData::SetAnnounceCodeChanges(false);
  InterfaceFonts::ResetFontSizes();
  WidgetDrawingUtils::SetInterfaceScaleFactor(1.0);
  BracketRecords::Clear();
  gScreens = kDefaultScreens;
  // The hook lets go of the handle before the window is destroyed, so nobody can fetch a dead one.
  WidgetHooks::SetFrameWindow(nullptr);
  if (gFrame) DestroyWindow(gFrame);
  // Makes a second Stop skip DestroyWindow.
  gFrame = nullptr;
}
