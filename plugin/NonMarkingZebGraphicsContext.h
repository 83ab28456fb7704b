// NonMarkingZebGraphicsContext: a graphics context that marks nothing, for
// asking a page item whether it paints at a point. It takes the session's
// view-port source (5841), the view port object it gives and that object's
// IViewPort, and forwards every operation to a ZebGraphicsContextWith over
// that view port and the view, without clip. On the stack, for one hit test;
// main thread only. Without a session or view port its port is nil.
#pragma once

#include <optional>

#include "host/sdk/InterfacePtr.h"
#include "host/sdk/page/IViewPort.h"
#include "host/sdk/page/ZebGraphicsContextWith.h"

class NonMarkingZebGraphicsContext final : public IGraphicsContext {
 public:
  explicit NonMarkingZebGraphicsContext(IControlView* view);
  // The inner context goes first (it puts the port back), then the three interfaces.
  ~NonMarkingZebGraphicsContext() override;
  NonMarkingZebGraphicsContext(const NonMarkingZebGraphicsContext&) = delete;
  NonMarkingZebGraphicsContext& operator=(const NonMarkingZebGraphicsContext&) = delete;

  IViewPort* GetViewPort() const override { return fInner->GetViewPort(); }
  IGraphicsPort* GetGraphicsPort() const override { return fInner->GetGraphicsPort(); }
  IControlView* GetView() const override { return fInner->GetView(); }
  const NxRect* GetClip() const override { return fInner->GetClip(); }
  NxMatrix GetContentToViewMatrix() const override { return fInner->GetContentToViewMatrix(); }
  NxMatrix GetViewToContentMatrix() const override { return fInner->GetViewToContentMatrix(); }
  NxRect GetDrawArea() const override { return fInner->GetDrawArea(); }
  NxReal GetResolution() const override { return fInner->GetResolution(); }
  bool16 IsMarking() const override { return fInner->IsMarking(); }

 private:
  InterfacePtr<IViewPortSource> fSource;
  InterfacePtr<INxUnknown> fViewPortObject;
  InterfacePtr<IViewPort> fViewPort;
  std::optional<ZebGraphicsContextWith> fInner;
};
