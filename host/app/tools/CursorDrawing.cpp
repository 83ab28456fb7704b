/*
 * Runs a cursor's draw routine against a bitmap and keeps what it drew. DrawCursor puts a new
 * drawing on the list of live targets, calls the routine and takes the drawing off again; in
 * between, QueryDrawingPort turns the opaque target pointer into a port bound to that drawing. The
 * port holds the line width, colour and open state, records operations on the drawing and has it
 * paint rectangles. It keeps a raw pointer, so it must not be used after the drawing is gone.
 */
#include "host/app/tools/CursorDrawing.h"

#include <algorithm>
#include <cmath>

#include "host/sdk/InterfacePtr.h"
#include "host/sdk/ObjectModel.h"
#include "host/sdk/tool/CursorSpec.h"

namespace {

// The drawings whose routine runs now: the only targets a port is made for.
std::vector<CursorDrawing*>& LiveDrawings() {
  static std::vector<CursorDrawing*> live;
  return live;
}

// Clamps before the cast so that a value out of range can't wrap: 0.5 gives 127.5, rounded to 128,
// and 1.2 gives 255.
uint8 Channel(NxReal v) { return static_cast<uint8>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); }

// Turns cursor units into pixel corners: at scale 2, (16, 8, 29, 21) becomes (32, 16, 58, 42).
std::vector<NxPoint> Contour(const NxRect& r, NxReal scale) {
  return {{r.left * scale, r.top * scale},
          {r.right * scale, r.top * scale},
          {r.right * scale, r.bottom * scale},
          {r.left * scale, r.bottom * scale}};
}

}  // namespace

CursorDrawing::CursorDrawing(bool scale)
    : fScale(scale), fCanvas(kUnits * (scale ? 2 : 1), kUnits * (scale ? 2 : 1), RasterCanvas::Mode::kColour, false) {}

uint32 CursorDrawing::PixelAt(uint32 x, uint32 y) const {
  // Outside the bitmap the answer is 0, the same as for a fully transparent pixel, so a caller
  // can't tell the two apart.
  if (x >= Width() || y >= Height()) return 0;
  const uint8* p = fCanvas.Pixels() + (static_cast<std::size_t>(y) * Width() + x) * 4;
  return (uint32{p[0]} << 24) | (uint32{p[1]} << 16) | (uint32{p[2]} << 8) | p[3];
}

void CursorDrawing::Record(const CursorDrawOp& op) { fOps.push_back(op); }

void CursorDrawing::Paint(const NxRect& outer, const NxRect* inner, NxReal red, NxReal green, NxReal blue) {
  const NxReal scale = fScale ? 2.0 : 1.0;
  RasterContours contours{Contour(outer, scale)};
  // The inner rectangle is a second contour that cuts a hole. Both contours run the same way
  // round, so the hole depends on FillPolygon using an even-odd rule; a nonzero rule would fill
  // it.
  if (inner) contours.push_back(Contour(*inner, scale));
  const uint32 argb = 0xFF000000u | (uint32{Channel(red)} << 16) | (uint32{Channel(green)} << 8) | Channel(blue);
  fCanvas.FillPolygon(contours, argb);
}

std::shared_ptr<CursorDrawing> DrawCursor(const CursorSpec& cursor, bool scale) {
  if (!cursor.drawProc) return nullptr;
  auto drawing = std::make_shared<CursorDrawing>(scale);
  LiveDrawings().push_back(drawing.get());
  cursor.drawProc(drawing.get(), &drawing->firstValue, &drawing->secondValue, &drawing->outFlag,
                  scale ? kTrue : kFalse);
  // Removed by value, since a routine may itself draw another cursor and change the list. From
  // here on the target pointer no longer gets a port.
  auto& live = LiveDrawings();
  live.erase(std::remove(live.begin(), live.end(), drawing.get()), live.end());
  return drawing;
}

void CursorDrawingPort::Open() {
  fOpen = true;
  if (fDrawing) fDrawing->Record({CursorDrawOp::Kind::kOpen, {}, {}});
}

void CursorDrawingPort::Close() {
  fOpen = false;
  if (fDrawing) fDrawing->Record({CursorDrawOp::Kind::kClose, {}, {}});
}

void CursorDrawingPort::SetLineWidth(NxReal width) {
  fLineWidth = width;
  if (fDrawing) fDrawing->Record({CursorDrawOp::Kind::kLineWidth, {}, {width, 0.0, 0.0}});
}

void CursorDrawingPort::SetColor(NxReal red, NxReal green, NxReal blue) {
  fColor[0] = red;
  fColor[1] = green;
  fColor[2] = blue;
  if (fDrawing) fDrawing->Record({CursorDrawOp::Kind::kColor, {}, {red, green, blue}});
}

void CursorDrawingPort::FrameRect(const NxRect& rect) {
  if (!fDrawing) return;
  // Recorded even when the port is closed or the rectangle is empty; only the painting needs an
  // open port and a real area.
  fDrawing->Record({CursorDrawOp::Kind::kFrame, rect, {}});
  if (!fOpen || rect.IsEmpty()) return;
  // The line lies wholly inside the rectangle: (16, 8, 29, 21) at width 1 leaves the hole (17, 9,
  // 28, 20). A line so wide that nothing is left inside fills the whole rectangle.
  const NxRect inner(rect.left + fLineWidth, rect.top + fLineWidth, rect.right - fLineWidth, rect.bottom - fLineWidth);
  fDrawing->Paint(rect, inner.IsEmpty() ? nullptr : &inner, fColor[0], fColor[1], fColor[2]);
}

void CursorDrawingPort::FillRect(const NxRect& rect) {
  if (!fDrawing) return;
  fDrawing->Record({CursorDrawOp::Kind::kFill, rect, {}});
  if (fOpen && !rect.IsEmpty()) fDrawing->Paint(rect, nullptr, fColor[0], fColor[1], fColor[2]);
}

ICursorDrawingPort* CursorDrawingUtils::QueryDrawingPort(void* drawingTarget, uint32*, uint32*, int32 mode,
                                                        bool16) const {
  const auto& live = LiveDrawings();
  auto* drawing = static_cast<CursorDrawing*>(drawingTarget);
  // The pointer is only compared with the live list until it is found there, so a foreign target
  // is never dereferenced and gets null.
  if (mode != 1 || std::find(live.begin(), live.end(), drawing) == live.end()) return nullptr;
  InterfacePtr<ICursorDrawingPort> port(
      static_cast<ICursorDrawingPort*>(::CreateObject(kCursorDrawingPortClass, kCursorDrawingPortInterfaceID)));
  if (port) static_cast<CursorDrawingPort*>(port.get())->SetDrawing(drawing);
  return port.forget();
}
