// TableFrame (46638, kTableFrameImpl): a table's grid and its cells' text.
#pragma once

#include "host/app/page/PageObjectFacade.h"
#include "host/sdk/page/ITableFrame.h"

// Answers table queries straight from the table's page object. Points come in the table's inner
// coordinates, which GetTransform takes to the pasteboard; the area GetCellAt fills in is what
// IsPointInCellText expects back.
class TableFrame final : public PageObjectFacade<ITableFrame> {
 public:
  using PageObjectFacade::PageObjectFacade;
  UID GetOwnerUID() const override { return Object().parent; }
  NxMatrix GetTransform() const override;
  NxRect GetBounds() const override { return Object().bounds; }
  bool16 GetCellAt(const NxPoint& innerPoint, GridArea& cell) const override;
  bool16 IsPointInCellText(const GridArea& cell, const NxPoint& innerPoint) const override;

 private:
  const TableCell* FindCell(const GridArea& area) const;
};
