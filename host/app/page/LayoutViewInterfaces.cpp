/*
 * Reads the window origin, document, spread and window out of the shared LayoutViewState, and
 * writes a new frame back to it.
 */
#include "host/app/page/LayoutViewInterfaces.h"

NxMatrix ControlView::GetWindowToGlobalMatrix() const {
  return {1.0, 0.0, 0.0, 1.0, State().windowOrigin.x, State().windowOrigin.y};
}

void ControlView::SetFrame(const NxRect& frame, bool16 invalidate) {
  State().frame = frame;
  if (invalidate) Invalidate();
}

UIDRef LayoutViewData::GetDocumentRef() const {
  IDataBase* db = State().db;
  return db ? UIDRef(db, db->GetRootUID()) : kInvalidUIDRef;
}

UIDRef LayoutViewData::GetCurrentSpread() const {
  return State().currentSpread != kInvalidUID ? UIDRef(State().db, State().currentSpread) : kInvalidUIDRef;
}

// The reference QueryInterface takes passes to the caller, who must release it.
INxUnknown* WidgetParent::QueryParentFor(const NxIID& iid) const {
  INxUnknown* window = State().window.get();
  return window ? window->QueryInterface(iid) : nullptr;
}
