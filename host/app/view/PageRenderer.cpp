/*
 * Draws in one pass: the request is settled into an area and a matrix, the area is sized in whole
 * pixels, one pasteboard-to-canvas matrix is built, and the collected shapes are painted through
 * it in list order, later ones over earlier. Every check comes before the canvas is made, and the
 * output is written only at the end, so a failure leaves it as it was.
 */
#include "host/app/view/PageRenderer.h"

#include <cmath>

#include "host/app/page/PageModel.h"
#include "host/app/page/PaintShape.h"
#include "host/app/view/RasterCanvas.h"

namespace {

// Pixels across a length; 0 when there are none or too many to count.
uint64 PixelCount(NxReal length, NxReal pixelsPerUnit) {
  // The 1e-9 slack absorbs rounding noise: 72.0000000001 stays 72 pixels instead of becoming 73.
  const double n = std::ceil(length * pixelsPerUnit - 1e-9);
  // Written as a negated comparison so that NaN also gives 0; the upper bound must hold before the
  // cast.
  if (!(n >= 1.0) || n > static_cast<double>(PageRenderer::kMaxSnapshotPixels)) return 0;
  return static_cast<uint64>(n);
}

RasterContours RectContour(const NxMatrix& m, const NxRect& r) {
  return {{m.Transform({r.left, r.top}), m.Transform({r.right, r.top}), m.Transform({r.right, r.bottom}),
           m.Transform({r.left, r.bottom})}};
}

void DrawShape(RasterCanvas& canvas, const PaintShape& shape, const NxMatrix& pasteboardToCanvas,
               const SnapshotUtilsEx::Request& request) {
  const NxMatrix toCanvas = pasteboardToCanvas.After(shape.toPasteboard);
  switch (shape.kind) {
    case PaintShape::kFill:
    case PaintShape::kText:
      if (request.drawFills) canvas.FillPolygon(RectContour(toCanvas, shape.rect), shape.argb);
      return;
    case PaintShape::kStroke: {
      if (!request.drawStrokes || !(shape.weight > 0.0)) return;
      const NxReal h = shape.weight / 2;
      const NxRect& r = shape.rect;
      // A frame 40 by 30 with weight 3 gives an outer contour from -1.5 to 41.5 across and an
      // inner one from 1.5 to 38.5, which leaves the hole. When the stroke is wider than the frame
      // the inner rectangle is empty and the band is solid.
      RasterContours band = RectContour(toCanvas, {r.left - h, r.top - h, r.right + h, r.bottom + h});
      const NxRect inner{r.left + h, r.top + h, r.right - h, r.bottom - h};
      if (!inner.IsEmpty()) band.push_back(RectContour(toCanvas, inner).front());
      canvas.FillPolygon(band, shape.argb);
      return;
    }
    case PaintShape::kImage: {
      if (!request.drawImages || !shape.image || shape.image->width == 0 || shape.image->height == 0) return;
      const PixelImage& image = *shape.image;
      const NxRect& r = shape.rect;
      // Scales pixel indices to the rectangle, so 72 pixels in a width of 50 take 50/72 each. The
      // zero-size check above protects these divisions.
      const NxMatrix imageToRect(r.Width() / image.width, 0, 0, r.Height() / image.height, r.left, r.top);
      canvas.DrawImage({image.width, image.height, image.pixels.data()}, toCanvas.After(imageToRect),
                       RectContour(toCanvas, r), request.highQualityImages);
      return;
    }
  }
}

}  // namespace

ErrorCode PageRenderer::RenderBy(const SnapshotUtilsEx::Request& request, SnapshotUtilsEx::Pixels& out,
                                 RasterCanvas::Paths paths) {
  IDataBase* db = request.isItem ? request.item.GetDataBase() : request.spread.GetDataBase();
  if (!db) return kFailure;
  const UID spread = request.spread.GetUID();
  NxRect area = request.area;
  NxMatrix areaToPasteboard = request.matrix;
  if (request.isItem) {
    const PageObject* item = PageModel::Find(db, request.item.GetUID());
    if (!item || item->kind == PageObjectKind::kDocument || item->kind == PageObjectKind::kSpread) return kFailure;
    // These bounds are already in pasteboard coordinates, hence the identity matrix; the request's
    // own area and matrix are ignored for an item.
    area = PageModel::PasteboardBounds(db, request.item.GetUID());
    areaToPasteboard = NxMatrix();
  } else {
    const PageObject* s = PageModel::Find(db, spread);
    if (!s || s->kind != PageObjectKind::kSpread) return kFailure;
  }
  if (!area.IsFinite() || area.IsEmpty() || !areaToPasteboard.IsFinite() || areaToPasteboard.Determinant() == 0.0)
    return kFailure;

  const NxReal kx = request.resolution / 72.0 * request.xScale;
  const NxReal ky = request.resolution / 72.0 * request.yScale;
  const uint64 width = PixelCount(area.Width(), kx);
  const uint64 height = PixelCount(area.Height(), ky);
  // Each side is at most 2^25, so the product cannot overflow 64 bits.
  if (width == 0 || height == 0 || width * height > kMaxSnapshotPixels) return kFailure;
  // Applied right to left: with an area starting at 10, a matrix offset of 100 and kx 1,
  // pasteboard x 110 becomes 10, then canvas 0.
  const NxMatrix pasteboardToCanvas =
      NxMatrix(kx, 0, 0, ky, -area.left * kx, -area.top * ky).After(areaToPasteboard.Inverse());
  // A tiny but nonzero determinant can still overflow the inverse.
  if (!pasteboardToCanvas.IsFinite()) return kFailure;

  const bool mask = request.family == SnapshotUtilsEx::kSSGray;
  RasterCanvas canvas(static_cast<uint32>(width), static_cast<uint32>(height),
                      mask ? RasterCanvas::Mode::kCoverage : RasterCanvas::Mode::kColour,
                      request.transparency == SnapshotUtilsEx::kTransparencyNone, paths);
  std::vector<PaintShape> shapes;
  CollectItemPaintShapes(db, request.isItem ? request.item.GetUID() : spread, shapes);
  for (const PaintShape& shape : shapes) DrawShape(canvas, shape, pasteboardToCanvas, request);
  out.bounds = {0, 0, static_cast<int32>(width), static_cast<int32>(height)};
  out.bitsPerPixel = mask ? 8 : 32;
  out.bytes = canvas.TakePixels();
  return kSuccess;
}
