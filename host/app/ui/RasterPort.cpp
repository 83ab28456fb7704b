/*
 * Renders widgets into a bitmap and reads the pixels back. Make creates the view port boss and
 * gives its graphics port a canvas, Draw runs a view against that port, and Pixel and WritePng
 * then read the same canvas. Path points are multiplied by the device scale only when a fill or
 * stroke paints them, and both empty the path afterwards.
 */
#include "host/app/ui/RasterPort.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "host/sdk/ObjectModel.h"
#include "host/sdk/page/IControlView.h"
#include "host/sdk/widget/WidgetIDs.h"
#include "tools/image/ImageFile.h"

namespace {
// A bitmap larger than this is refused (a 4K screen at scale 2 fits).
constexpr uint64 kMaxPixels = 64ull * 1024 * 1024;

// Clamping first keeps the result inside a byte; 0.5 gives 127.5, which rounds to 128.
uint8 Channel(NxReal v) { return static_cast<uint8>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); }

// The cast is unchecked: the port has to come from a boss whose graphics port is a
// RasterGraphicsPort, as Make creates it.
RasterGraphicsPort* PortOf(IViewPort* port) {
  return port ? static_cast<RasterGraphicsPort*>(port->GetGraphicsPort()) : nullptr;
}
}  // namespace

uint32 RasterGraphicsPort::Argb() const {
  const auto& c = fState.current;
  return 0xFF000000u | uint32(Channel(c.red)) << 16 | uint32(Channel(c.green)) << 8 | Channel(c.blue);
}

void RasterGraphicsPort::Fill() {
  RasterContours contours;
  for (const auto& figure : fState.path) {
    std::vector<NxPoint> points;
    for (const NxPoint& p : figure.points) points.push_back({p.x * fScale, p.y * fScale});
    // Fewer than three points enclose no area, so such a figure adds no contour.
    if (points.size() >= 3) contours.push_back(std::move(points));
  }
  if (fCanvas && !contours.empty()) fCanvas->FillPolygon(contours, Argb());
  fState.path.clear();
}

void RasterGraphicsPort::Stroke() {
  // The line width is in drawing units: the transform's scale applies to it.
  const NxMatrix& m = fState.current.transform;
  // The square root of the determinant is the transform's mean scale. With a line width of 2, a
  // uniform transform of 3 (determinant 9) and a device scale of 2, half is 2 * 3 * 2 / 2 = 6, a
  // band 12 pixels wide.
  const NxReal half = fState.current.lineWidth * std::sqrt(std::fabs(m.Determinant())) * fScale / 2.0;
  for (const auto& figure : fState.path) {
    std::vector<NxPoint> points = figure.points;
    if (figure.closed && points.size() > 1) points.push_back(points.front());
    for (std::size_t i = 1; i < points.size(); ++i) {
      const NxPoint a{points[i - 1].x * fScale, points[i - 1].y * fScale};
      const NxPoint b{points[i].x * fScale, points[i].y * fScale};
      const NxReal dx = b.x - a.x, dy = b.y - a.y, length = std::hypot(dx, dy);
      // A repeated point has no direction, and the division below would be by zero.
      if (length == 0.0 || !fCanvas) continue;
      // Each band runs half a width past both ends, so that corners close.
      const NxReal ux = dx / length * half, uy = dy / length * half;
      const NxPoint s{a.x - ux, a.y - uy}, e{b.x + ux, b.y + uy};
      // (-uy, ux) is the segment's direction turned a quarter. From (0,0) to (10,0) with half 1, s
      // is (-1,0) and e is (11,0), so the corners are (-1,1), (11,1), (11,-1) and (-1,-1).
      fCanvas->FillPolygon({{{s.x - uy, s.y + ux}, {e.x - uy, e.y + ux}, {e.x + uy, e.y - ux}, {s.x + uy, s.y - ux}}},
                           Argb());
    }
  }
  fState.path.clear();
}

void RasterGraphicsPort::SetUp(uint32 width, uint32 height, NxReal scale) {
  fScale = scale;
  // Rounded up so that a partly covered last pixel still exists: 10 points at 1.25 need 13 pixels.
  fCanvas = std::make_unique<RasterCanvas>(static_cast<uint32>(std::ceil(width * scale)),
                                           static_cast<uint32>(std::ceil(height * scale)),
                                           RasterCanvas::Mode::kColour, true);
}

IGraphicsPort* RasterViewPort::GetGraphicsPort() const {
  InterfacePtr<IGraphicsPort> port(fBoss, kGraphicsPortInterfaceID);
  return port.get();  // the boss keeps it
}

InterfacePtr<IViewPort> RasterPort::Make(uint32 width, uint32 height, NxReal scale) {
  // The negated test also refuses a NaN scale. The product is taken in floating point, so large
  // sizes cannot wrap around below the limit.
  if (!(scale > 0.0) || std::ceil(width * scale) * std::ceil(height * scale) > double(kMaxPixels)) return {};
  InterfacePtr<IViewPort> port(static_cast<IViewPort*>(::CreateObject(kRasterViewPortClass, kViewPortInterfaceID)));
  if (RasterGraphicsPort* raster = PortOf(port.get())) raster->SetUp(width, height, scale);
  return port;
}

void RasterPort::Draw(IViewPort* port, IControlView* view) {
  if (!port || !view || !port->GetGraphicsPort()) return;
  // Drops any transform left by an earlier drawing on the same port.
  port->GetGraphicsPort()->SetTransform(NxMatrix{});
  view->Draw(port, nullptr);
}

uint32 RasterPort::Pixel(IViewPort* port, uint32 x, uint32 y) {
  RasterGraphicsPort* raster = PortOf(port);
  RasterCanvas* canvas = raster ? raster->Canvas() : nullptr;
  if (!canvas || x >= canvas->Width() || y >= canvas->Height()) return 0;
  // Four bytes a pixel in the order alpha, red, green, blue, with rows packed without padding.
  const uint8* p = canvas->Pixels() + (std::size_t(y) * canvas->Width() + x) * 4;
  return uint32(p[0]) << 24 | uint32(p[1]) << 16 | uint32(p[2]) << 8 | p[3];
}

bool RasterPort::WritePng(IViewPort* port, const std::string& path) {
  RasterGraphicsPort* raster = PortOf(port);
  RasterCanvas* canvas = raster ? raster->Canvas() : nullptr;
  if (!canvas) return false;
  const uint8* pixels = canvas->Pixels();
  const std::size_t count = std::size_t(canvas->Width()) * canvas->Height();
  std::vector<uint8> rgb(count * 3);
  // The offset of 1 skips the alpha byte, since the PNG is written as plain RGB.
  for (std::size_t i = 0; i < count; ++i)
    for (int c = 0; c < 3; ++c) rgb[i * 3 + c] = pixels[i * 4 + 1 + c];
  std::string error;
  return WriteRgbPng(path, canvas->Width(), canvas->Height(), rgb, error);
}
