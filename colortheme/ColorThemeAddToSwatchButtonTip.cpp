/*
 * Answers the same fixed text as the tip wherever the mouse is, and registers the class as an
 * implementation.
 */
#include "colortheme/ColorThemeAddToSwatchButtonTip.h"

#include "colortheme/ColorThemePanelIDs.h"
#include "plugin/ImplementationRegistration.h"

NxString ColorThemeAddToSwatchButtonTip::GetTipText(const NxPoint&) {
  return NxString("AddToSwatchButtonTip");
}

DEFINE_IMPLEMENTATION(ColorThemeAddToSwatchButtonTip, kColorThemeAddToSwatchButtonTipImpl)
