/*
 * Paints the gripper part of the panel through the shared DrawPanelPart helper, and draws nothing
 * when the visible state is 0.
 */
#include "colortheme/ColorThemeToolGripperView.h"

#include "colortheme/ColorThemePanelIDs.h"
#include "colortheme/ColorThemePanelSupport.h"
#include "plugin/ImplementationRegistration.h"

void ColorThemeToolGripperView::Kw_Draw(kwui::limnor::Limnor* surface) {
  if (GetVisibleState() != 0)
    ColorThemePanelSupport::DrawPanelPart(surface, this, ColorThemePanelSupport::PanelPart::kGripper);
}

DEFINE_PERSIST_IMPLEMENTATION(ColorThemeToolGripperView, kColorThemeToolGripperViewImpl)
