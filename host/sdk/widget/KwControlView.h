// The host's widget views, the bases a module's view derives from:
//   KwAbstractControlView  frame, id, visibility, enabling, binding, parent;
//                          Draw sets up a Limnor and calls Kw_Draw, then draws
//                          the visible children of the boss's panel
//   KwHostedWidgetView     a widget made in code and readied by Init
//   KwControlView          a plain widget (draws nothing of its own)
//   KwPanelView            a panel (draws nothing of its own, its children)
//   KwTreeNodeControlView  a tree row: background, node separator
// Persistent through ReadWrite (frame, id, visible, enabled, binding). The
// parent is not counted (the panel owns its children). Main thread only.
#pragma once

#include "host/sdk/CViewInterface.h"
#include "host/sdk/HostSdkApi.h"
#include "host/sdk/page/IControlView.h"
#include "host/sdk/widget/Limnor.h"

class INxStream;

class HOST_SDK_API KwAbstractControlView : public CViewInterface<IControlView> {
 public:
  explicit KwAbstractControlView(INxUnknown* boss) : CViewInterface<IControlView>(boss) {}
  ~KwAbstractControlView() override;

  NxRect GetFrame() const override { return fFrame; }
  // Local coordinates to the window (the offsets of the frames above).
  NxMatrix GetPasteboardToWindowMatrix() const override;
  NxMatrix GetWindowToGlobalMatrix() const override { return NxMatrix{}; }

  void SetFrame(const NxRect& frame, bool16 invalidate = kTrue) override;
  WidgetID GetWidgetID() const override { return fWidgetID; }
  void SetWidgetID(const WidgetID& id) override { fWidgetID = id; }
  void Show(bool16 doShow = kTrue) override;
  void Hide() override { Show(kFalse); }
  int32 GetVisibleState() const override;
  void Enable(bool16 doEnable = kTrue, bool16 invalidate = kTrue) override;
  void Disable(bool16 invalidate = kTrue) override { Enable(kFalse, invalidate); }
  bool16 IsEnabled() const override { return fEnabled ? kTrue : kFalse; }
  void Invalidate(const NxRect* area = nullptr) override;
  void SetFrameBinding(int32 binding) override { fBinding = binding; }
  int32 GetFrameBinding() const override { return fBinding; }
  void Init(const WidgetID& id, const NxRect& frame, uint32 rsrcID) override;
  void Draw(IViewPort* viewPort, HRGN clip) override;
  IControlView* GetParentView() const override { return fParent; }
  void SetParentView(IControlView* parent) override { fParent = parent; }

  // The view's own drawing, in local coordinates.
  virtual void Kw_Draw(kwui::limnor::Limnor* surface);
  virtual void ReadWrite(INxStream* stream, const ImplementationID& implID);

  // Host side: how often the view asked for a redraw; the resource it came from.
  int32 GetInvalidateCount() const { return fInvalidates; }
  uint32 GetRsrcID() const { return fRsrcID; }

 protected:
  // Draws the boss's panel children that are visible.
  void DrawChildren(IViewPort* viewPort, HRGN clip);

 private:
  NxRect fFrame;
  WidgetID fWidgetID;
  uint32 fRsrcID = 0;
  int32 fBinding = 0;
  int32 fInvalidates = 0;
  bool fShown = true;
  bool fEnabled = true;
  IControlView* fParent = nullptr;
};

class HOST_SDK_API KwHostedWidgetView : public KwAbstractControlView {
 public:
  using KwAbstractControlView::KwAbstractControlView;
};

class HOST_SDK_API KwControlView : public KwHostedWidgetView {
 public:
  using KwHostedWidgetView::KwHostedWidgetView;
};

class HOST_SDK_API KwPanelView : public KwControlView {
 public:
  using KwControlView::KwControlView;
};

class HOST_SDK_API KwTreeNodeControlView : public KwControlView {
 public:
  using KwControlView::KwControlView;
  // White background; a light separator along the bottom edge; a selected
  // row's background is the selection colour.
  void Kw_Draw(kwui::limnor::Limnor* surface) override;
};
