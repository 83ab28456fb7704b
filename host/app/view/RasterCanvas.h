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

  // Allocates width * height pixels; the caller keeps that within its budget.
  RasterCanvas(uint32 width, uint32 height, Mode mode, bool flattened);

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
  void Paint(uint8* pixel, uint32 argb);

  uint32 fWidth;
  uint32 fHeight;
  Mode fMode;
  bool fFlattened;
  // Rows are set to their starting value only when first drawn on (or
  // handed out), so an image that covers a row is written once, not twice.
  std::vector<bool> fRowReady;
  std::unique_ptr<uint8[]> fPixels;
};
