/*
 * Opens, closes and adjusts layout views on the host's side. Open creates the view and its window,
 * fills the LayoutViewState that sits on the view, and hands the view to the application's
 * LayoutViewList, which works out the view in front. The setters reach the same state through
 * LayoutViewStateOf and do nothing for a nil view or an object without such a state. Of the
 * setters, only SetScale announces its change on the view's subject.
 */
#include "host/app/page/LayoutView.h"

#include <cmath>

#include "host/app/page/LayoutViewInterfaces.h"
#include "host/app/page/LayoutViewList.h"
#include "host/app/page/PageModel.h"
#include "host/sdk/HostClassIDs.h"
#include "host/sdk/ISubject.h"
#include "host/sdk/ObjectModel.h"
#include "host/sdk/PersistUtils.h"

namespace {

// The change announced on a view's subject when its scale changes.
constexpr ClassID kScaleChange{1953};

}  // namespace

// The pointer is good only as long as the view lives, and the caller must not release it.
LayoutViewState* LayoutViewStateOf(INxUnknown* view) {
  if (!view) return nullptr;
  INxUnknown* state = view->QueryInterface(kLayoutViewStateInterfaceID);
  if (!state) return nullptr;
  // Borrowed: the view owns its state.
  state->Release();
  return static_cast<LayoutViewState*>(state);
}

InterfacePtr<IControlView> LayoutView::Open(IDocument* document) {
  IDataBase* db = GetDataBase(document);
  LayoutViewList* list = GetLayoutViewList();
  if (!db || !list) return {};
  InterfacePtr<IControlView> view(static_cast<IControlView*>(::CreateObject(kLayoutViewClass, kControlViewInterfaceID)));
  LayoutViewState* state = LayoutViewStateOf(view.get());
  if (!state) return {};
  state->db = db;
  const std::vector<UID> spreads = PageModel::Spreads(db);
  state->currentSpread = spreads.empty() ? kInvalidUID : spreads.front();
  state->window.reset(::CreateObject(kLayoutWindowClass, kNxUnknownInterfaceID));
  // Added last, since Add tells the change listener, and a listener that asks for the front view
  // finds it by state->db.
  list->Add(view.get());
  return view;
}

// Remove drops the list's reference and clears the state's db, so a view still held elsewhere
// lives on without a document.
void LayoutView::Close(IControlView* view) {
  if (LayoutViewList* list = GetLayoutViewList()) list->Remove(view);
}

InterfacePtr<IControlView> LayoutView::QueryFrontView() {
  LayoutViewList* list = GetLayoutViewList();
  return InterfacePtr<IControlView>(list ? list->QueryFrontView() : nullptr);
}

void LayoutView::BringToFront(IControlView* view) {
  if (LayoutViewList* list = GetLayoutViewList()) list->BringToFront(view);
}

void LayoutView::SetScale(IControlView* view, NxReal scale) {
  LayoutViewState* state = LayoutViewStateOf(view);
  // Zero, negative, infinite and NaN scales are refused; at scale 0 the pasteboard-to-window
  // matrix would have no inverse.
  if (!state || !std::isfinite(scale) || !(scale > 0.0)) return;
  state->scale = scale;
  InterfacePtr<ISubject> subject(view, kSubjectInterfaceID);
  if (subject) subject->Change(kScaleChange, kViewScaleInterfaceID, nullptr);
}

void LayoutView::SetScroll(IControlView* view, const NxPoint& scroll) {
  if (LayoutViewState* state = LayoutViewStateOf(view); state && std::isfinite(scroll.x) && std::isfinite(scroll.y))
    state->scroll = scroll;
}

void LayoutView::SetFrame(IControlView* view, const NxRect& frame) {
  if (LayoutViewState* state = LayoutViewStateOf(view)) state->frame = frame;
}

void LayoutView::SetWindowOrigin(IControlView* view, const NxPoint& globalOrigin) {
  if (LayoutViewState* state = LayoutViewStateOf(view)) state->windowOrigin = globalOrigin;
}

bool LayoutView::SetCurrentSpread(IControlView* view, UID spread) {
  LayoutViewState* state = LayoutViewStateOf(view);
  if (!state || !state->db) return false;
  // The UID is checked against the document's spreads, so currentSpread cannot be set to a page or
  // an item.
  for (UID uid : PageModel::Spreads(state->db)) {
    if (uid == spread) {
      state->currentSpread = spread;
      return true;
    }
  }
  return false;
}

void LayoutView::SetWindowFlag(IControlView* view, int32 value) {
  LayoutViewState* state = LayoutViewStateOf(view);
  InterfacePtr<IIntegerData> flag(state ? state->window.get() : nullptr, kViewFlagInterfaceID);
  // SetInt belongs to IntegerData, so the cast relies on kLayoutWindowClass putting that
  // implementation under kViewFlagInterfaceID.
  if (flag) static_cast<IntegerData*>(flag.get())->SetInt(value);
}

void LayoutView::SetDisplayQuality(IControlView* view, int32 quality) {
  if (LayoutViewState* state = LayoutViewStateOf(view); state && quality >= 0 && quality <= 2)
    state->displayQuality = quality;
}

int32 LayoutView::GetDisplayQuality(IControlView* view) {
  const LayoutViewState* state = LayoutViewStateOf(view);
  return state ? state->displayQuality : 1;
}
