// ICursorDrawingUtils (utilities): what a CursorDrawProc draws with. The host
// passes its drawing target to the routine; the routine asks these utilities
// for a port on it, draws between Open and Close, and releases the port.
// Coordinates are cursor units from the top left; with scale each unit is two
// pixels. Main thread only.
#pragma once

#include "host/sdk/INxUnknown.h"
#include "host/sdk/NxRect.h"
#include "host/sdk/tool/ToolIDs.h"

class ICursorDrawingPort : public INxUnknown {
 public:
  virtual void Open() = 0;
  virtual void Close() = 0;
  virtual void SetLineWidth(NxReal width) = 0;
  // Components 0..1.
  virtual void SetColor(NxReal red, NxReal green, NxReal blue) = 0;
  // The rectangle's outline, the line width wide, inside the rectangle.
  virtual void FrameRect(const NxRect& rect) = 0;
  virtual void FillRect(const NxRect& rect) = 0;
};

class ICursorDrawingUtils : public INxUnknown {
 public:
  // A port on the host's drawing target, AddRef'd; nil for a target the host
  // does not know. firstValue and secondValue are the routine's (CursorSpec.h);
  // mode 1 draws in colour.
  virtual ICursorDrawingPort* QueryDrawingPort(void* drawingTarget, uint32* firstValue, uint32* secondValue,
                                               int32 mode, bool16 scale) const = 0;
};
