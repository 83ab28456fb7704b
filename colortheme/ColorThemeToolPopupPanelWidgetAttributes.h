// ColorThemeToolPopupPanelWidgetAttributes: the popup list's panel as the
// host's popup machinery asks it: its resource values, its size (one 25-point
// row per stored theme, as wide as the widest kind name plus 110; the widest
// name is measured once per process), the keys it handles. On the popup
// panel's boss; persistent. Main thread only.
#pragma once

#include "host/sdk/CNxUnknown.h"
#include "host/sdk/widget/IPopupPanel.h"

class ColorThemeToolPopupPanelWidgetAttributes : public CNxUnknown<IPopupPanelWidgetAttributes> {
 public:
  explicit ColorThemeToolPopupPanelWidgetAttributes(INxUnknown* boss)
      : CNxUnknown<IPopupPanelWidgetAttributes>(boss) {}
  ~ColorThemeToolPopupPanelWidgetAttributes() override = default;

  PluginID GetPluginID() const override { return fPluginID; }
  int32 GetRsrcID() const override { return fRsrcID; }
  WidgetID GetPanelWidgetID() const override { return fPanelWidgetID; }
  WidgetID GetFocusWidgetID() const override { return fFocusWidgetID; }
  void SetFocusWidgetID(const WidgetID& id) override;
  void SizePopupPanel(IControlView* panel) override;
  void PopupPanelShown() override {}
  void PopupPanelLosingFocus() override;
  bool16 AcceptsKey(int32 virtualKey) const override;
  int32 GetPlacement() const override { return 0; }
  void ReadWrite(INxStream* stream, const ImplementationID& implID) override;

  static constexpr NxReal kRowHeight = 25.0;
  static constexpr int32 kWidthBesideName = 110;

 private:
  int32 fRsrcID = 0;
  PluginID fPluginID;
  WidgetID fPanelWidgetID;
  WidgetID fFocusWidgetID;
};
