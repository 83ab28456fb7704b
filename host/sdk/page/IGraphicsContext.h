// IGraphicsContext: what one drawing pass knows: the view port and its
// port, the view and the conversion between pasteboard and view
// coordinates, the clip. Made on the stack for one pass (see
// ZebGraphicsContextWith). Main thread only.
#pragma once

#include "host/sdk/INxUnknown.h"
#include "host/sdk/NxMatrix.h"
#include "host/sdk/NxRect.h"

class IControlView;
class IGraphicsPort;
class IViewPort;

class IGraphicsContext {
 public:
  virtual ~IGraphicsContext() = default;

  // None of these is AddRef'd; they live as long as the context.
  virtual IViewPort* GetViewPort() const = 0;
  virtual IGraphicsPort* GetGraphicsPort() const = 0;
  virtual IControlView* GetView() const = 0;
  // Nil when drawing is not clipped.
  virtual const NxRect* GetClip() const = 0;
  // Pasteboard to view (window) coordinates, and back.
  virtual NxMatrix GetContentToViewMatrix() const = 0;
  virtual NxMatrix GetViewToContentMatrix() const = 0;
  // The view's frame, in view coordinates.
  virtual NxRect GetDrawArea() const = 0;
  // Device pixels per inch.
  virtual NxReal GetResolution() const = 0;
  virtual bool16 IsMarking() const = 0;
};
