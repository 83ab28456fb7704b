// RasterCanvas: the bitmap one snapshot is drawn into, and the few ways of
// drawing the page renderer needs: even-odd polygon fills in a colour, and
// images through a transform, clipped to a polygon. Pixels are sampled at
// their centres (no anti-aliasing), so shared edges neither gap nor overlap.
// One thread at a time; the canvas owns its pixels until TakePixels.
//
// Colour canvases hold 4 bytes a pixel (alpha, red, green, blue; not
// premultiplied) and composite source-over; a flattened colour canvas starts
// as opaque white paper. Coverage canvases hold 1 byte a pixel, the alpha of
// what was drawn composited the same way; a flattened coverage canvas takes
// every drawn pixel as opaque.
//
// Drawing takes the quickest way the geometry allows (image rows copied at
// whole pixels, sample positions worked out once a column and once a row
// when the transform is axis-aligned, spans composited row by row); the
// per-pixel way, mapping and compositing every pixel on its own, is kept as
// the reference the quick ways give the same bytes as.
#pragma once

#include <memory>
#include <vector>

#include "host/sdk/NxMatrix.h"
#include "host/sdk/NxTypes.h"

// Pixels to draw, borrowed: packed 0xAARRGGBB values (not premultiplied),
// rows top first.
struct RasterImage {
  uint32 width = 0;
  uint32 height = 0;
  const uint32* pixels = nullptr;
};

// Contours in pixel coordinates, filled by the even-odd rule.
using RasterContours = std::vector<std::vector<NxPoint>>;

class RasterCanvas {
 public:
  enum class Mode { kColour, kCoverage };
  enum class Paths { kQuick, kPerPixel };

  // Allocates width * height pixels; the caller keeps that within its budget.
  RasterCanvas(uint32 width, uint32 height, Mode mode, bool flattened, Paths paths = Paths::kQuick);

  uint32 Width() const { return fWidth; }
  uint32 Height() const { return fHeight; }
  uint32 BytesPerPixel() const { return fMode == Mode::kColour ? 4 : 1; }

  // argb packed 0xAARRGGBB.
  void FillPolygon(const RasterContours& contours, uint32 argb);
  // imageToCanvas maps image pixel coordinates (pixel (i, j) spans i..i+1,
  // j..j+1) to canvas pixel coordinates. Only canvas pixels inside clip
  // whose centres fall on the image are drawn. bilinear interpolates the four
  // nearest image pixels (premultiplied), else the nearest one is taken.
  void DrawImage(const RasterImage& image, const NxMatrix& imageToCanvas, const RasterContours& clip, bool bilinear);

  // Rows packed, Width() * BytesPerPixel() bytes each.
  const uint8* Pixels();
  std::unique_ptr<uint8[]> TakePixels();

 private:
  template <class SpanFn>
  void ForEachSpan(const RasterContours& contours, SpanFn&& fn) const;
  // Row y, set to the starting value first if nothing has been drawn on it.
  uint8* Row(uint32 y);
  // Row y for a caller that writes every pixel of x0 .. x1 whatever was
  // there: only the rest is set to the starting value.
  uint8* RowAround(uint32 y, uint32 x0, uint32 x1);
  void Paint(uint8* pixel, uint32 argb);
  // Composites n packed pixels onto row y from column x on.
  void CompositeSpan(uint32 y, uint32 x, const uint32* pixels, std::size_t n);
  void FillSpan(uint32 y, uint32 x0, uint32 x1, uint32 argb, const uint8* coverTable);
  // Fills x0 .. x1 with one opaque pixel's stored bytes.
  void FillOpaqueSpan(uint32 y, uint32 x0, uint32 x1, const uint8* stored);
  void FillPixels(uint8* d, std::size_t n, const uint8* stored) const;
  void DrawAxisAligned(const RasterImage& image, const NxMatrix& inv, const RasterContours& clip, bool bilinear);

  uint32 fWidth;
  uint32 fHeight;
  Mode fMode;
  bool fFlattened;
  Paths fPaths;
  // Rows are set to their starting value only when first drawn on (or
  // handed out), so an image that covers a row is written once, not twice.
  // An opaque run filled on a row not yet set (a page's paper) is kept
  // aside until the row is next drawn on, then written while the row is in
  // cache, just before what covers it.
  struct RowState {
    bool ready = false;
    bool hasRun = false;
    uint32 runFrom = 0, runTo = 0;
    uint8 runPixel[4] = {0, 0, 0, 0};  // its stored bytes, BytesPerPixel() of them
  };
  std::vector<RowState> fRows;
  std::unique_ptr<uint8[]> fPixels;
};
