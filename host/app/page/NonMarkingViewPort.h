// A view port that marks nothing (kNonMarkingViewPortClass): IViewPort (5634)
// and its IGraphicsPort (5637: transform, colour and width with their saved
// copies; paths are dropped when painted). The session's view-port
// source (5841, ViewPortSource) makes a new one for each request, so that
// paint tests never share a transform. Main thread only.
#pragma once

#include "host/app/page/GraphicsPortState.h"
#include "host/sdk/CNxUnknown.h"
#include "host/sdk/page/IViewPort.h"

class NonMarkingViewPort final : public CNxUnknown<IViewPort> {
 public:
  using CNxUnknown::CNxUnknown;
  IGraphicsPort* GetGraphicsPort() const override;
};

class NonMarkingGraphicsPort final : public CNxUnknown<IGraphicsPort> {
 public:
  using CNxUnknown::CNxUnknown;
  NxMatrix GetTransform() const override { return fState.current.transform; }
  void SetTransform(const NxMatrix& transform) override { fState.current.transform = transform; }
  bool16 IsMarking() const override { return kFalse; }
  void GSave() override { fState.Save(); }
  void GRestore() override { fState.Restore(); }
  void SetRGBColor(NxReal red, NxReal green, NxReal blue) override {
    fState.current.red = red;
    fState.current.green = green;
    fState.current.blue = blue;
  }
  void SetLineWidth(NxReal width) override { fState.current.lineWidth = width; }
  void MoveTo(NxReal x, NxReal y) override { fState.MoveTo(x, y); }
  void LineTo(NxReal x, NxReal y) override { fState.LineTo(x, y); }
  void Rectangle(const NxRect& rect) override { fState.Rectangle(rect); }
  void ClosePath() override { fState.ClosePath(); }
  void Fill() override { fState.path.clear(); }
  void Stroke() override { fState.path.clear(); }

 private:
  GraphicsPortState fState;
};

class ViewPortSource final : public CNxUnknown<IViewPortSource> {
 public:
  using CNxUnknown::CNxUnknown;
  INxUnknown* QueryViewPortObject() const override;
};
