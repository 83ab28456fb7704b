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

  const std::vector<uint8>& Pixels() const { return fPixels; }
  std::vector<uint8> TakePixels() { return std::move(fPixels); }

 private:
  template <class SpanFn>
  void ForEachSpan(const RasterContours& contours, SpanFn&& fn) const;
  void Paint(std::size_t index, uint32 argb);

  uint32 fWidth;
  uint32 fHeight;
  Mode fMode;
  bool fFlattened;
  // Nothing drawn yet: drawing onto transparent pixels is a plain copy.
  bool fBlank;
  std::vector<uint8> fPixels;
};
