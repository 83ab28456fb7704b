// ColorThemeElementView: one colour of a theme: the panel's five elements and
// the popup rows' chips. Draws the element's colour data (RGB, three
// components), framed in black when its frame flag is set, with white and
// black selection rings in apply mode when it is the selected colour and
// framed; anything else (no components, four) shows the no-colour mark: white
// with a red diagonal. Persistent through the host view's ReadWrite. Main
// thread only.
#pragma once

#include "host/sdk/widget/KwControlView.h"

class ColorThemeElementView : public KwControlView {
 public:
  explicit ColorThemeElementView(INxUnknown* boss) : KwControlView(boss) {}
  ~ColorThemeElementView() override = default;

  // Also clears the colour: a fresh element shows the no-colour mark.
  void Init(const WidgetID& id, const NxRect& frame, uint32 rsrcID) override;
  void Draw(IViewPort* viewPort, HRGN clip) override;

 private:
  void DrawElement(IGraphicsPort* port);
};
