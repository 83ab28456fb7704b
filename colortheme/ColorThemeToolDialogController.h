// ColorThemeToolDialogController: the theme panel's controller (on the
// panel's root widget, made with the panel from layout 3007). The first
// initialisation puts five colour elements into the strip, 31 points apart,
// and lays the panel out around them; every initialisation fills them with
// the active theme's colours and enables the upload button unless an upload
// runs. Closing tells the panel manager to forget the panel. Holds one
// reference per element it made. Main thread only.
#pragma once

#include <vector>

#include "host/sdk/InterfacePtr.h"
#include "host/sdk/widget/IDialog.h"

class ColorThemeToolDialogController : public CDialogController {
 public:
  explicit ColorThemeToolDialogController(INxUnknown* boss) : CDialogController(boss) {}
  ~ColorThemeToolDialogController() override = default;

  void InitializeDialogFields(IActiveContext* context) override;
  void ClosingDialog(IActiveContext* context) override;
  virtual void RefreshPanel();

  static constexpr int32 kElementCount = 5;
  static constexpr NxReal kElementSize = 32.0;
  static constexpr NxReal kElementStep = 31.0;  // neighbours share their one-point frames
  static constexpr NxReal kStripWidth = kElementCount * kElementStep + 1.0;
  static constexpr NxReal kBackgroundWidth = 259.0;

 private:
  void CreateElements();

  std::vector<InterfacePtr<IControlView>> fElements;
};
