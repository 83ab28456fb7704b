// ColorThemeOptionsDlgController: the colour theme tool's options dialog
// (layout 3011, opened by the tool): the check box for leaving out images'
// transparency and the drop-down of the swatch colour mode (Auto, CMYK, RGB).
// Confirming writes both through SetColorThemeToolPrefsCmd, changed or not.
// Main thread only.
#pragma once

#include "host/sdk/widget/IDialog.h"

class ColorThemeOptionsDlgController : public CDialogController {
 public:
  explicit ColorThemeOptionsDlgController(INxUnknown* boss) : CDialogController(boss) {}
  ~ColorThemeOptionsDlgController() override = default;
  void InitializeDialogFields(IActiveContext* context) override;
  void ApplyDialogFields(IActiveContext* context, const WidgetID& widgetID) override;
};
