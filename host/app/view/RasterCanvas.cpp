#include "host/app/view/RasterCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

uint32 LoadArgb(const uint8* p) {
  return uint32{p[0]} << 24 | uint32{p[1]} << 16 | uint32{p[2]} << 8 | uint32{p[3]};
}

// Packed pixels to their bytes, alpha first; a pixel of alpha 0 is stored as
// 0, whatever its colour, so that every way of drawing it agrees. Written
// for the vectoriser.
void StoreArgbRow(const uint32* __restrict src, uint8* __restrict dst, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    uint32 v = src[i] >> 24 ? src[i] : 0;
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    v = (v >> 16) | (v << 16);
    v = ((v & 0x00FF00FFu) << 8) | ((v >> 8) & 0x00FF00FFu);
#endif
    std::memcpy(dst + i * 4, &v, 4);
  }
}

uint8 RoundByte(double v) { return static_cast<uint8>(std::clamp(std::lround(v), 0L, 255L)); }

void StoreArgb(uint8* p, uint32 argb) { StoreArgbRow(&argb, p, 1); }

// Source-over of non-premultiplied colours.
uint32 Over(uint32 src, uint32 dst) {
  const uint32 as = src >> 24;
  const uint32 ad = dst >> 24;
  if (as == 255 || ad == 0) return src;
  if (as == 0) return dst;
  const double sa = as / 255.0;
  const double da = ad / 255.0 * (1.0 - sa);
  const double ao = sa + da;
  uint32 out = uint32{RoundByte(ao * 255.0)} << 24;
  for (int shift = 16; shift >= 0; shift -= 8) {
    const double cs = (src >> shift) & 0xFF;
    const double cd = (dst >> shift) & 0xFF;
    out |= uint32{RoundByte((cs * sa + cd * da) / ao)} << shift;
  }
  return out;
}

// Canvas column or row of the first pixel whose centre is at or after x,
// clamped to 0 .. limit.
int64 FirstCentreAtOrAfter(double x, uint32 limit) {
  return static_cast<int64>(std::clamp(std::ceil(x - 0.5), 0.0, static_cast<double>(limit)));
}

}  // namespace

RasterCanvas::RasterCanvas(uint32 width, uint32 height, Mode mode, bool flattened)
    : fWidth(width),
      fHeight(height),
      fMode(mode),
      fFlattened(flattened),
      fRowReady(height, false),
      fPixels(new uint8[std::size_t{width} * height * BytesPerPixel()]) {}

uint8* RasterCanvas::Row(uint32 y) {
  const std::size_t rowBytes = std::size_t{fWidth} * BytesPerPixel();
  uint8* row = fPixels.get() + y * rowBytes;
  if (!fRowReady[y]) {
    std::memset(row, fMode == Mode::kColour && fFlattened ? 0xFF : 0x00, rowBytes);
    fRowReady[y] = true;
  }
  return row;
}

const uint8* RasterCanvas::Pixels() {
  for (uint32 y = 0; y < fHeight; ++y) Row(y);
  return fPixels.get();
}

std::unique_ptr<uint8[]> RasterCanvas::TakePixels() {
  Pixels();
  return std::move(fPixels);
}

template <class SpanFn>
void RasterCanvas::ForEachSpan(const RasterContours& contours, SpanFn&& fn) const {
  struct Edge {
    NxPoint p, q;
  };
  std::vector<Edge> edges;
  double top = HUGE_VAL, bottom = -HUGE_VAL;
  for (const auto& contour : contours) {
    for (std::size_t i = 0; i < contour.size(); ++i) {
      const NxPoint& p = contour[i];
      if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
      const NxPoint& q = contour[(i + 1) % contour.size()];
      if (p.y != q.y) edges.push_back({p, q});
      top = std::min(top, p.y);
      bottom = std::max(bottom, p.y);
    }
  }
  if (edges.empty()) return;
  const int64 firstRow = FirstCentreAtOrAfter(top, fHeight);
  const int64 endRow = FirstCentreAtOrAfter(bottom, fHeight);
  std::vector<double> crossings;
  for (int64 y = firstRow; y < endRow; ++y) {
    const double yc = static_cast<double>(y) + 0.5;
    crossings.clear();
    for (const Edge& e : edges) {
      if ((e.p.y <= yc) != (e.q.y <= yc)) crossings.push_back(e.p.x + (yc - e.p.y) * (e.q.x - e.p.x) / (e.q.y - e.p.y));
    }
    std::sort(crossings.begin(), crossings.end());
    for (std::size_t k = 0; k + 1 < crossings.size(); k += 2) {
      const int64 x0 = FirstCentreAtOrAfter(crossings[k], fWidth);
      const int64 x1 = FirstCentreAtOrAfter(crossings[k + 1], fWidth);
      if (x0 < x1) fn(static_cast<uint32>(y), static_cast<uint32>(x0), static_cast<uint32>(x1));
    }
  }
}

void RasterCanvas::Paint(uint8* pixel, uint32 argb) {
  if (fMode == Mode::kColour) {
    StoreArgb(pixel, Over(argb, LoadArgb(pixel)));
    return;
  }
  const uint32 as = fFlattened ? 255 : argb >> 24;
  *pixel = RoundByte(as + *pixel * (255.0 - as) / 255.0);
}

void RasterCanvas::FillPolygon(const RasterContours& contours, uint32 argb) {
  const uint32 bpp = BytesPerPixel();
  ForEachSpan(contours, [&](uint32 y, uint32 x0, uint32 x1) {
    uint8* row = Row(y);
    for (uint32 x = x0; x < x1; ++x) Paint(row + x * bpp, argb);
  });
}

void RasterCanvas::DrawImage(const RasterImage& image, const NxMatrix& imageToCanvas, const RasterContours& clip,
                             bool bilinear) {
  if (image.width == 0 || image.height == 0 || !imageToCanvas.IsFinite() || imageToCanvas.Determinant() == 0.0) return;
  const NxMatrix inv = imageToCanvas.Inverse();
  if (!inv.IsFinite()) return;
  const double w = image.width, h = image.height;
  const uint32* src = image.pixels;
  const bool whole = inv.a == 1.0 && inv.b == 0.0 && inv.c == 0.0 && inv.d == 1.0 && inv.tx == std::floor(inv.tx) &&
                     inv.ty == std::floor(inv.ty) && std::fabs(inv.tx) < 1e15 && std::fabs(inv.ty) < 1e15;

  auto pixelAt = [&](int64 ix, int64 iy) { return src[static_cast<std::size_t>(iy) * image.width + ix]; };
  auto sample = [&](double u, double v) -> uint32 {
    if (!bilinear) return pixelAt(static_cast<int64>(u), static_cast<int64>(v));
    const double sx = u - 0.5, sy = v - 0.5;
    const double fx0 = std::floor(sx), fy0 = std::floor(sy);
    const double fx = sx - fx0, fy = sy - fy0;
    const int64 x0 = std::max<int64>(static_cast<int64>(fx0), 0), y0 = std::max<int64>(static_cast<int64>(fy0), 0);
    const int64 x1 = std::min<int64>(static_cast<int64>(fx0) + 1, image.width - 1);
    const int64 y1 = std::min<int64>(static_cast<int64>(fy0) + 1, image.height - 1);
    const uint32 corners[4] = {pixelAt(x0, y0), pixelAt(x1, y0), pixelAt(x0, y1), pixelAt(x1, y1)};
    const double weights[4] = {(1 - fx) * (1 - fy), fx * (1 - fy), (1 - fx) * fy, fx * fy};
    double a = 0, c[3] = {0, 0, 0};
    for (int k = 0; k < 4; ++k) {
      const double ak = (corners[k] >> 24) * weights[k];
      a += ak;
      for (int ch = 0; ch < 3; ++ch) c[ch] += ((corners[k] >> (16 - 8 * ch)) & 0xFF) * ak;
    }
    if (a <= 0.0) return 0;
    uint32 out = uint32{RoundByte(a)} << 24;
    for (int ch = 0; ch < 3; ++ch) out |= uint32{RoundByte(c[ch] / a)} << (16 - 8 * ch);
    return out;
  };

  const uint32 bpp = BytesPerPixel();
  ForEachSpan(clip, [&](uint32 y, uint32 x0, uint32 x1) {
    if (whole) {
      // Canvas pixels map onto whole image pixels: rows are copied.
      const int64 iy = static_cast<int64>(y) + static_cast<int64>(inv.ty);
      if (iy < 0 || iy >= image.height) return;
      const int64 dx = static_cast<int64>(inv.tx);
      const int64 from = std::max<int64>(x0, -dx), to = std::min<int64>(x1, image.width - dx);
      if (from >= to) return;
      const uint32* s = src + static_cast<std::size_t>(iy) * image.width + (from + dx);
      const std::size_t n = static_cast<std::size_t>(to - from);
      const bool fresh = !fRowReady[y] && (fMode == Mode::kCoverage || !fFlattened);
      if (!fresh) {
        uint8* d = Row(y) + from * bpp;
        for (std::size_t i = 0; i < n; ++i) Paint(d + i * bpp, s[i]);
        return;
      }
      // Nothing drawn on the row yet: onto transparent pixels, the image's
      // pixels (or their alpha) are the result.
      uint8* row = fPixels.get() + std::size_t{y} * fWidth * bpp;
      std::memset(row, 0, from * bpp);
      std::memset(row + to * bpp, 0, (fWidth - to) * bpp);
      uint8* d = row + from * bpp;
      if (fMode == Mode::kColour) {
        StoreArgbRow(s, d, n);
      } else if (fFlattened) {
        std::memset(d, 0xFF, n);
      } else {
        for (std::size_t i = 0; i < n; ++i) d[i] = static_cast<uint8>(s[i] >> 24);
      }
      fRowReady[y] = true;
      return;
    }
    uint8* row = Row(y);
    const double yc = y + 0.5;
    for (uint32 x = x0; x < x1; ++x) {
      const double xc = x + 0.5;
      const double u = inv.a * xc + inv.c * yc + inv.tx;
      const double v = inv.b * xc + inv.d * yc + inv.ty;
      if (!(u >= 0.0 && u < w && v >= 0.0 && v < h)) continue;
      Paint(row + x * bpp, sample(u, v));
    }
  });
}
