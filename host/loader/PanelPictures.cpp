/*
 * Finds the visible colour theme panel among the host's open dialogs, prints where it stands and
 * draws it into a PNG, then does the same for its popup list if a path for that was given.
 * WritePanelPictures finds the views and opens and closes the popup, while WriteWidget renders one
 * view to one file. The first failure ends the work, so the panel's picture may already be written
 * when the popup part fails.
 */
#include "host/loader/PanelPictures.h"

#include <cstdio>

#include "colortheme/ColorThemePanelIDs.h"
#include "colortheme/IColorThemeAppData.h"
#include "host/app/ui/Dialogs.h"
#include "host/app/ui/RasterPort.h"
#include "host/app/ui/WidgetActions.h"
#include "host/sdk/widget/IDialog.h"
#include "host/sdk/widget/IPanelControlData.h"
#include "host/sdk/widget/IPopupPanel.h"
#include "host/sdk/widget/IWindow.h"

bool WriteWidget(IControlView* view, const std::string& path, std::string& error) {
  constexpr NxReal kPictureScale = 2.0;
  const NxRect frame = view->GetFrame();
  // The port is sized in whole points, a fraction being cut off, and the scale is passed apart: a
  // 200 x 300 frame gives 400 x 600 pixels.
  InterfacePtr<IViewPort> port =
      RasterPort::Make(static_cast<uint32>(frame.Width()), static_cast<uint32>(frame.Height()), kPictureScale);
  if (!port) {
    error = "the widget is too large to draw";
    return false;
  }
  RasterPort::Draw(port.get(), view);
  if (RasterPort::WritePng(port.get(), path)) return true;
  error = "cannot write " + path;
  return false;
}

bool WritePanelPictures(const std::string& panelPath, const std::string& popupPath, std::string& error) {
  IDialog* panel = nullptr;
  for (IDialog* dialog : DialogRegistry::OpenDialogs()) {
    InterfacePtr<IWindow> window(dialog, kWindowInterfaceID);
    // With several visible dialogs the last one in the registry's order is kept.
    if (window && window->IsVisible()) panel = dialog;
  }
  InterfacePtr<IControlView> root(panel ? panel->QueryDialogPanel() : nullptr);
  InterfacePtr<IPanelControlData> widgets(root, kPanelControlDataInterfaceID);
  // A missing dialog and a visible one without the theme strip both end here.
  if (!widgets || !widgets->FindWidget(kColorThemeElementStripWidgetID)) {
    error = "no colour theme panel is open";
    return false;
  }
  // Not nil here: the loop accepted this dialog only after getting its window.
  InterfacePtr<IWindow> window(panel, kWindowInterfaceID);
  const tagRECT at = window->GetFrameBBox();
  InterfacePtr<IColorThemeAppData> state = QueryColorThemeAppData();
  const NxPoint pick = state ? state->GetPickPoint() : NxPoint{};
  std::printf("panel at (%d, %d), %d x %d, beside the point picked at (%g, %g)\n", static_cast<int>(at.left),
              static_cast<int>(at.top), static_cast<int>(at.right - at.left), static_cast<int>(at.bottom - at.top),
              pick.x, pick.y);
  if (!WriteWidget(root.get(), panelPath, error)) return false;
  std::printf("wrote the panel to %s\n", panelPath.c_str());
  if (popupPath.empty()) return true;

  IControlView* buttonView = widgets->FindWidget(kColorThemePopupButtonWidgetID);
  InterfacePtr<IPopupButton> button(buttonView, kPopupButtonInterfaceID);
  if (!button) {
    error = "the panel has no popup button";
    return false;
  }
  WidgetActions::Click(buttonView);
  InterfacePtr<IControlView> popup(button->QueryPopupPanel());
  if (!popup) {
    error = "the popup list did not open";
    return false;
  }
  // The result is held back so that the popup is closed after a failed write too.
  const bool written = WriteWidget(popup.get(), popupPath, error);
  button->ClosePopup(0, 0);
  if (written) std::printf("wrote the popup list (%g x %g) to %s\n", popup->GetFrame().Width(),
                           popup->GetFrame().Height(), popupPath.c_str());
  return written;
}
