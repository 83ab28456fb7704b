/*
 * Flattens page objects into rectangles with matrices and tests whether such a list covers part of
 * a device rectangle. CollectOwn runs twice per object, first with under true and then false;
 * CollectTree puts the children between the two, so the order of the vector is the painting order.
 * ShapesTouchRect goes the other way round: it takes the device rectangle back into each shape's
 * coordinates, where the shape is axis-aligned and the query becomes a quadrilateral.
 */
#include "host/app/page/PaintShape.h"

#include <algorithm>
#include <cmath>

#include "host/app/page/PageModel.h"

namespace {

// A line's start and end index the whole story, not the line or cell, so table cells pass the
// story's object with their own lines. Spaces and anchor characters give no box but still take up
// their width.
void AddCharacters(const PageObject& story, const std::vector<TextLine>& lines, const NxMatrix& toPasteboard,
                   std::vector<PaintShape>& shapes) {
  for (const TextLine& line : lines) {
    for (int32 i = line.start; i < line.end; ++i) {
      const char16_t c = story.text[static_cast<std::size_t>(i)];
      if (c == u' ' || c == kAnchorChar) continue;
      const NxReal left = line.bounds.left + (i - line.start) * kCharWidth;
      PaintShape bar;
      bar.kind = PaintShape::kText;
      bar.rect = {left, line.bounds.top, std::min(left + kCharWidth, line.bounds.right), line.bounds.bottom};
      bar.toPasteboard = toPasteboard;
      bar.argb = story.charArgb[static_cast<std::size_t>(i)];
      shapes.push_back(bar);
    }
  }
}

// Under: what paints below the children; over: above them.
void CollectOwn(IDataBase* db, UID uid, const PageObject& object, bool under, std::vector<PaintShape>& shapes) {
  const NxMatrix toPasteboard = PageModel::InnerToPasteboard(db, uid);
  const GraphicAttributes& a = object.attributes;
  switch (object.kind) {
    case PageObjectKind::kGraphicFrame:
    case PageObjectKind::kTextFrame:
    case PageObjectKind::kInline:
      if (under && a.hasFill) shapes.push_back({PaintShape::kFill, object.bounds, toPasteboard, a.fillArgb, 0.0, {}});
      if (!under && a.hasStroke && a.strokeWeight > 0.0)
        shapes.push_back({PaintShape::kStroke, object.bounds, toPasteboard, a.strokeArgb, a.strokeWeight, {}});
      break;
    case PageObjectKind::kImage:
      if (under && object.image) shapes.push_back({PaintShape::kImage, object.bounds, toPasteboard, 0, 0.0, object.image});
      break;
    case PageObjectKind::kSpread:
      if (under)
        for (const NxRect& page : object.pages)
          shapes.push_back({PaintShape::kFill, page, toPasteboard, 0xFFFFFFFF, 0.0, {}});
      break;
    case PageObjectKind::kTextModel:
      if (under) AddCharacters(object, PageModel::Find(db, object.parent)->lines, toPasteboard, shapes);
      break;
    case PageObjectKind::kTable:
      if (under) {
        const PageObject* story = PageModel::Find(db, object.parent);
        for (const TableCell& cell : object.cells) {
          const auto& cols = object.columnEdges;
          const auto& rows = object.rowEdges;
          // Right and bottom are exclusive band numbers and so index the closing edges: with
          // column edges 0, 50, 120, a cell with leftCol 0 and rightCol 2 spans 0 to 120.
          const NxRect r{cols[static_cast<std::size_t>(cell.area.leftCol)], rows[static_cast<std::size_t>(cell.area.topRow)],
                         cols[static_cast<std::size_t>(cell.area.rightCol)], rows[static_cast<std::size_t>(cell.area.bottomRow)]};
          shapes.push_back({PaintShape::kStroke, r, toPasteboard, 0xFF000000, 0.5, {}});
          if (story) AddCharacters(*story, cell.lines, toPasteboard, shapes);
        }
      }
      break;
    case PageObjectKind::kDocument:
    case PageObjectKind::kGroup:
      break;
  }
}

void CollectTree(IDataBase* db, UID uid, std::vector<PaintShape>& shapes, int32 depth) {
  const PageObject* object = PageModel::Find(db, uid);
  // The root has depth 0, so up to 65 levels are collected; the limit also ends the recursion if
  // child lists form a loop.
  if (!object || depth > 64) return;
  CollectOwn(db, uid, *object, true, shapes);
  for (UID child : object->children) CollectTree(db, child, shapes, depth + 1);
  CollectOwn(db, uid, *object, false, shapes);
}

bool Finite(const NxMatrix& m) {
  return std::isfinite(m.a) && std::isfinite(m.b) && std::isfinite(m.c) && std::isfinite(m.d) &&
         std::isfinite(m.tx) && std::isfinite(m.ty);
}

bool Finite(const NxRect& r) {
  return std::isfinite(r.left) && std::isfinite(r.top) && std::isfinite(r.right) && std::isfinite(r.bottom);
}

// Separating axes of a convex quadrilateral q and an axis-aligned rectangle r:
// r's two axes and the normals of q's four edges. Touching edges count as overlap.
bool QuadTouchesRect(const NxPoint (&q)[4], const NxRect& r) {
  if (r.IsEmpty()) return false;
  // The axis need not have unit length, as only the order of the projections counts. An edge of
  // zero length gives the axis (0, 0), on which everything projects to 0 and nothing is separated.
  auto separatedOn = [&](NxReal ax, NxReal ay) {
    NxReal qMin = INFINITY, qMax = -INFINITY;
    for (const NxPoint& p : q) {
      const NxReal v = p.x * ax + p.y * ay;
      qMin = std::min(qMin, v);
      qMax = std::max(qMax, v);
    }
    const NxReal corners[4] = {r.left * ax + r.top * ay, r.right * ax + r.top * ay, r.right * ax + r.bottom * ay,
                               r.left * ax + r.bottom * ay};
    const NxReal rMin = *std::min_element(corners, corners + 4);
    const NxReal rMax = *std::max_element(corners, corners + 4);
    return qMax < rMin || rMax < qMin;
  };
  if (separatedOn(1.0, 0.0) || separatedOn(0.0, 1.0)) return false;
  for (int i = 0; i < 4; ++i) {
    const NxPoint& a = q[i];
    const NxPoint& b = q[(i + 1) % 4];
    if (separatedOn(-(b.y - a.y), b.x - a.x)) return false;
  }
  return true;
}

// Testing the corners is enough because both shapes are convex. The comparisons are strict, so a
// corner on the rectangle's edge is not inside and, for a stroke, touches the band.
bool QuadInsideRect(const NxPoint (&q)[4], const NxRect& r) {
  for (const NxPoint& p : q)
    if (!(p.x > r.left && p.x < r.right && p.y > r.top && p.y < r.bottom)) return false;
  return true;
}

}  // namespace

void CollectPaintShapes(IDataBase* db, UID uid, std::vector<PaintShape>& shapes) {
  const PageObject* object = PageModel::Find(db, uid);
  if (!object) return;
  CollectOwn(db, uid, *object, true, shapes);
  CollectOwn(db, uid, *object, false, shapes);
}

void CollectItemPaintShapes(IDataBase* db, UID uid, std::vector<PaintShape>& shapes) { CollectTree(db, uid, shapes, 0); }

bool ShapesTouchRect(const std::vector<PaintShape>& shapes, const NxMatrix& pasteboardToDevice, const NxRect& deviceRect) {
  if (!Finite(pasteboardToDevice) || !Finite(deviceRect) || deviceRect.IsEmpty()) return false;
  for (const PaintShape& shape : shapes) {
    const NxMatrix toDevice = pasteboardToDevice.After(shape.toPasteboard);
    // A singular matrix has no inverse; such a shape is skipped and the others still get their
    // turn.
    if (!Finite(toDevice) || toDevice.Determinant() == 0.0 || !Finite(shape.rect)) continue;
    // The device rectangle in the shape's own coordinates.
    const NxMatrix toShape = toDevice.Inverse();
    const NxRect& d = deviceRect;
    const NxPoint q[4] = {toShape.Transform({d.left, d.top}), toShape.Transform({d.right, d.top}),
                          toShape.Transform({d.right, d.bottom}), toShape.Transform({d.left, d.bottom})};
    const NxRect& r = shape.rect;
    if (shape.kind != PaintShape::kStroke) {
      if (QuadTouchesRect(q, r)) return true;
      continue;
    }
    const NxReal h = shape.weight / 2.0;
    // For the rectangle 0 to 10 with weight 2, outer runs from -1 to 11 and inner from 1 to 9; a
    // query from 3 to 7 lies in the hole.
    const NxRect outer{r.left - h, r.top - h, r.right + h, r.bottom + h};
    const NxRect inner{r.left + h, r.top + h, r.right - h, r.bottom - h};
    // When the weight exceeds the rectangle's size, inner turns inside out and counts as empty:
    // size 2 with weight 4 gives an inner left of 2 and right of 0, so there is no hole.
    if (QuadTouchesRect(q, outer) && (inner.IsEmpty() || !QuadInsideRect(q, inner))) return true;
  }
  return false;
}
