// ColorThemeToolPanelMgr (on the application's boss): the life of the colour
// theme panel: made from layout 3007 while the active theme has colours,
// shown, hidden, placed beside the picked point in apply mode, raised,
// closed. Holds only a pointer to the open panel's dialog; the host owns the
// dialog and its window, and the dialog tells the manager to forget it when
// it closes. Main thread only.
#pragma once

#include "colortheme/IColorThemeToolPanelMgr.h"
#include "host/sdk/CNxUnknown.h"

class IDialog;
class IWindow;

class ColorThemeToolPanelMgr : public CNxUnknown<IColorThemeToolPanelMgr> {
 public:
  explicit ColorThemeToolPanelMgr(INxUnknown* boss) : CNxUnknown<IColorThemeToolPanelMgr>(boss) {}
  ~ColorThemeToolPanelMgr() override { ForgetPanel(); }

  void ShowPanel() override;
  void ClosePanel() override;
  void ForgetPanel() override { fPanel = nullptr; }
  void HidePanel() override;
  bool16 IsPanelVisible() override;
  void BringPanelToFront() override;

 private:
  bool CreatePanel();
  void PlacePanel(IWindow* window);

  IDialog* fPanel = nullptr;
};
