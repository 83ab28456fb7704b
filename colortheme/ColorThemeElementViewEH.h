// ColorThemeElementViewEH: a press on one of the panel's colour elements
// selects its colour and puts the tool in apply mode; when the user goes on
// to drag, the element's colour is dragged as a swatch (command sequence
// "DragThemeColor", usage event "Color Drop"). On the element's boss.
// Main thread only.
#pragma once

#include "host/sdk/widget/IEventHandler.h"

class ColorThemeElementViewEH : public KwHostedWidgetEH {
 public:
  explicit ColorThemeElementViewEH(INxUnknown* boss) : KwHostedWidgetEH(boss) {}
  ~ColorThemeElementViewEH() override = default;
  bool16 LButtonDn(IEvent* event) override;

 private:
  bool16 DragColor(IEvent* event);
};
