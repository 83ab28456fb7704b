// The module-facing interfaces of a layout view (kLayoutViewClass) and its
// window (kLayoutWindowClass), each a plain reading of the view's state.
#pragma once

#include "host/app/page/LayoutViewState.h"
#include "host/sdk/page/IControlView.h"
#include "host/sdk/page/IIntegerData.h"
#include "host/sdk/page/ILayoutViewData.h"
#include "host/sdk/page/IViewScale.h"
#include "host/sdk/page/IWidgetParent.h"
#include "host/sdk/widget/KwControlView.h"

// Base: the state on the same boss, found once.
template <class I>
class LayoutViewFacade : public CNxUnknown<I> {
 public:
  using CNxUnknown<I>::CNxUnknown;

 protected:
  const LayoutViewState& State() const {
    if (!fState) fState = LayoutViewStateOf(this->fBoss);
    return *fState;
  }

 private:
  mutable LayoutViewState* fState = nullptr;
};

// A layout view is a widget too (id, visibility, enabling); its frame and
// transforms are the view state's.
class ControlView final : public KwAbstractControlView {
 public:
  using KwAbstractControlView::KwAbstractControlView;
  NxRect GetFrame() const override { return State().frame; }
  void SetFrame(const NxRect& frame, bool16 invalidate = kTrue) override;
  NxMatrix GetPasteboardToWindowMatrix() const override { return State().PasteboardToWindow(); }
  NxMatrix GetWindowToGlobalMatrix() const override;

 private:
  LayoutViewState& State() const {
    if (!fState) fState = LayoutViewStateOf(fBoss);
    return *fState;
  }
  mutable LayoutViewState* fState = nullptr;
};

class LayoutViewData final : public LayoutViewFacade<ILayoutViewData> {
 public:
  using LayoutViewFacade::LayoutViewFacade;
  UIDRef GetDocumentRef() const override;
  UIDRef GetCurrentSpread() const override;
};

class ViewScale final : public LayoutViewFacade<IViewScale> {
 public:
  using LayoutViewFacade::LayoutViewFacade;
  NxReal GetScale() const override { return State().scale; }
};

class WidgetParent final : public LayoutViewFacade<IWidgetParent> {
 public:
  using LayoutViewFacade::LayoutViewFacade;
  INxUnknown* QueryParentFor(const NxIID& iid) const override;
};

// One integer, set by the host (the window's flag 71937).
class IntegerData final : public CNxUnknown<IIntegerData> {
 public:
  using CNxUnknown::CNxUnknown;
  int32 GetInt() const override { return fValue; }
  void SetInt(int32 value) { fValue = value; }

 private:
  int32 fValue = 0;
};
