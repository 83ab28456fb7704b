// ZebGraphicsContextWith: a graphics context over a view port and a view.
// It keeps the port's transform as it found it and puts it back when it goes,
// so a pass may set the transform freely. On the stack, one pass; the view
// port and view must outlive it. Main thread only.
#pragma once

#include <cmath>

#include "host/sdk/page/IControlView.h"
#include "host/sdk/page/IGraphicsContext.h"
#include "host/sdk/page/IViewPort.h"

class ZebGraphicsContextWith final : public IGraphicsContext {
 public:
  ZebGraphicsContextWith(IViewPort* viewPort, IControlView* view, const NxRect* clip)
      : fViewPort(viewPort),
        fPort(viewPort ? viewPort->GetGraphicsPort() : nullptr),
        fView(view),
        fHasClip(clip != nullptr),
        fClip(clip ? *clip : NxRect{}),
        fSavedTransform(fPort ? fPort->GetTransform() : NxMatrix{}) {}
  ~ZebGraphicsContextWith() override {
    if (fPort) fPort->SetTransform(fSavedTransform);
  }
  ZebGraphicsContextWith(const ZebGraphicsContextWith&) = delete;
  ZebGraphicsContextWith& operator=(const ZebGraphicsContextWith&) = delete;

  IViewPort* GetViewPort() const override { return fViewPort; }
  IGraphicsPort* GetGraphicsPort() const override { return fPort; }
  IControlView* GetView() const override { return fView; }
  const NxRect* GetClip() const override { return fHasClip ? &fClip : nullptr; }
  NxMatrix GetContentToViewMatrix() const override {
    return fView ? fView->GetPasteboardToWindowMatrix() : NxMatrix{};
  }
  NxMatrix GetViewToContentMatrix() const override { return GetContentToViewMatrix().Inverse(); }
  NxRect GetDrawArea() const override { return fView ? fView->GetFrame() : NxRect{}; }
  NxReal GetResolution() const override {
    return 72.0 * std::sqrt(std::fabs(GetContentToViewMatrix().Determinant()));
  }
  bool16 IsMarking() const override { return fPort ? fPort->IsMarking() : kFalse; }

 private:
  IViewPort* fViewPort;
  IGraphicsPort* fPort;
  IControlView* fView;
  bool fHasClip;
  NxRect fClip;
  NxMatrix fSavedTransform;
};
