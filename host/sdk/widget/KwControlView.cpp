/*
 * Holds a widget's frame, visibility and enabled state, and draws a tree of widgets from the top
 * down. Draw wraps the view port in a Limnor, lets Kw_Draw paint the view itself, then
 * DrawChildren shifts the port by each visible child's frame and calls that child's Draw. Window
 * offsets and visibility are worked out the other way, up the parent chain, so they depend on
 * SetParentView having been called.
 */
#include "host/sdk/widget/KwControlView.h"

#include "host/sdk/INxStream.h"
#include "host/sdk/InterfacePtr.h"
#include "host/sdk/widget/IPanelControlData.h"
#include "host/sdk/widget/ITreeView.h"
#include "host/sdk/widget/WidgetDrawing.h"

namespace {
NxMatrix Translation(NxReal x, NxReal y) { return {1.0, 0.0, 0.0, 1.0, x, y}; }
}  // namespace

KwAbstractControlView::~KwAbstractControlView() = default;

NxMatrix KwAbstractControlView::GetPasteboardToWindowMatrix() const {
  NxReal x = fFrame.left, y = fFrame.top;
  // Each frame is relative to its parent, so a view at (10, 5) in a panel at (100, 50) gets the
  // offset (110, 55).
  for (const IControlView* p = fParent; p != nullptr; p = p->GetParentView()) {
    x += p->GetFrame().left;
    y += p->GetFrame().top;
  }
  return Translation(x, y);
}

void KwAbstractControlView::SetFrame(const NxRect& frame, bool16 invalidate) {
  fFrame = frame;
  if (invalidate) Invalidate();
}

void KwAbstractControlView::Show(bool16 doShow) {
  // An unchanged state asks for no redraw.
  if (fShown == (doShow != kFalse)) return;
  fShown = doShow != kFalse;
  Invalidate();
}

int32 KwAbstractControlView::GetVisibleState() const {
  if (!fShown) return 0;
  // A hidden ancestor hides the view but leaves fShown alone, so the view reappears with its
  // ancestor.
  return fParent == nullptr || fParent->IsVisible() ? 1 : 0;
}

void KwAbstractControlView::Enable(bool16 doEnable, bool16 invalidate) {
  fEnabled = doEnable != kFalse;
  if (invalidate) Invalidate();
}

void KwAbstractControlView::Invalidate(const NxRect*) { ++fInvalidates; }

void KwAbstractControlView::Init(const WidgetID& id, const NxRect& frame, uint32 rsrcID) {
  fWidgetID = id;
  fRsrcID = rsrcID;
  // A zero frame means none was given, and the current one stays.
  if (!(frame == kZeroRect)) fFrame = frame;
}

void KwAbstractControlView::Draw(IViewPort* viewPort, HRGN clip) {
  if (viewPort == nullptr || viewPort->GetGraphicsPort() == nullptr || !IsVisible()) return;
  kwui::limnor::Limnor surface(viewPort, this);
  Kw_Draw(&surface);
  // Children come after the view's own drawing, so its background cannot cover them.
  DrawChildren(viewPort, clip);
}

void KwAbstractControlView::Kw_Draw(kwui::limnor::Limnor*) {}

void KwAbstractControlView::DrawChildren(IViewPort* viewPort, HRGN clip) {
  InterfacePtr<IPanelControlData> panel(fBoss, kPanelControlDataInterfaceID);
  IGraphicsPort* port = viewPort->GetGraphicsPort();
  if (!panel || port == nullptr) return;
  for (int32 i = 0; i < panel->Length(); ++i) {
    IControlView* child = panel->GetWidget(i);
    if (child == nullptr || !child->IsVisible()) continue;
    const NxRect f = child->GetFrame();
    // The saved state keeps one child's offset from adding to the next sibling's.
    port->GSave();
    port->SetTransform(port->GetTransform().After(Translation(f.left, f.top)));
    child->Draw(viewPort, clip);
    port->GRestore();
  }
}

void KwAbstractControlView::ReadWrite(INxStream* stream, const ImplementationID&) {
  NxRect frame = fFrame;
  WidgetID id = fWidgetID;
  int32 binding = fBinding;
  bool shown = fShown, enabled = fEnabled;
  stream->XferReal(frame.left);
  stream->XferReal(frame.top);
  stream->XferReal(frame.right);
  stream->XferReal(frame.bottom);
  stream->XferID(id);
  stream->XferInt32(binding);
  stream->XferBool(shown);
  stream->XferBool(enabled);
  // The fields change only after a complete good read; writing or a failed stream leaves them as
  // they were.
  if (!stream->IsReading() || !stream->IsGood()) return;
  fFrame = frame;
  fWidgetID = id;
  fBinding = binding;
  fShown = shown;
  fEnabled = enabled;
}

void KwTreeNodeControlView::Kw_Draw(kwui::limnor::Limnor* surface) {
  bool selected = false;
  InterfacePtr<ITreeNodeIDData> node(fBoss, kTreeNodeIDDataInterfaceID);
  for (IControlView* p = GetParentView(); node && p != nullptr; p = p->GetParentView()) {
    InterfacePtr<ITreeViewSelection> selection(p, kTreeViewSelectionInterfaceID);
    // The nearest ancestor with a selection decides; a row without node data counts as unselected.
    if (!selection) continue;
    selected = selection->IsSelected(node->Get()) != kFalse;
    break;
  }
  const NxRect r = GetLocalFrame();
  kw_utils::KwFillRect(surface, r, selected ? RGBColor{0.78, 0.86, 1.0} : RGBColor{1.0, 1.0, 1.0});
  // The separator is the bottom unit of the row: from 19 to 20 in a row 20 high.
  kw_utils::KwFillRect(surface, NxRect(r.left, r.bottom - 1.0, r.right, r.bottom), RGBColor{0.85, 0.85, 0.85});
}
