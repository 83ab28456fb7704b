/*
 * Keeps regions as trees of shapes in one mutex-guarded table keyed by handle. The create calls
 * add a shape under a new handle; CombineRgn builds a node over two looked-up shapes and stores it
 * under the destination handle. Queries take a shared pointer under the lock and walk the tree
 * after releasing it, so the shape they use stays alive even if another thread deletes or replaces
 * the handle meanwhile.
 */
#include "win32/Gdi32.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace {

// A region's shape: a rectangle, a rounded rectangle, or two shapes combined.
// Shapes are immutable and shared, so a combined region stays valid after
// the regions it was made from are deleted.
struct Shape {
  // Rectangles and rounded rectangles use box, combined shapes use mode, a and b instead and leave
  // box empty.
  enum class Kind { kRect, kRoundRect, kCombined } kind = Kind::kRect;
  RECT box{0, 0, 0, 0};
  // Full width and height of the corner ellipse, not radii.
  int ellipseWidth = 0, ellipseHeight = 0;
  int mode = RGN_COPY;
  std::shared_ptr<const Shape> a, b;
};
using ShapePtr = std::shared_ptr<const Shape>;

// Left and top edges are inside, right and bottom outside: a box from 0 to 10 covers pixels 0 to
// 9.
bool InBox(const RECT& r, int x, int y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

// Pixel (x, y) is inside when its centre is.
bool Contains(const Shape& s, int x, int y) {
  switch (s.kind) {
    case Shape::Kind::kRect:
      return InBox(s.box, x, y);
    case Shape::Kind::kRoundRect: {
      if (!InBox(s.box, x, y)) return false;
      // Capping the ellipse at the box size keeps opposite corners from overlapping.
      const double rx = std::min(s.ellipseWidth, int(s.box.right - s.box.left)) / 2.0;
      const double ry = std::min(s.ellipseHeight, int(s.box.bottom - s.box.top)) / 2.0;
      // Without an ellipse the shape is the plain box; this also keeps the divisions below from
      // dividing by zero.
      if (rx <= 0 || ry <= 0) return true;
      const double px = x + 0.5, py = y + 0.5;
      // The centre of the corner ellipse nearest the pixel, when the pixel lies in a corner square.
      const double cx = px < s.box.left + rx ? s.box.left + rx : (px > s.box.right - rx ? s.box.right - rx : px);
      const double cy = py < s.box.top + ry ? s.box.top + ry : (py > s.box.bottom - ry ? s.box.bottom - ry : py);
      // Away from the corner squares at least one term is 0 and the pixel is inside. With radii of
      // 3 at the origin, pixel (0, 0) is 2.5 from the centre on both axes, giving 0.69 + 0.69,
      // outside; pixel (1, 1) gives 0.25 + 0.25, inside.
      const double dx = (px - cx) / rx, dy = (py - cy) / ry;
      return dx * dx + dy * dy <= 1.0;
    }
    case Shape::Kind::kCombined: {
      const bool inA = s.a && Contains(*s.a, x, y), inB = s.b && Contains(*s.b, x, y);
      switch (s.mode) {
        case RGN_AND: return inA && inB;
        case RGN_OR: return inA || inB;
        case RGN_XOR: return inA != inB;
        case RGN_DIFF: return inA && !inB;
        default: return inA;
      }
    }
  }
  return false;
}

RECT Bounds(const Shape& s) {
  if (s.kind != Shape::Kind::kCombined) return s.box;
  const RECT a = s.a ? Bounds(*s.a) : RECT{0, 0, 0, 0};
  const RECT b = s.b ? Bounds(*s.b) : RECT{0, 0, 0, 0};
  const auto empty = [](const RECT& r) { return r.right <= r.left || r.bottom <= r.top; };
  // What AND and DIFF leave lies within a, so a's box encloses it. An empty operand is left out of
  // the union, since its box at the origin would stretch the result: joined with {20, 0, 30, 10}
  // it would move left from 20 to 0.
  if (s.mode == RGN_COPY || s.mode == RGN_DIFF || s.mode == RGN_AND || empty(b)) return a;
  if (empty(a)) return b;
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

struct Regions {
  std::mutex mutex;
  std::unordered_map<HRGN, ShapePtr> live;
  std::uintptr_t lastHandle = 0x20000;
};

Regions& Global() {
  static Regions* regions = new Regions;  // outlives every thread's exit
  return *regions;
}

HRGN Add(ShapePtr shape) {
  Regions& r = Global();
  std::lock_guard<std::mutex> lock(r.mutex);
  // Handles only count up, from 0x20004, so a deleted handle is not given to a later region.
  r.lastHandle += 4;
  const HRGN handle = reinterpret_cast<HRGN>(r.lastHandle);
  r.live.emplace(handle, std::move(shape));
  return handle;
}

ShapePtr Find(HRGN region) {
  Regions& r = Global();
  std::lock_guard<std::mutex> lock(r.mutex);
  const auto found = r.live.find(region);
  return found == r.live.end() ? nullptr : found->second;
}

// Expects a non-null shape. RGN_COPY shares the source's shape, so a copied rectangle still counts
// as simple, while a combined shape with a non-empty box is complex.
int KindOf(const ShapePtr& shape) {
  const RECT b = Bounds(*shape);
  if (b.right <= b.left || b.bottom <= b.top) return NULLREGION;
  return shape->kind == Shape::Kind::kRect ? SIMPLEREGION : COMPLEXREGION;
}

RECT Ordered(int left, int top, int right, int bottom) {
  return {std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
}

}  // namespace

HRGN CreateRectRgn(int left, int top, int right, int bottom) {
  auto shape = std::make_shared<Shape>();
  shape->box = Ordered(left, top, right, bottom);
  return Add(std::move(shape));
}

HRGN CreateRoundRectRgn(int left, int top, int right, int bottom, int width, int height) {
  auto shape = std::make_shared<Shape>();
  shape->kind = Shape::Kind::kRoundRect;
  shape->box = Ordered(left, top, right, bottom);
  shape->ellipseWidth = std::max(width, 0);
  shape->ellipseHeight = std::max(height, 0);
  return Add(std::move(shape));
}

int CombineRgn(HRGN dest, HRGN a, HRGN b, int mode) {
  // The modes run from 1 (RGN_AND) to 5 (RGN_COPY) without gaps, so a range check is enough.
  if (mode < RGN_AND || mode > RGN_COPY) return ERROR;
  const ShapePtr shapeA = Find(a);
  const ShapePtr shapeB = mode == RGN_COPY ? nullptr : Find(b);
  // The destination must already exist, if only as an empty region, and keeps its old shape on
  // failure.
  if (!Find(dest) || !shapeA || (mode != RGN_COPY && !shapeB)) return ERROR;
  ShapePtr shape = shapeA;
  if (mode != RGN_COPY) {
    auto combined = std::make_shared<Shape>();
    combined->kind = Shape::Kind::kCombined;
    combined->mode = mode;
    combined->a = shapeA;
    combined->b = shapeB;
    shape = std::move(combined);
  }
  {
    Regions& r = Global();
    std::lock_guard<std::mutex> lock(r.mutex);
    // Replaces only the table's pointer. When dest is also a or b, the new node still holds the
    // old shape.
    r.live[dest] = shape;
  }
  return KindOf(shape);
}

BOOL PtInRegion(HRGN region, int x, int y) {
  const ShapePtr shape = Find(region);
  return shape && Contains(*shape, x, y) ? TRUE : FALSE;
}

int GetRgnBox(HRGN region, RECT* box) {
  const ShapePtr shape = Find(region);
  if (!shape) return ERROR;
  // The box is optional; callers that only want the kind pass null.
  if (box) *box = Bounds(*shape);
  return KindOf(shape);
}

BOOL DeleteObject(HGDIOBJ object) {
  Regions& r = Global();
  std::lock_guard<std::mutex> lock(r.mutex);
  return r.live.erase(static_cast<HRGN>(object)) != 0 ? TRUE : FALSE;
}

int GdiLiveRegionCount() {
  Regions& r = Global();
  std::lock_guard<std::mutex> lock(r.mutex);
  return static_cast<int>(r.live.size());
}
