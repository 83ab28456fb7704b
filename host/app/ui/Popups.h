// Popup buttons and the popup panels they open. Opening builds the panel
// from the button's popup layout (its root carries IPopupPanel and IWindow),
// lets its attributes size it, builds its trees, attaches its observers and
// shows its window, owned by the button, as the open popup
// (kw_utils::GetOpenPopupWindow). Closing detaches, hides, and lets the
// panel go after the current user action. Main thread only.
#pragma once

#include "host/sdk/CNxUnknown.h"
#include "host/sdk/widget/IPopupPanel.h"

class PopupButton final : public CNxUnknown<IPopupButton> {
 public:
  using CNxUnknown::CNxUnknown;
  ~PopupButton() override;

  void OpenPopup() override;
  void ClosePopup(int32 reason, int32 flags) override;
  bool16 IsPopupOpen() const override { return fPanel ? kTrue : kFalse; }
  IControlView* QueryPopupPanel() const override;

  // Host side: the layout the popup is made from.
  void SetPopupLayout(const PluginID& plugin, uint32 rsrcID) {
    fPlugin = plugin;
    fRsrcID = rsrcID;
  }

 private:
  PluginID fPlugin;
  uint32 fRsrcID = 0;
  IControlView* fPanel = nullptr;  // one reference while open
};

class PopupPanel final : public CNxUnknown<IPopupPanel> {
 public:
  using CNxUnknown::CNxUnknown;
  IControlView* QueryPopupButton() const override;
};

class PopupFocus final : public CNxUnknown<IPopupFocus> {
 public:
  using CNxUnknown::CNxUnknown;
  void RestoreFocus(int32, int32) override { ++fRestores; }
  int32 RestoreCount() const { return fRestores; }

 private:
  int32 fRestores = 0;
};
