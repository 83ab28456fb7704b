// The state a graphics port keeps between drawing calls: transform, colour,
// line width, the saved copies of GSave, and the path being built (points in
// device coordinates, the transform applied as each point is added). Shared
// by the host's ports (GraphicsPortBase below); one per port, main thread only.
#pragma once

#include <vector>

#include "host/sdk/CNxUnknown.h"
#include "host/sdk/page/IGraphicsPort.h"


struct GraphicsPortState {
  struct Settings {
    NxMatrix transform;
    NxReal red = 0.0, green = 0.0, blue = 0.0;
    NxReal lineWidth = 1.0;
  };
  // One figure of the path; closed figures join their last point to the first.
  struct Figure {
    std::vector<NxPoint> points;
    bool closed = false;
  };

  Settings current;
  std::vector<Settings> saved;
  std::vector<Figure> path;

  void Save() { saved.push_back(current); }
  void Restore() {
    if (saved.empty()) return;
    current = saved.back();
    saved.pop_back();
  }
  void MoveTo(NxReal x, NxReal y) { path.push_back({{current.transform.Transform({x, y})}, false}); }
  void LineTo(NxReal x, NxReal y) {
    if (path.empty()) path.push_back({});
    path.back().points.push_back(current.transform.Transform({x, y}));
  }
  void Rectangle(const NxRect& r) {
    MoveTo(r.left, r.top);
    LineTo(r.right, r.top);
    LineTo(r.right, r.bottom);
    LineTo(r.left, r.bottom);
    path.back().closed = true;
  }
  void ClosePath() {
    if (!path.empty()) path.back().closed = true;
  }
};

// A port's state keeping: everything but how the port marks and paints.
class GraphicsPortBase : public CNxUnknown<IGraphicsPort> {
 public:
  using CNxUnknown::CNxUnknown;
  NxMatrix GetTransform() const override { return fState.current.transform; }
  void SetTransform(const NxMatrix& transform) override { fState.current.transform = transform; }
  void GSave() override { fState.Save(); }
  void GRestore() override { fState.Restore(); }
  void SetRGBColor(NxReal red, NxReal green, NxReal blue) override {
    fState.current.red = red;
    fState.current.green = green;
    fState.current.blue = blue;
  }
  void SetLineWidth(NxReal width) override { fState.current.lineWidth = width; }
  void MoveTo(NxReal x, NxReal y) override { fState.MoveTo(x, y); }
  void LineTo(NxReal x, NxReal y) override { fState.LineTo(x, y); }
  void Rectangle(const NxRect& rect) override { fState.Rectangle(rect); }
  void ClosePath() override { fState.ClosePath(); }

 protected:
  GraphicsPortState fState;
};
