// ITextFrame (45825): a frame that text flows in, laid out in lines. Line
// bounds are in each line's inner coordinates, which its matrix takes to
// the pasteboard.
#pragma once

#include "host/sdk/HostInterfaceIDs.h"
#include "host/sdk/INxUnknown.h"
#include "host/sdk/NxMatrix.h"
#include "host/sdk/NxRect.h"
#include "host/sdk/UID.h"

class ITextFrame : public INxUnknown {
 public:
  // The page item the frame belongs to.
  virtual UID GetPageItemUID() const = 0;
  virtual UID GetTextModelUID() const = 0;
  // Whether point, in the frame's inner coordinates, lies inside the frame.
  virtual bool16 IsInnerPointInFrame(const NxPoint& innerPoint) const = 0;
  virtual int32 GetLineCount() const = 0;
  // kZeroRect and the identity outside 0 .. count - 1.
  virtual NxRect GetLineBounds(int32 index) const = 0;
  virtual NxMatrix GetLineInnerToPasteboardMatrix(int32 index) const = 0;
};
