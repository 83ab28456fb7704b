/*
 * Draws a row in layers, so the order counts: the base class paints first and the box then covers
 * part of it.
 */
#include "colortheme/ColorThemeToolPopupPanelTreeNodeControlView.h"

#include "colortheme/ColorThemePanelIDs.h"
#include "host/sdk/widget/WidgetDrawing.h"
#include "plugin/ImplementationRegistration.h"

void ColorThemeToolPopupPanelTreeNodeControlView::Kw_Draw(kwui::limnor::Limnor* surface) {
  KwTreeNodeControlView::Kw_Draw(surface);
  const NxRect chipBox{9, 3, 92, 22};
  kw_utils::KwStrokeRect(surface, chipBox, RGBColor{0, 0, 0}, 1.0);
  // Inset by 1 on each side, to 10, 4, 91, 21, which keeps the fill off the border.
  kw_utils::KwFillRect(surface, {chipBox.left + 1, chipBox.top + 1, chipBox.right - 1, chipBox.bottom - 1},
                       RGBColor{1, 1, 1});
}

DEFINE_PERSIST_IMPLEMENTATION(ColorThemeToolPopupPanelTreeNodeControlView,
                              kColorThemeToolPopupPanelTreeNodeControlViewImpl)
