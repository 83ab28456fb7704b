#include "host/app/view/RasterCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

uint32 LoadArgb(const uint8* p) {
  return uint32{p[0]} << 24 | uint32{p[1]} << 16 | uint32{p[2]} << 8 | uint32{p[3]};
}

// Packed pixels to their bytes, alpha first; a pixel of alpha 0 is stored as
// 0, whatever its colour, so that every way of drawing it agrees. Four at a
// time in vector registers (the vectoriser leaves the byte swap scalar),
// the rest one by one.
void StoreArgbRow(const uint32* __restrict src, uint8* __restrict dst, std::size_t n) {
  std::size_t i = 0;
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
  using Four = uint32 __attribute__((vector_size(16)));
  for (; i + 4 <= n; i += 4) {
    Four v;
    std::memcpy(&v, src + i, 16);
    v &= reinterpret_cast<Four>((v >> 24) != 0);
    v = (v >> 16) | (v << 16);
    v = ((v & 0x00FF00FFu) << 8) | ((v >> 8) & 0x00FF00FFu);
    std::memcpy(dst + i * 4, &v, 16);
  }
#endif
  for (; i < n; ++i) {
    uint32 v = src[i] >> 24 ? src[i] : 0;
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    v = (v >> 16) | (v << 16);
    v = ((v & 0x00FF00FFu) << 8) | ((v >> 8) & 0x00FF00FFu);
#endif
    std::memcpy(dst + i * 4, &v, 4);
  }
}

// Rounds half away from zero, as lround does, clamped to a byte; here
// without a call, since every interpolated channel takes one.
uint8 RoundByte(double v) {
  if (!(v >= 0.5)) return 0;
  if (v >= 254.5) return 255;
  const int whole = static_cast<int>(v);
  return static_cast<uint8>(whole + (v - whole >= 0.5));
}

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

// Coverage after drawing alpha as over coverage d.
uint8 CoverOver(uint32 as, uint8 d) { return RoundByte(as + d * (255.0 - as) / 255.0); }

// Canvas column or row of the first pixel whose centre is at or after x,
// clamped to 0 .. limit.
int64 FirstCentreAtOrAfter(double x, uint32 limit) {
  return static_cast<int64>(std::clamp(std::ceil(x - 0.5), 0.0, static_cast<double>(limit)));
}

// Pixels composited a chunk at a time: a chunk of opaque pixels is stored as
// it is, which the vectoriser can do.
constexpr std::size_t kChunk = 256;

bool AllOpaque(const uint32* s, std::size_t n) {
  uint32 all = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < n; ++i) all &= s[i];
  return all >> 24 == 255;
}

void OverRow(const uint32* s, uint8* d, std::size_t n) {
  for (std::size_t i = 0; i < n; i += kChunk) {
    const std::size_t m = std::min(kChunk, n - i);
    if (AllOpaque(s + i, m)) {
      StoreArgbRow(s + i, d + i * 4, m);
      continue;
    }
    for (std::size_t k = i; k < i + m; ++k) {
      // A clear pixel leaves what is under it.
      if (s[k] >> 24) StoreArgb(d + k * 4, Over(s[k], LoadArgb(d + k * 4)));
    }
  }
}

void CoverRow(const uint32* s, uint8* d, std::size_t n) {
  for (std::size_t i = 0; i < n; i += kChunk) {
    const std::size_t m = std::min(kChunk, n - i);
    if (AllOpaque(s + i, m)) {
      std::memset(d + i, 0xFF, m);
      continue;
    }
    for (std::size_t k = i; k < i + m; ++k) d[k] = CoverOver(s[k] >> 24, d[k]);
  }
}

// Where a sample position u falls among n image pixels, for bilinear
// sampling: the two pixels either side of it (clamped to the image) and
// how far towards the second it lies.
struct Straddle {
  int64 first, second;
  double towards;
};

Straddle StraddleAt(double u, uint32 n) {
  const double s = u - 0.5;
  const double f0 = std::floor(s);
  return {std::max<int64>(static_cast<int64>(f0), 0), std::min<int64>(static_cast<int64>(f0) + 1, int64{n} - 1),
          s - f0};
}

// The four pixels around a sample, interpolated premultiplied: top left,
// top right, bottom left, bottom right. Four equal pixels give that pixel
// (clear ones 0): the weights sum to 1 within a few ulps, far from moving a
// whole channel value across a rounding boundary.
inline uint32 Bilinear(const uint32 (&corners)[4], double fx, double fy) {
  if (corners[0] == corners[1] && corners[0] == corners[2] && corners[0] == corners[3])
    return corners[0] >> 24 ? corners[0] : 0;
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
}

// Whether a sample position falls on an image n pixels across.
bool OnImage(double u, double n) { return u >= 0.0 && u < n; }

}  // namespace

RasterCanvas::RasterCanvas(uint32 width, uint32 height, Mode mode, bool flattened, Paths paths)
    : fWidth(width),
      fHeight(height),
      fMode(mode),
      fFlattened(flattened),
      fPaths(paths),
      fRows(height),
      fPixels(new uint8[std::size_t{width} * height * BytesPerPixel()]) {}

uint8* RasterCanvas::Row(uint32 y) { return RowAround(y, 0, 0); }

uint8* RasterCanvas::RowAround(uint32 y, uint32 x0, uint32 x1) {
  const uint32 bpp = BytesPerPixel();
  uint8* row = fPixels.get() + std::size_t{y} * fWidth * bpp;
  RowState& state = fRows[y];
  if (state.ready) return row;
  const uint8 start = fMode == Mode::kColour && fFlattened ? 0xFF : 0x00;
  std::memset(row, start, std::size_t{x0} * bpp);
  std::memset(row + std::size_t{x1} * bpp, start, std::size_t{fWidth - x1} * bpp);
  if (state.hasRun) {
    // The run where the caller does not write.
    const auto fill = [&](uint32 from, uint32 to) {
      if (from < to) FillPixels(row + std::size_t{from} * bpp, to - from, state.runPixel);
    };
    fill(state.runFrom, std::min(state.runTo, x0));
    fill(std::max(state.runFrom, x1), state.runTo);
  }
  state.ready = true;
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
  *pixel = CoverOver(fFlattened ? 255 : argb >> 24, *pixel);
}

void RasterCanvas::CompositeSpan(uint32 y, uint32 x, const uint32* s, std::size_t n) {
  const uint32 bpp = BytesPerPixel();
  const uint32 end = static_cast<uint32>(x + n);
  if (fMode == Mode::kCoverage && fFlattened) {
    std::memset(RowAround(y, x, end) + x, 0xFF, n);
    return;
  }
  const RowState& state = fRows[y];
  if (!state.ready && AllOpaque(s, n)) {
    // Opaque pixels hide whatever the row holds (paper, say): only the
    // rest of the row is set.
    uint8* d = RowAround(y, x, end) + std::size_t{x} * bpp;
    if (fMode == Mode::kColour) StoreArgbRow(s, d, n);
    else std::memset(d, 0xFF, n);
    return;
  }
  if (state.ready || state.hasRun || fFlattened) {
    uint8* d = Row(y) + std::size_t{x} * bpp;
    if (fMode == Mode::kColour) OverRow(s, d, n);
    else CoverRow(s, d, n);
    return;
  }
  // Nothing drawn on the row yet: onto transparent pixels, the pixels (or
  // their alpha) are the result.
  uint8* d = RowAround(y, x, end) + std::size_t{x} * bpp;
  if (fMode == Mode::kColour) {
    StoreArgbRow(s, d, n);
  } else {
    for (std::size_t i = 0; i < n; ++i) d[i] = static_cast<uint8>(s[i] >> 24);
  }
}

void RasterCanvas::FillOpaqueSpan(uint32 y, uint32 x0, uint32 x1, const uint8* stored) {
  RowState& state = fRows[y];
  if (!state.ready && !state.hasRun) {
    state.hasRun = true;
    state.runFrom = x0;
    state.runTo = x1;
    std::memcpy(state.runPixel, stored, BytesPerPixel());
    return;
  }
  FillPixels(RowAround(y, x0, x1) + std::size_t{x0} * BytesPerPixel(), x1 - x0, stored);
}

void RasterCanvas::FillPixels(uint8* d, std::size_t n, const uint8* stored) const {
  if (fMode == Mode::kCoverage) {
    std::memset(d, stored[0], n);
    return;
  }
  for (std::size_t i = 0; i < n; ++i, d += 4) std::memcpy(d, stored, 4);
}

void RasterCanvas::FillSpan(uint32 y, uint32 x0, uint32 x1, uint32 argb, const uint8* coverTable) {
  if (fMode == Mode::kCoverage) {
    if (coverTable[0] == 255) {
      const uint8 full[4] = {0xFF, 0xFF, 0xFF, 0xFF};
      FillOpaqueSpan(y, x0, x1, full);
      return;
    }
    uint8* d = Row(y) + x0;
    for (uint32 x = x0; x < x1; ++x, ++d) *d = coverTable[*d];
    return;
  }
  const uint32 as = argb >> 24;
  if (as == 0) return;  // leaves every pixel as it is
  if (as == 255) {
    uint8 stored[4];
    StoreArgb(stored, argb);
    FillOpaqueSpan(y, x0, x1, stored);
    return;
  }
  uint8* d = Row(y) + std::size_t{x0} * 4;
  // Under a fill most pixels are alike: the last result is kept.
  uint32 under = LoadArgb(d), result = Over(argb, under);
  for (uint32 x = x0; x < x1; ++x, d += 4) {
    const uint32 here = LoadArgb(d);
    if (here != under) {
      under = here;
      result = Over(argb, here);
    }
    StoreArgb(d, result);
  }
}

void RasterCanvas::FillPolygon(const RasterContours& contours, uint32 argb) {
  const uint32 bpp = BytesPerPixel();
  if (fPaths == Paths::kPerPixel) {
    ForEachSpan(contours, [&](uint32 y, uint32 x0, uint32 x1) {
      uint8* row = Row(y);
      for (uint32 x = x0; x < x1; ++x) Paint(row + x * bpp, argb);
    });
    return;
  }
  // A coverage fill maps each coverage to one result.
  uint8 coverTable[256];
  if (fMode == Mode::kCoverage) {
    const uint32 as = fFlattened ? 255 : argb >> 24;
    for (int d = 0; d < 256; ++d) coverTable[d] = CoverOver(as, static_cast<uint8>(d));
  }
  ForEachSpan(contours, [&](uint32 y, uint32 x0, uint32 x1) { FillSpan(y, x0, x1, argb, coverTable); });
}

void RasterCanvas::DrawImage(const RasterImage& image, const NxMatrix& imageToCanvas, const RasterContours& clip,
                             bool bilinear) {
  if (image.width == 0 || image.height == 0 || !imageToCanvas.IsFinite() || imageToCanvas.Determinant() == 0.0) return;
  const NxMatrix inv = imageToCanvas.Inverse();
  if (!inv.IsFinite()) return;
  const uint32* src = image.pixels;
  if (fPaths == Paths::kQuick) {
    const bool whole = inv.a == 1.0 && inv.b == 0.0 && inv.c == 0.0 && inv.d == 1.0 && inv.tx == std::floor(inv.tx) &&
                       inv.ty == std::floor(inv.ty) && std::fabs(inv.tx) < 1e15 && std::fabs(inv.ty) < 1e15;
    if (whole) {
      // Canvas pixels map onto whole image pixels: rows are copied, and the
      // four pixels around a centre weigh nothing but the first.
      const int64 dx = static_cast<int64>(inv.tx);
      ForEachSpan(clip, [&](uint32 y, uint32 x0, uint32 x1) {
        const int64 iy = static_cast<int64>(y) + static_cast<int64>(inv.ty);
        if (iy < 0 || iy >= image.height) return;
        const int64 from = std::max<int64>(x0, -dx), to = std::min<int64>(x1, image.width - dx);
        if (from >= to) return;
        CompositeSpan(y, static_cast<uint32>(from), src + static_cast<std::size_t>(iy) * image.width + (from + dx),
                      static_cast<std::size_t>(to - from));
      });
      return;
    }
    // The column table is kept no larger than the canvas: a canvas only a
    // row or two high gains nothing from it.
    if (inv.b == 0.0 && inv.c == 0.0 && std::size_t{fHeight} * BytesPerPixel() >= sizeof(Straddle))
      return DrawAxisAligned(image, inv, clip, bilinear);
  }

  const double w = image.width, h = image.height;
  auto pixelAt = [&](int64 ix, int64 iy) { return src[static_cast<std::size_t>(iy) * image.width + ix]; };
  const uint32 bpp = BytesPerPixel();
  ForEachSpan(clip, [&](uint32 y, uint32 x0, uint32 x1) {
    uint8* row = Row(y);
    const double yc = y + 0.5;
    for (uint32 x = x0; x < x1; ++x) {
      const double xc = x + 0.5;
      const double u = inv.a * xc + inv.c * yc + inv.tx;
      const double v = inv.b * xc + inv.d * yc + inv.ty;
      if (!(OnImage(u, w) && OnImage(v, h))) continue;
      if (!bilinear) {
        Paint(row + x * bpp, pixelAt(static_cast<int64>(u), static_cast<int64>(v)));
        continue;
      }
      const Straddle sx = StraddleAt(u, image.width), sy = StraddleAt(v, image.height);
      const uint32 corners[4] = {pixelAt(sx.first, sy.first), pixelAt(sx.second, sy.first),
                                 pixelAt(sx.first, sy.second), pixelAt(sx.second, sy.second)};
      Paint(row + x * bpp, Bilinear(corners, sx.towards, sy.towards));
    }
  });
}

// With b and c zero, u depends on the column alone and v on the row alone
// (adding c * y or b * x, a zero, changes no sum but a zero's sign), so
// each is worked out once; u grows with the column, so the columns on the
// image are one run.
void RasterCanvas::DrawAxisAligned(const RasterImage& image, const NxMatrix& inv, const RasterContours& clip,
                                   bool bilinear) {
  const double w = image.width, h = image.height;
  std::vector<Straddle> columns(fWidth);
  int64 onFrom = fWidth, onTo = 0;
  for (uint32 x = 0; x < fWidth; ++x) {
    const double u = inv.a * (x + 0.5) + inv.tx;
    if (!OnImage(u, w)) continue;
    onFrom = std::min<int64>(onFrom, x);
    onTo = x + 1;
    columns[x] = bilinear ? StraddleAt(u, image.width) : Straddle{static_cast<int64>(u), 0, 0.0};
  }
  if (onFrom >= onTo) return;
  std::vector<uint32> samples(fWidth);
  ForEachSpan(clip, [&](uint32 y, uint32 x0, uint32 x1) {
    const double v = inv.d * (y + 0.5) + inv.ty;
    if (!OnImage(v, h)) return;
    const int64 from = std::max<int64>(x0, onFrom), to = std::min<int64>(x1, onTo);
    if (from >= to) return;
    const std::size_t n = static_cast<std::size_t>(to - from);
    const Straddle* col = columns.data() + from;
    if (!bilinear) {
      const uint32* row = image.pixels + static_cast<std::size_t>(v) * image.width;
      for (std::size_t i = 0; i < n; ++i) samples[i] = row[col[i].first];
    } else {
      const Straddle sy = StraddleAt(v, image.height);
      const uint32* top = image.pixels + static_cast<std::size_t>(sy.first) * image.width;
      const uint32* bottom = image.pixels + static_cast<std::size_t>(sy.second) * image.width;
      for (std::size_t i = 0; i < n; ++i) {
        const uint32 corners[4] = {top[col[i].first], top[col[i].second], bottom[col[i].first],
                                   bottom[col[i].second]};
        samples[i] = Bilinear(corners, col[i].towards, sy.towards);
      }
    }
    CompositeSpan(y, static_cast<uint32>(from), samples.data(), n);
  });
}
