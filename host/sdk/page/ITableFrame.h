// ITableFrame (46638): a table laid out in a text: its owner (the text model
// it is anchored in), its transform and bounds, and its cells.
#pragma once

#include "host/sdk/HostInterfaceIDs.h"
#include "host/sdk/INxUnknown.h"
#include "host/sdk/NxMatrix.h"
#include "host/sdk/NxRect.h"
#include "host/sdk/UID.h"
#include "host/sdk/page/GridArea.h"

class ITableFrame : public INxUnknown {
 public:
  virtual UID GetOwnerUID() const = 0;
  // Inner to pasteboard.
  virtual NxMatrix GetTransform() const = 0;
  // The frame's rectangle in its inner coordinates; the cells lie inside it.
  virtual NxRect GetBounds() const = 0;
  // The cell (a merged cell's whole area) under point, in inner
  // coordinates; false where the frame has no cell.
  virtual bool16 GetCellAt(const NxPoint& innerPoint, GridArea& cell) const = 0;
  // Whether point (inner) lies on a line of the cell's text.
  virtual bool16 IsPointInCellText(const GridArea& cell, const NxPoint& innerPoint) const = 0;
};
