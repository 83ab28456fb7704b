/*
 * Paints one solid rectangle, stroked or filled, on a surface's port; the save and restore around
 * each drawing keep its colour and line width from leaking into what is drawn next.
 */
#include "host/sdk/widget/WidgetDrawing.h"

namespace kw_utils {

void KwStrokeRect(kwui::limnor::Limnor* surface, const NxRect& rect, const RGBColor& color, NxReal width) {
  IGraphicsPort* port = surface ? surface->GetPort() : nullptr;
  // A nil surface or one without a port draws nothing.
  if (port == nullptr) return;
  port->GSave();
  port->SetRGBColor(color.red, color.green, color.blue);
  port->SetLineWidth(width);
  port->Rectangle(rect);
  port->Stroke();
  port->GRestore();
}

void KwFillRect(kwui::limnor::Limnor* surface, const NxRect& rect, const RGBColor& color) {
  IGraphicsPort* port = surface ? surface->GetPort() : nullptr;
  if (port == nullptr) return;
  port->GSave();
  port->SetRGBColor(color.red, color.green, color.blue);
  port->FillRect(rect);
  port->GRestore();
}

}  // namespace kw_utils
