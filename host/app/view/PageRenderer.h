// PageRenderer: the stand-in host's renderer of snapshots (SnapshotUtilsEx):
// an area of a spread, or one page item alone, drawn from the page model into
// packed pixels. What is drawn comes from CollectItemPaintShapes, the
// geometry the paint test reads too: a spread's pages as white paper under
// its items, fills and text lines (character bars)
// as filled rectangles, strokes as bands centred on the frame's edge, placed
// images resampled into their rectangle. Main thread only. While a
// PageRenderer lives it is the process's snapshot renderer: the host programs
// (TestHost, tintoro_host) hold one beside their StandInHost.
//
// A request fails, allocating nothing large, when its area is empty or not
// finite, its matrix cannot be inverted, its spread or item is not in the
// page model, or it needs more than kMaxSnapshotPixels pixels.
#pragma once

#include "host/app/view/RasterCanvas.h"
#include "host/sdk/runtime/SnapshotRenderer.h"

class PageRenderer final : public SnapshotRenderer {
 public:
  // 2^25 pixels: 128 MB for a colour snapshot. The colour theme tracker asks
  // for at most 2^22.
  static constexpr uint64 kMaxSnapshotPixels = uint64{1} << 25;

  PageRenderer() { Install(this); }
  ~PageRenderer() override {
    if (Installed() == this) Install(nullptr);
  }
  PageRenderer(const PageRenderer&) = delete;
  PageRenderer& operator=(const PageRenderer&) = delete;

  ErrorCode Render(const SnapshotUtilsEx::Request& request, SnapshotUtilsEx::Pixels& out) override {
    return RenderBy(request, out, RasterCanvas::Paths::kQuick);
  }
  // Render drawing by the given canvas paths; the per-pixel ones are the
  // reference the quick ones match.
  static ErrorCode RenderBy(const SnapshotUtilsEx::Request& request, SnapshotUtilsEx::Pixels& out,
                            RasterCanvas::Paths paths);
};
