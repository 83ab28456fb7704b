/*
 * Finds the cell under a point in the table's inner coordinates and whether the point is on cell
 * text. Band turns each coordinate into a column or row number, and the cell whose area covers
 * both is the answer.
 */
#include "host/app/page/TableFrame.h"

#include <algorithm>

#include "host/app/page/PageModel.h"

namespace {

// The band edges[i] <= v < edges[i + 1], or -1.
int32 Band(const std::vector<NxReal>& edges, NxReal v) {
  // The negated comparisons also turn NaN into -1.
  if (edges.size() < 2 || !(v >= edges.front()) || !(v < edges.back())) return -1;
  // A value on an edge belongs to the band after it: for edges 0, 50, 120 and v = 50, upper_bound
  // stops at index 2 and the result is 1.
  return static_cast<int32>(std::upper_bound(edges.begin(), edges.end(), v) - edges.begin()) - 1;
}

}  // namespace

NxMatrix TableFrame::GetTransform() const { return PageModel::InnerToPasteboard(DataBase(), OwnUID()); }

bool16 TableFrame::GetCellAt(const NxPoint& innerPoint, GridArea& cell) const {
  const PageObject& table = Object();
  const int32 column = Band(table.columnEdges, innerPoint.x);
  const int32 row = Band(table.rowEdges, innerPoint.y);
  if (column < 0 || row < 0) return kFalse;
  for (const TableCell& c : table.cells) {
    // A merged cell spans several bands, hence the range test; right and bottom are exclusive.
    if (row >= c.area.topRow && row < c.area.bottomRow && column >= c.area.leftCol && column < c.area.rightCol) {
      cell = c.area;
      return kTrue;
    }
  }
  return kFalse;
}

bool16 TableFrame::IsPointInCellText(const GridArea& area, const NxPoint& innerPoint) const {
  const TableCell* cell = FindCell(area);
  if (!cell) return kFalse;
  for (const TextLine& line : cell->lines)
    if (CharIndexAt(line, innerPoint) >= 0) return kTrue;
  return kFalse;
}

const TableCell* TableFrame::FindCell(const GridArea& area) const {
  for (const TableCell& cell : Object().cells)
    if (cell.area == area) return &cell;
  return nullptr;
}
