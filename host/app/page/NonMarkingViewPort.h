// A view port that marks nothing (kNonMarkingViewPortClass): IViewPort (5634)
// and its IGraphicsPort (5637, a transform only). The session's view-port
// source (5841, ViewPortSource) makes a new one for each request, so that
// paint tests never share a transform. Main thread only.
#pragma once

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
  NxMatrix GetTransform() const override { return fTransform; }
  void SetTransform(const NxMatrix& transform) override { fTransform = transform; }
  bool16 IsMarking() const override { return kFalse; }

 private:
  NxMatrix fTransform;
};

class ViewPortSource final : public CNxUnknown<IViewPortSource> {
 public:
  using CNxUnknown::CNxUnknown;
  INxUnknown* QueryViewPortObject() const override;
};
