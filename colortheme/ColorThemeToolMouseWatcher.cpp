/*
 * Looks up the item under the pointer with the tool's own page item search, then weighs modifier
 * keys, tool mode and sampling exclusion to allow or refuse its highlight.
 */
#include "colortheme/ColorThemeToolMouseWatcher.h"

#include "colortheme/ColorThemeIDs.h"
#include "colortheme/ColorThemeToolUtils.h"
#include "colortheme/IColorThemeAppData.h"
#include "host/sdk/tool/KeyState.h"
#include "plugin/ImplementationRegistration.h"

UIDRef ColorThemeToolMouseWatcher::GetItemUnderPoint(IControlView* view, const NxPoint& point) {
  return ColorThemeToolUtils::FindPageItemAtPoint(view, point, kTrue);
}

bool16 ColorThemeToolMouseWatcher::WantsRollover() {
  if (IsCommandKeyPressed()) return kFalse;
  bool16 wants = kTrue;
  InterfacePtr<IColorThemeAppData> state = QueryColorThemeAppData();
  // Without the theme state the mode is ignored and the highlight stays allowed.
  if (state && state->GetToolMode() == kColorThemeModeApply && !IsOptionAltKeyPressed()) wants = kFalse;
  // The exclusion counts unless the host tool is selected and the front view flag is clear.
  if ((ColorThemeToolUtils::IsFrontViewFlagSet() || !ColorThemeToolUtils::IsHostToolSelected()) &&
      ColorThemeToolUtils::IsItemExcludedFromSampling(fHitItemRef) != 0)
    wants = kFalse;
  return wants;
}

DEFINE_IMPLEMENTATION(ColorThemeToolMouseWatcher, kColorThemeToolMouseWatcherImpl)
