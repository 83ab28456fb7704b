// ItemPaint (5664, kItemPaintImpl): the paint test. The item's paint shapes
// (PaintShape, the renderer's geometry) are taken through the context's port
// transform, which the caller sets to the item's inner-to-pasteboard matrix,
// and the context's pasteboard-to-view conversion, and tested against the
// rectangle. Nothing is marked.
#pragma once

#include "host/app/page/PageObjectFacade.h"
#include "host/sdk/page/IItemPaint.h"

class ItemPaint final : public PageObjectFacade<IItemPaint> {
 public:
  using PageObjectFacade::PageObjectFacade;
  // False for a nil context or one without a port.
  bool16 PaintsInRect(IGraphicsContext* context, const NxRect& viewRect) override;
};
