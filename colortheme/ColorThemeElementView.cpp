/*
 * Paints one theme colour as nested filled rectangles, each smaller than the one before, so that
 * what stays uncovered forms the frame and the selection rings. Draw sets up colour management,
 * then the graphics context, and hands the port to DrawElement, which reads the colour, frame flag
 * and index from its own boss and the tool mode and selected index from the shared tool state.
 */
#include "colortheme/ColorThemeElementView.h"

#include "cloud/IChromora.h"
#include "colortheme/ColorThemePanelIDs.h"
#include "colortheme/ColorThemePanelSupport.h"
#include "colortheme/IColorThemeAppData.h"
#include "host/sdk/IBoolData.h"
#include "host/sdk/page/ZebGraphicsContextWith.h"
#include "host/sdk/widget/IWidgetData.h"
#include "plugin/ImplementationRegistration.h"

namespace {

NxRect Inset(const NxRect& r, NxReal by) { return {r.left + by, r.top + by, r.right - by, r.bottom - by}; }

void FillRGB(IGraphicsPort* port, const NxRect& r, NxReal red, NxReal green, NxReal blue) {
  port->SetRGBColor(red, green, blue);
  port->FillRect(r);
}

// Brackets drawing with the host's colour management for the front
// document, when the view and the view port take part in it.
class ColorManagedDrawing {
 public:
  // The document goes into the settings before the drawing begins, and the settings are installed
  // only inside the bracket. A null bracket or view port colour makes both constructor and
  // destructor do nothing.
  ColorManagedDrawing(IControlView* view, IViewPort* viewPort)
      : fBracket(view, kDrawingBracketInterfaceID), fViewPortColor(viewPort, kViewPortColorInterfaceID) {
    if (!fBracket || !fViewPortColor) return;
    fSettings = InterfacePtr<IColorSettings>(fViewPortColor, kColorSettingsInterfaceID);
    fUtils = ColorThemePanelSupport::QueryUtils<IColorSettingsUtils>(kColorSettingsUtilsInterfaceID);
    if (fSettings) {
      InterfacePtr<IDocument> document = ColorThemePanelSupport::QueryFrontDocument();
      if (document) fSettings->SetDocument(document.get());
    }
    fBracket->SetViewPortColor(fViewPortColor.get());
    fBracket->BeginColorManagedDrawing();
    if (fSettings && fUtils) fUtils->InstallSettings(nullptr, fSettings.get());
  }
  // Undoes the constructor's steps under the same tests, which still hold because the pointers
  // don't change in between. The settings are uninstalled while the bracket is open, and they let
  // go of the document last.
  ~ColorManagedDrawing() {
    if (!fBracket || !fViewPortColor) return;
    if (fSettings && fUtils) fUtils->UninstallSettings(nullptr, fSettings.get());
    fBracket->ClearViewPortColor(fViewPortColor.get());
    fBracket->EndColorManagedDrawing();
    if (fSettings) fSettings->SetDocument(nullptr);
  }
  ColorManagedDrawing(const ColorManagedDrawing&) = delete;
  ColorManagedDrawing& operator=(const ColorManagedDrawing&) = delete;

 private:
  InterfacePtr<IDrawingBracket> fBracket;
  InterfacePtr<IViewPortColor> fViewPortColor;
  InterfacePtr<IColorSettings> fSettings;
  InterfacePtr<IColorSettingsUtils> fUtils;
};

}  // namespace

void ColorThemeElementView::Init(const WidgetID& id, const NxRect& frame, uint32 rsrcID) {
  KwControlView::Init(id, frame, rsrcID);
  InterfacePtr<IColorData> color(this, kColorDataInterfaceID);
  // An empty array has no three components, so DrawElement takes its no-colour branch.
  if (color) color->SetColorData(kThemeColorSpaceRGB, ColorArray{});
}

void ColorThemeElementView::Draw(IViewPort* viewPort, HRGN) {
  ColorManagedDrawing bracket(this, viewPort);
  // Declared after the bracket and so destroyed before it: the context is gone by the time colour
  // management ends.
  ZebGraphicsContextWith context(viewPort, this, nullptr);
  if (IGraphicsPort* port = context.GetGraphicsPort()) DrawElement(port);
}

void ColorThemeElementView::DrawElement(IGraphicsPort* port) {
  InterfacePtr<IColorData> color(this, kColorDataInterfaceID);
  if (!color) return;
  InterfacePtr<IBoolData> framed(this, kColorThemeElementFrameInterfaceID);
  const bool hasFrame = framed && framed->GetBool();
  const NxRect frame = GetFrame();
  NxRect r{0, 0, frame.Width(), frame.Height()};
  port->GSave();
  if (hasFrame) {
    FillRGB(port, r, 0, 0, 0);
    r = Inset(r, 1);
  }
  InterfacePtr<IColorThemeAppData> state = QueryColorThemeAppData();
  InterfacePtr<IIntData> index(this, kColorThemeElementIndexInterfaceID);
  // In a 20 by 20 element the black frame covers 0 to 20, the white ring 1 to 19, the black ring 2
  // to 18 and the colour 3 to 17. Without selection the colour starts at 1, without a frame at 0.
  if (hasFrame && state && index && state->GetToolMode() == kColorThemeModeApply &&
      static_cast<uint32>(index->Get()) == state->GetSelectedColorIndex()) {
    FillRGB(port, r, 1, 1, 1);
    r = Inset(r, 1);
    FillRGB(port, r, 0, 0, 0);
    r = Inset(r, 1);
  }
  const ColorArray components = color->GetColorArray();
  if (components.size() == 3) {
    FillRGB(port, r, components[0], components[1], components[2]);
  } else {
    FillRGB(port, r, 1, 1, 1);
    port->SetLineWidth(2);
    port->SetRGBColor(1, 0, 0);
    port->MoveTo(r.right, r.top);
    port->LineTo(r.left, r.bottom);
    port->Stroke();
  }
  port->GRestore();
}

DEFINE_PERSIST_IMPLEMENTATION(ColorThemeElementView, kColorThemeElementViewImpl)
