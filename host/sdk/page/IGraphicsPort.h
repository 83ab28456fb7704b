// IGraphicsPort (5637): where drawing goes, with the transform that takes
// drawing coordinates to the device. Drawing builds a path (MoveTo, LineTo,
// Rectangle, ClosePath) and paints it with the current colour (Fill,
// Stroke at the line width); painting ends the path. GSave/GRestore keep and
// put back the transform, colour and line width. A non-marking port keeps
// that state but draws nothing visible; the paint test uses one. Main thread
// only.
#pragma once

#include "host/sdk/HostInterfaceIDs.h"
#include "host/sdk/INxUnknown.h"
#include "host/sdk/NxMatrix.h"
#include "host/sdk/NxRect.h"

class IGraphicsPort : public INxUnknown {
 public:
  virtual NxMatrix GetTransform() const = 0;
  virtual void SetTransform(const NxMatrix& transform) = 0;
  virtual bool16 IsMarking() const = 0;

  virtual void GSave() = 0;
  // Without a matching GSave it changes nothing.
  virtual void GRestore() = 0;
  // Components in [0, 1].
  virtual void SetRGBColor(NxReal red, NxReal green, NxReal blue) = 0;
  virtual void SetLineWidth(NxReal width) = 0;
  virtual void MoveTo(NxReal x, NxReal y) = 0;
  virtual void LineTo(NxReal x, NxReal y) = 0;
  virtual void Rectangle(const NxRect& rect) = 0;
  virtual void ClosePath() = 0;
  virtual void Fill() = 0;
  virtual void Stroke() = 0;

  void FillRect(const NxRect& rect) {
    Rectangle(rect);
    Fill();
  }
};
