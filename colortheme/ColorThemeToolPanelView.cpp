/*
 * Paints the panel's background by handing the surface and this view to the drawing helper shared
 * by the panel's parts.
 */
#include "colortheme/ColorThemeToolPanelView.h"

#include "colortheme/ColorThemePanelIDs.h"
#include "colortheme/ColorThemePanelSupport.h"
#include "plugin/ImplementationRegistration.h"

void ColorThemeToolPanelView::Kw_Draw(kwui::limnor::Limnor* surface) {
  ColorThemePanelSupport::DrawPanelPart(surface, this, ColorThemePanelSupport::PanelPart::kBackground);
}

DEFINE_PERSIST_IMPLEMENTATION(ColorThemeToolPanelView, kColorThemeToolPanelViewImpl)
