/*
 * Resolves the front layout view, the spread at a pasteboard point, a spread's bounds and the
 * selection for a hit target. The spread queries take a database from the view's state or the
 * given reference and read geometry from PageModel. There, unusable input gives an invalid
 * reference or a zero rectangle rather than an error code.
 */
#include "host/app/page/PageUtils.h"

#include <cmath>

#include "host/app/page/ISelectionHitTarget.h"
#include "host/app/page/LayoutView.h"
#include "host/app/page/LayoutViewState.h"
#include "host/app/page/PageModel.h"
#include "host/sdk/HostClassIDs.h"
#include "host/sdk/ObjectModel.h"
#include "host/sdk/page/IHitTarget.h"

// forget() passes the reference on to the caller, who must release it.
IControlView* LayoutUIUtils::QueryFrontView() const { return LayoutView::QueryFrontView().forget(); }

NxPoint LayoutUIUtils::WindowToPasteboard(IControlView* view, const NxPoint& windowPoint) const {
  return view ? view->WindowToPasteboard(windowPoint) : windowPoint;
}

IDisplaySetting* LayoutUIUtils::QueryFrontViewDisplaySetting(const IDisplayPrefs* prefs) const {
  InterfacePtr<IControlView> front = LayoutView::QueryFrontView();
  if (!front || !prefs) return nullptr;
  return prefs->QuerySetting(LayoutView::GetDisplayQuality(front.get()));
}

UIDRef SpreadUtils::GetSpreadAtPoint(IControlView* view, const NxPoint& point) const {
  const LayoutViewState* state = LayoutViewStateOf(view);
  if (!state || !state->db || !std::isfinite(point.x) || !std::isfinite(point.y)) return kInvalidUIDRef;
  // Where bounds overlap, the first spread in PageModel's order wins.
  for (UID spread : PageModel::Spreads(state->db))
    if (PageModel::PasteboardBounds(state->db, spread).Contains(point)) return UIDRef(state->db, spread);
  return kInvalidUIDRef;
}

NxRect SpreadBoundsUtils::GetPasteboardBounds(const UIDRef& spread) const {
  const PageObject* object = PageModel::Find(spread.GetDataBase(), spread.GetUID());
  if (!object || object->kind != PageObjectKind::kSpread) return kZeroRect;
  return PageModel::PasteboardBounds(spread.GetDataBase(), spread.GetUID());
}

INxUnknown* SelectionUtils::QuerySelectionOf(INxUnknown* hitTarget) const {
  InterfacePtr<IHitTarget> target(hitTarget, kHitTargetInterfaceID);
  if (!target || !target->GetItem().IsValid()) return nullptr;
  InterfacePtr<ISelectionHitTarget> selection(
      static_cast<ISelectionHitTarget*>(::CreateObject(kAbstractSelectionSuiteClass, kSelectionHitTargetInterfaceID)));
  if (!selection) return nullptr;
  // Must precede the return: ConcreteSuiteList reads this target when first asked for suites and
  // hands out an empty list without it.
  selection->SetHitTarget(hitTarget);
  return selection->QueryInterface(kNxUnknownInterfaceID);
}
