/*
 * Decides whether an item would paint inside a view rectangle by carrying its paint shapes into
 * view coordinates and testing them there.
 */
#include "host/app/page/ItemPaint.h"

#include "host/app/page/PageModel.h"
#include "host/app/page/PaintShape.h"
#include "host/sdk/page/IGraphicsContext.h"
#include "host/sdk/page/IGraphicsPort.h"

bool16 ItemPaint::PaintsInRect(IGraphicsContext* context, const NxRect& viewRect) {
  IGraphicsPort* port = context ? context->GetGraphicsPort() : nullptr;
  if (!port) return kFalse;
  std::vector<PaintShape> shapes;
  CollectItemPaintShapes(DataBase(), OwnUID(), shapes);
  // Shapes are placed by the model; the port says where the item is drawn.
  const NxMatrix itemToPasteboard = PageModel::InnerToPasteboard(DataBase(), OwnUID());
  // Applied from the right: pasteboard to item space, the port's transform, then content to view.
  // With the port set to itemToPasteboard, the first two cancel out.
  const NxMatrix pasteboardToView =
      context->GetContentToViewMatrix().After(port->GetTransform()).After(itemToPasteboard.Inverse());
  return ShapesTouchRect(shapes, pasteboardToView, viewRect) ? kTrue : kFalse;
}
