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

class NonMarkingGraphicsPort final : public GraphicsPortBase {
 public:
  using GraphicsPortBase::GraphicsPortBase;
  bool16 IsMarking() const override { return kFalse; }
  void Fill() override { fState.path.clear(); }
  void Stroke() override { fState.path.clear(); }
};

class ViewPortSource final : public CNxUnknown<IViewPortSource> {
 public:
  using CNxUnknown::CNxUnknown;
  INxUnknown* QueryViewPortObject() const override;
};
