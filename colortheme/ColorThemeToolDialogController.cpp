/*
 * Builds the strip of colour elements once and refreshes it from the theme state at each
 * initialisation. CreateElements fills fElements, and RefreshPanel walks that list, so creation
 * has to come first. RefreshPanel also sets the upload button from the Chromora service,
 * independently of whether the theme state is available.
 */
#include "colortheme/ColorThemeToolDialogController.h"

#include "cloud/IChromora.h"
#include "colortheme/ColorThemePanelIDs.h"
#include "colortheme/ColorThemePanelSupport.h"
#include "colortheme/IColorThemeAppData.h"
#include "colortheme/IColorThemeToolPanelMgr.h"
#include "host/sdk/IBoolData.h"
#include "host/sdk/ISession.h"
#include "host/sdk/widget/IPanelControlData.h"
#include "host/sdk/widget/IWidgetData.h"
#include "plugin/ImplementationRegistration.h"

namespace {

// The widgets right of the strip, moved right by its width.
const WidgetID kWidgetsRightOfStrip[] = {kColorThemePopupButtonWidgetID, kColorThemePanelAuxWidgetID,
                                         kColorThemeAddToSwatchesWidgetID, kColorThemeUploadWidgetID};

// Shifts both vertical edges by the same amount, so the width is unchanged.
NxRect Moved(const NxRect& r, NxReal dx) { return {r.left + dx, r.top, r.right + dx, r.bottom}; }

}  // namespace

// A non-empty fElements marks the layout as done. Running CreateElements again would add a second
// set of elements and push the widgets on the right out by another strip width.
void ColorThemeToolDialogController::InitializeDialogFields(IActiveContext*) {
  if (fElements.empty()) CreateElements();
  RefreshPanel();
}

void ColorThemeToolDialogController::CreateElements() {
  IControlView* strip = ColorThemePanelSupport::FindWidget(this, kColorThemeElementStripWidgetID);
  InterfacePtr<IPanelControlData> stripPanel(strip, kPanelControlDataInterfaceID);
  // Leaves before anything is moved, and with fElements still empty, so the next initialisation
  // tries again.
  if (!stripPanel) return;
  const NxRect stripFrame = strip->GetFrame();
  NxRect r{0, 0, kElementSize, kElementSize};
  for (int32 i = 0; i < kElementCount; ++i) {
    // The left edges become 0, 31, 62, 93 and 124, and the last right edge is 156, which equals
    // kStripWidth (5 * 31 + 1). The step comes before the element is created, so a failed creation
    // leaves a gap and the later ones keep their places.
    if (i > 0) r = Moved(r, kElementStep);
    InterfacePtr<IControlView> element(
        static_cast<IControlView*>(CreateObject(kColorThemeElementWidgetClass, kControlViewInterfaceID)));
    if (!element) continue;
    stripPanel->AddWidget(element.get(), i, kTrue);
    element->Init(WidgetID(0), kZeroRect, 0);
    // Init is given an empty rectangle, so the element gets its real frame here, before it is
    // shown.
    element->SetFrame(r);
    element->Show();
    InterfacePtr<IIntData> index(element, kColorThemeElementIndexInterfaceID);
    // Tells the element its place in the strip, counted from 0.
    if (index) index->Set(i);
    // The panel's elements are framed, which the selection rings need; the
    // host's bool data starts false, so the frame is set here.
    InterfacePtr<IBoolData> framed(element, kColorThemeElementFrameInterfaceID);
    if (framed) framed->Set(kTrue);
    // The pointer is moved into the list, which keeps the reference; element must not be used
    // after this.
    fElements.push_back(std::move(element));
  }
  // Top left stays where the layout put it; width and height follow from the elements.
  strip->SetFrame({stripFrame.left, stripFrame.top, stripFrame.left + kStripWidth, stripFrame.top + kElementSize});
  if (IControlView* background = ColorThemePanelSupport::FindWidget(this, kColorThemePanelBackgroundWidgetID)) {
    const NxRect b = background->GetFrame();
    background->SetFrame({b.left, b.top, b.left + kBackgroundWidth, b.bottom});
  }
  // The shift is relative to the current frame: a widget at left 10 ends at 166. That is why this
  // may run just once per panel.
  for (const WidgetID& id : kWidgetsRightOfStrip)
    if (IControlView* widget = ColorThemePanelSupport::FindWidget(this, id))
      widget->SetFrame(Moved(widget->GetFrame(), kStripWidth));
}

void ColorThemeToolDialogController::RefreshPanel() {
  if (InterfacePtr<IColorThemeAppData> state = QueryColorThemeAppData()) {
    const TqVector<ColorArray> colors = state->GetThemeColors(state->GetActiveThemeKind());
    for (std::size_t i = 0; i < fElements.size(); ++i) {
      InterfacePtr<IColorData> color(fElements[i], kColorDataInterfaceID);
      if (!color) continue;
      fElements[i]->Show();
      // Elements beyond the theme's colours get an empty array, which replaces what they showed
      // before: with three colours, indexes 3 and 4 are emptied.
      color->SetColorData(kThemeColorSpaceRGB, i < colors.size() ? colors[i] : ColorArray{});
      fElements[i]->Invalidate();
    }
  }
  InterfacePtr<IChromora> chromora(GetExecutionContextSession(), kChromoraInterfaceID);
  if (IControlView* upload = ColorThemePanelSupport::FindWidget(this, kColorThemeUploadWidgetID)) {
    // Without the service no upload can be running as far as the panel knows, so the button is
    // enabled.
    if (chromora && chromora->IsUploading())
      upload->Disable(kTrue);
    else
      upload->Enable(kTrue, kTrue);
  }
}

// The manager is told on closing so that it does not go on holding a panel that is going away.
void ColorThemeToolDialogController::ClosingDialog(IActiveContext*) {
  if (InterfacePtr<IColorThemeToolPanelMgr> panels = QueryColorThemeToolPanelMgr()) panels->ForgetPanel();
}

DEFINE_IMPLEMENTATION(ColorThemeToolDialogController, kColorThemeToolDialogControllerImpl)
