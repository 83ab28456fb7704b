/*
 * Builds the tip by inserting the translated name of the active theme's kind into the translated
 * tip string.
 */
#include "colortheme/ColorThemeToolPopupPanelButtonTip.h"

#include "colortheme/ColorThemeToolUtils.h"
#include "colortheme/IColorThemeAppData.h"
#include "colortheme/ColorThemePanelIDs.h"
#include "plugin/ImplementationRegistration.h"

NxString ColorThemeToolPopupPanelButtonTip::GetTipText(const NxPoint&) {
  NxString kindName;
  // Without the app data the name stays empty, and the tip is still built and returned.
  if (InterfacePtr<IColorThemeAppData> state = QueryColorThemeAppData()) {
    kindName = ColorThemeToolUtils::GetThemeKindName(state->GetActiveThemeKind());
    kindName.Translate();
  }
  const NxString none;
  NxString tip("PopupPanelButtonTip");
  tip.Translate();
  tip.ReplaceStringParameters(&kindName, &none, &none, &none, &none, &none, &none);
  return tip;
}

DEFINE_IMPLEMENTATION(ColorThemeToolPopupPanelButtonTip, kColorThemeToolPopupPanelButtonTipImpl)
