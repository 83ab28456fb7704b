// RasterPort: a view port (kRasterViewPortClass) that draws into a colour
// bitmap (the page renderer's RasterCanvas, white paper) at a scale of device
// pixels per point. Fills paint the path even-odd; strokes paint each
// segment as a band of the line width. It also answers the colour-managed
// view port (5638) and its colour settings (31774). Host side:
// RasterPort::Draw renders a widget and what it holds; WritePng saves it.
// Main thread only.
#pragma once

#include <memory>
#include <string>

#include "host/app/page/GraphicsPortState.h"
#include "host/app/view/RasterCanvas.h"
#include "host/sdk/CNxUnknown.h"
#include "host/sdk/InterfacePtr.h"
#include "host/sdk/page/IControlView.h"
#include "host/sdk/page/IViewPort.h"

class RasterGraphicsPort final : public GraphicsPortBase {
 public:
  using GraphicsPortBase::GraphicsPortBase;
  bool16 IsMarking() const override { return kTrue; }
  void Fill() override;
  void Stroke() override;

  // Host side: a canvas of width x height points at scale pixels per point.
  void SetUp(uint32 width, uint32 height, NxReal scale);
  RasterCanvas* Canvas() const { return fCanvas.get(); }
  NxReal Scale() const { return fScale; }

 private:
  uint32 Argb() const;
  std::unique_ptr<RasterCanvas> fCanvas;
  NxReal fScale = 1.0;
};

class RasterViewPort final : public CNxUnknown<IViewPort> {
 public:
  using CNxUnknown::CNxUnknown;
  IGraphicsPort* GetGraphicsPort() const override;
};

class RasterPort {
 public:
  // A new view port of width x height points at scale; nil when too large.
  static InterfacePtr<IViewPort> Make(uint32 width, uint32 height, NxReal scale);
  // Draws view (and its children) with its top-left corner at the origin.
  static void Draw(IViewPort* port, IControlView* view);
  // 0xAARRGGBB of the pixel (device pixels); 0 outside.
  static uint32 Pixel(IViewPort* port, uint32 x, uint32 y);
  static bool WritePng(IViewPort* port, const std::string& path);
};
