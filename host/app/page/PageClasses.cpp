/*
 * Tells the object model which page, view and selection classes exist and which code stands behind
 * their interfaces. DefinePageClasses first registers implementations under their IDs, then
 * defines the classes as lists of interface and implementation pairs, and last adds interfaces to
 * classes it does not define itself, such as the session and the application. The two halves meet
 * only through the implementation IDs, so a new page implementation needs its RegisterPage line as
 * well as an entry in a class. Objects made with CreateObject, such as the layout view and its
 * window, are put together from these lists.
 */
#include "host/app/page/PageClasses.h"

#include "host/app/core/PersistObject.h"
#include "host/app/page/DisplayObjects.h"
#include "host/app/page/HitTargetObjects.h"
#include "host/app/page/ItemPaint.h"
#include "host/app/page/LayoutHitTest.h"
#include "host/app/page/LayoutViewInterfaces.h"
#include "host/app/page/LayoutViewList.h"
#include "host/app/page/NonMarkingViewPort.h"
#include "host/app/page/PageObjectInterfaces.h"
#include "host/app/page/PageUtils.h"
#include "host/app/page/SelectionObjects.h"
#include "host/app/page/SetCurrentSpreadCmd.h"
#include "host/app/page/TableFrame.h"
#include "host/app/page/TextFrame.h"
#include "host/app/page/TextModel.h"
#include "host/sdk/runtime/ClassTable.h"
#include "host/sdk/HostClassIDs.h"
#include "host/sdk/HostImplementationIDs.h"
#include "host/sdk/ImplementationFunctions.h"
#include "host/sdk/runtime/ImplementationTable.h"

namespace {

// Records how objects of T are made, destroyed and measured. The templates are instantiated here,
// which needs the full definition of T and explains the many headers above.
template <class T>
void RegisterPage(const ImplementationID& id) {
  ImplementationTable::Register({kHostPluginID, id, &CreateImplementation<T>, &DestroyImplementation<T>,
                                 &SizeOfImplementation<T>, nullptr, nullptr, nullptr});
}

// Entries that several classes share, so that each of these interfaces is backed by the same
// implementation in all of them.
const InterfaceEntry kData{kPageItemDataInterfaceID, kPageObjectDataImpl};
const InterfaceEntry kGeometry{kGeometryInterfaceID, kGeometryImpl};
const InterfaceEntry kHierarchy{kItemHierarchyInterfaceID, kItemHierarchyImpl};
const InterfaceEntry kHit{kHitItemInterfaceID, kHitItemImpl};
const InterfaceEntry kGraphic{kGraphicItemInterfaceID, kGraphicItemImpl};
const InterfaceEntry kPaint{kItemPaintInterfaceID, kItemPaintImpl};
const InterfaceEntry kPersist{kPersistInterfaceID, kPersistObjectImpl};
const InterfaceEntry kSelectionTarget{kSelectionHitTargetInterfaceID, kSelectionHitTargetImpl};

void DefinePage(const ClassID& id, const char* name, std::vector<InterfaceEntry> interfaces) {
  ClassTable::Define({id, name, kInvalidClass, std::move(interfaces)});
}

}  // namespace

void DefinePageClasses() {
  RegisterPage<PageObjectData>(kPageObjectDataImpl);
  RegisterPage<Geometry>(kGeometryImpl);
  RegisterPage<ItemHierarchy>(kItemHierarchyImpl);
  RegisterPage<HitItem>(kHitItemImpl);
  RegisterPage<GraphicItem>(kGraphicItemImpl);
  RegisterPage<Spread>(kSpreadImpl);
  RegisterPage<TextFrame>(kTextFrameImpl);
  RegisterPage<TextContainer>(kTextContainerImpl);
  RegisterPage<HitFrameRef>(kHitFrameRefImpl);
  RegisterPage<ItemContent>(kItemContentImpl);
  RegisterPage<ItemPaint>(kItemPaintImpl);
  RegisterPage<ImageItem>(kImageItemImpl);
  RegisterPage<ImageData>(kImageDataImpl);
  RegisterPage<TextModel>(kTextModelImpl);
  RegisterPage<TableFrame>(kTableFrameImpl);
  RegisterPage<LayoutViewState>(kLayoutViewStateImpl);
  RegisterPage<ControlView>(kControlViewImpl);
  RegisterPage<LayoutHitTest>(kLayoutHitTestImpl);
  RegisterPage<LayoutViewData>(kLayoutViewDataImpl);
  RegisterPage<ViewScale>(kViewScaleImpl);
  RegisterPage<WidgetParent>(kWidgetParentImpl);
  RegisterPage<IntegerData>(kIntegerDataImpl);
  RegisterPage<LayoutViewList>(kLayoutViewListImpl);
  RegisterPage<LayoutUIUtils>(kLayoutUIUtilsImpl);
  RegisterPage<SpreadUtils>(kSpreadUtilsImpl);
  RegisterPage<SpreadBoundsUtils>(kSpreadBoundsUtilsImpl);
  RegisterPage<SetCurrentSpreadCmd>(kSetCurrentSpreadCmdImpl);
  RegisterPage<SetCurrentSpreadCmdData>(kSetCurrentSpreadCmdDataImpl);
  RegisterPage<HitTarget>(kHitTargetImpl);
  RegisterPage<HitTargetItem>(kHitTargetItemImpl);
  RegisterPage<TableCellTarget>(kTableCellTargetImpl);
  RegisterPage<SelectionUtils>(kSelectionUtilsImpl);
  RegisterPage<ConcreteSuiteList>(kConcreteSuiteListImpl);
  RegisterPage<SelectionHitTarget>(kSelectionHitTargetImpl);
  // The general view port and graphics port IDs are bound here to the ports that paint nothing.
  RegisterPage<NonMarkingViewPort>(kViewPortImpl);
  RegisterPage<NonMarkingGraphicsPort>(kGraphicsPortImpl);
  RegisterPage<ViewPortSource>(kViewPortSourceImpl);
  RegisterPage<ScreenResolution>(kScreenResolutionImpl);
  RegisterPage<DisplayPrefs>(kDisplayPrefsImpl);
  RegisterPage<DisplaySetting>(kDisplaySettingImpl);

  // There is no hit interface: LayoutHitTest leaves spreads out of its entries and never answers
  // with one.
  DefinePage(kSpreadClass, "kSpreadClass", {kData, kGeometry, kHierarchy, {kSpreadInterfaceID, kSpreadImpl}, kPersist});
  DefinePage(kGraphicFrameClass, "kGraphicFrameClass",
             {kData, kGeometry, kHierarchy, kHit, kGraphic, {kItemContentInterfaceID, kItemContentImpl}, kPaint, kPersist});
  DefinePage(kImageItemClass, "kImageItemClass",
             {kData, kGeometry, kHierarchy, kHit, kGraphic, {kImageItemInterfaceID, kImageItemImpl},
              {kImageDataInterfaceID, kImageDataImpl}, kPaint, kPersist});
  DefinePage(kTextFrameClass, "kTextFrameClass",
             {kData, kGeometry, kHierarchy, kHit, kGraphic, {kTextFrameInterfaceID, kTextFrameImpl},
              {kTextContainerInterfaceID, kTextContainerImpl}, {kHitFrameRefInterfaceID, kHitFrameRefImpl}, kPaint,
              kPersist});
  // A text model has no geometry, hit or paint interface; the hit test only passes through it to
  // its children.
  DefinePage(kTextModelClass, "kTextModelClass",
             {kData, kHierarchy, {kTextModelInterfaceID, kTextModelImpl}, kPersist});
  DefinePage(kTableFrameClass, "kTableFrameClass",
             {kData, kGeometry, kHierarchy, kHit, {kTableFrameInterfaceID, kTableFrameImpl}, kPaint, kPersist});
  DefinePage(kInlineClass, "kInlineClass", {kData, kGeometry, kHierarchy, kHit, kGraphic, kPaint, kPersist});
  // A group can be hit but not painted: LayoutHitTest answers with it on behalf of the items
  // inside, and keeps no entry for the group itself.
  DefinePage(kGroupClass, "kGroupClass", {kData, kGeometry, kHierarchy, kHit, kPersist});

  // The state has to be on this class beside the interfaces that read it: they find it with a
  // query on their own object and rely on it being there. The subject is where
  // LayoutView::SetScale announces a new scale.
  DefinePage(kLayoutViewClass, "kLayoutViewClass",
             {{kLayoutViewStateInterfaceID, kLayoutViewStateImpl},
              {kControlViewInterfaceID, kControlViewImpl},
              {kLayoutHitTestInterfaceID, kLayoutHitTestImpl},
              {kLayoutViewDataInterfaceID, kLayoutViewDataImpl},
              {kViewScaleInterfaceID, kViewScaleImpl},
              {kWidgetParentInterfaceID, kWidgetParentImpl},
              {kSubjectInterfaceID, kSubjectImpl}});
  // LayoutView::SetWindowFlag casts what it finds here to IntegerData, so another implementation
  // under this interface would break it.
  DefinePage(kLayoutWindowClass, "kLayoutWindowClass", {{kViewFlagInterfaceID, kIntegerDataImpl}});
  // Both interfaces must stay on one class, since GetGraphicsPort looks for the port on its own
  // object.
  DefinePage(kNonMarkingViewPortClass, "kNonMarkingViewPortClass",
             {{kViewPortInterfaceID, kViewPortImpl}, {kGraphicsPortInterfaceID, kGraphicsPortImpl}});
  DefinePage(kDisplaySettingClass, "kDisplaySettingClass", {{kDisplaySettingInterfaceID, kDisplaySettingImpl}});
  // The command and its data share one object, so whoever holds the command can query it for the
  // data.
  DefinePage(kSetCurrentSpreadCmdClass, "kSetCurrentSpreadCmdClass",
             {{kCommandInterfaceID, kSetCurrentSpreadCmdImpl},
              {kSetCurrentSpreadCmdDataInterfaceID, kSetCurrentSpreadCmdDataImpl}});

  // Selections: the abstract one the modules add their suites to, and the
  // concrete ones of each hit class, where concrete suites go.
  DefinePage(kAbstractSelectionSuiteClass, "kAbstractSelectionSuiteClass",
             {kSelectionTarget, {kConcreteSuiteListInterfaceID, kConcreteSuiteListImpl}});
  // These three carry only the selection target; unlike the abstract class they have no concrete
  // suite list.
  DefinePage(kTextTargetClass, "kTextTargetClass", {kSelectionTarget});
  DefinePage(kLayoutTargetClass, "kLayoutTargetClass", {kSelectionTarget});
  DefinePage(kTableTargetClass, "kTableTargetClass", {kSelectionTarget});

  // The document gets the same page data interface as the spreads and items.
  ClassTable::AddIn(kDocumentClass, kData);
  ClassTable::AddIn(kSessionClass, {kViewPortSourceInterfaceID, kViewPortSourceImpl});
  // GetLayoutViewList finds the list through this entry and casts it to LayoutViewList, so
  // interface and implementation must stay paired.
  ClassTable::AddIn(kApplicationClass, {kLayoutViewListInterfaceID, kLayoutViewListImpl});
  ClassTable::AddIn(kApplicationClass, {kScreenResolutionInterfaceID, kScreenResolutionImpl});
  ClassTable::AddIn(kWorkspaceClass, {kDisplayPrefsInterfaceID, kDisplayPrefsImpl});
  ClassTable::AddIn(kUtilsClass, {kLayoutUIUtilsInterfaceID, kLayoutUIUtilsImpl});
  ClassTable::AddIn(kUtilsClass, {kSpreadUtilsInterfaceID, kSpreadUtilsImpl});
  ClassTable::AddIn(kUtilsClass, {kSpreadBoundsUtilsInterfaceID, kSpreadBoundsUtilsImpl});
  ClassTable::AddIn(kUtilsClass, {kSelectionUtilsInterfaceID, kSelectionUtilsImpl});
  // The three interfaces of a hit target lie on one object, so a query leads from one to another.
  ClassTable::AddIn(kHitTargetClass, {kHitTargetInterfaceID, kHitTargetImpl});
  ClassTable::AddIn(kHitTargetClass, {kHitTargetItemInterfaceID, kHitTargetItemImpl});
  ClassTable::AddIn(kHitTargetClass, {kTableCellTargetInterfaceID, kTableCellTargetImpl});
}
