/*
 * Moves two tool preferences between the session and the dialog's widgets. Opening reads them from
 * the session preferences into the check box and the drop-down; confirming reads the widgets back
 * and sends both values in one command, so the dialog doesn't write the preferences directly. Each
 * widget is looked up by id on every use, and no pointer to it is kept.
 */
#include "colortheme/ColorThemeOptionsDlgController.h"

#include "colortheme/ColorThemeIDs.h"
#include "colortheme/ColorThemePanelIDs.h"
#include "colortheme/ColorThemePanelSupport.h"
#include "colortheme/IColorThemeToolPrefs.h"
#include "colortheme/ISetColorThemeToolPrefsCmdData.h"
#include "host/sdk/CmdUtils.h"
#include "host/sdk/widget/IWidgetData.h"
#include "plugin/ImplementationRegistration.h"

namespace {

// Drop-down items stand for the modes 0, 1 and 2; anything else is the first.
int32 ModeItem(int32 mode) {
  return mode == kSwatchColorModeCMYK || mode == kSwatchColorModeRGB ? mode : kSwatchColorModeAuto;
}

// Finds a widget by id and asks it for one data interface. The result can be null, so callers test
// it before use.
template <class T>
InterfacePtr<T> WidgetData(INxUnknown* dialog, const WidgetID& id, const NxIID& iid) {
  return InterfacePtr<T>(ColorThemePanelSupport::FindWidget(dialog, id), iid);
}

}  // namespace

void ColorThemeOptionsDlgController::InitializeDialogFields(IActiveContext*) {
  InterfacePtr<IColorThemeToolPrefs> prefs(
      static_cast<IColorThemeToolPrefs*>(QuerySessionPreferences(kColorThemeToolPrefsInterfaceID)));
  // Without preferences the widgets keep the state they already have.
  if (!prefs) return;
  if (auto check = WidgetData<ITriStateControlData>(this, kColorThemeIgnoreTransparencyWidgetID,
                                                    kTriStateControlDataInterfaceID))
    check->SetState(prefs->GetIgnoreTransparency() ? ITriStateControlData::kSelected
                                                   : ITriStateControlData::kUnselected,
                    kTrue, kTrue);
  if (auto modes = WidgetData<IDropDownListController>(this, kColorThemeSwatchColorModeWidgetID,
                                                       kDropDownListControllerInterfaceID))
    modes->Select(ModeItem(prefs->GetSwatchColorMode()), kTrue, kTrue);
}

void ColorThemeOptionsDlgController::ApplyDialogFields(IActiveContext*, const WidgetID&) {
  auto modes =
      WidgetData<IDropDownListController>(this, kColorThemeSwatchColorModeWidgetID, kDropDownListControllerInterfaceID);
  auto check =
      WidgetData<ITriStateControlData>(this, kColorThemeIgnoreTransparencyWidgetID, kTriStateControlDataInterfaceID);
  // ModeItem also guards the way back: a selection outside the three items, such as -1, is stored
  // as Auto, and so is a missing drop-down. A missing check box likewise counts as unselected.
  const int32 mode = modes ? ModeItem(modes->GetSelected()) : kSwatchColorModeAuto;
  const bool16 ignoreTransparency = check && check->IsSelected() ? kTrue : kFalse;
  InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kSetColorThemeToolPrefsCmdClass));
  InterfacePtr<ISetColorThemeToolPrefsCmdData> data(command, kSetColorThemeToolPrefsCmdDataInterfaceID);
  // The command is processed only once its data interface has been found and filled with both
  // values.
  if (!data) return;
  data->Set(ignoreTransparency, mode);
  CmdUtils::ProcessCommand(command.get());
}

DEFINE_IMPLEMENTATION(ColorThemeOptionsDlgController, kColorThemeOptionsDlgControllerImpl)
