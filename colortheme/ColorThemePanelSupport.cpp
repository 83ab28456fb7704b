/*
 * Supplies the lookups and small host calls that the panel code builds on, with no state of its
 * own. Each function fetches the host interface it needs at the moment of the call, and a missing
 * one leads to a fallback value or to no action. The colour-space choice runs from the preferences
 * to the active theme's existing swatch and then to the document's hint. Widget helpers work from
 * a panel boss or a view, so closing the popup starts with finding its button.
 */
#include "colortheme/ColorThemePanelSupport.h"

#include "cloud/IChromora.h"
#include "colortheme/IColorThemeAppData.h"
#include "colortheme/IColorThemeSwatchData.h"
#include "colortheme/IColorThemeToolPrefs.h"
#include "host/sdk/ISession.h"
#include "host/sdk/page/IWidgetParent.h"
#include "host/sdk/swatch/ISwatchColor.h"
#include "host/sdk/swatch/ISwatchUtils.h"
#include "host/sdk/swatch/SwatchIDs.h"
#include "host/sdk/tool/IActiveContext.h"
#include "host/sdk/tool/ToolIDs.h"
#include "host/sdk/widget/IPanelControlData.h"
#include "host/sdk/widget/IPopupPanel.h"
#include "host/sdk/widget/IWidgetData.h"
#include "host/sdk/widget/IWindow.h"
#include "colortheme/ColorThemePanelIDs.h"

namespace ColorThemePanelSupport {

InterfacePtr<IWorkspace> QuerySessionWorkspace() {
  ISession* session = GetExecutionContextSession();
  return InterfacePtr<IWorkspace>(session ? session->QueryWorkspace() : nullptr);
}

InterfacePtr<IDocument> QueryFrontDocument() {
  InterfacePtr<IDocumentUtils> documents = QueryUtils<IDocumentUtils>(kDocumentUtilsInterfaceID);
  return InterfacePtr<IDocument>(documents ? documents->QueryFrontDocument() : nullptr);
}

// The result is handed on as a raw pointer; callers here put it straight into an InterfacePtr,
// which then owns the reference.
INxUnknown* QueryFrontWorkspace(const NxIID& iid) {
  InterfacePtr<IDocument> document = QueryFrontDocument();
  InterfacePtr<IWorkspaceUtils> workspaces = QueryUtils<IWorkspaceUtils>(kWorkspaceUtilsInterfaceID);
  if (!document || !workspaces) return nullptr;
  return workspaces->QueryWorkspace(document->GetDocWorkSpace().GetDataBase(), iid);
}

namespace {

// The colour space of the swatch already made for the active theme's
// colour; 0 when there is none.
uint32 CachedSwatchColorSpace(int32 elementIndex) {
  InterfacePtr<IColorThemeAppData> state = QueryColorThemeAppData();
  InterfacePtr<IColorThemeSwatchData> cache(
      static_cast<IColorThemeSwatchData*>(QueryFrontWorkspace(kColorThemeSwatchDataInterfaceID)));
  if (!state || !cache) return 0;
  // kFalse asks only for a swatch that exists already, so working out a colour space never adds
  // one to the document.
  const UIDRef swatch = cache->GetOrCreateSwatch(state->GetActiveThemeKind(), elementIndex, kFalse);
  if (swatch.GetUID() == kInvalidUID || !swatch.GetDataBase()) return 0;
  InterfacePtr<ISwatchColor> color(
      static_cast<ISwatchColor*>(swatch.GetDataBase()->Instantiate(swatch.GetUID(), kSwatchColorInterfaceID)));
  return color ? static_cast<uint32>(color->GetColorSpace()) : 0;
}

// The default index of -1 skips the swatch lookup and goes straight to the document's hint.
uint32 DocumentColorSpace(int32 elementIndex) {
  if (elementIndex >= 0) {
    const uint32 space = CachedSwatchColorSpace(elementIndex);
    if (space != 0) return space;
  }
  InterfacePtr<IDocColorSpaceHint> hint(
      static_cast<IDocColorSpaceHint*>(QueryFrontWorkspace(kDocColorSpaceHintInterfaceID)));
  if (!hint) return kThemeColorSpaceRGB;
  // Only a hint of exactly 0 gives CMYK; a missing hint has already been answered with RGB.
  return hint->GetColorSpaceHint() != 0 ? kThemeColorSpaceRGB : kThemeColorSpaceCMYK;
}

}  // namespace

uint32 SwatchColorSpace(int32 elementIndex) {
  InterfacePtr<IColorThemeToolPrefs> prefs(
      static_cast<IColorThemeToolPrefs*>(QuerySessionPreferences(kColorThemeToolPrefsInterfaceID)));
  // Unreadable preferences count as Auto. A stored mode that is neither Auto nor CMYK ends as RGB
  // below.
  const int32 mode = prefs ? prefs->GetSwatchColorMode() : kSwatchColorModeAuto;
  if (mode == kSwatchColorModeAuto) return DocumentColorSpace(elementIndex);
  return mode == kSwatchColorModeCMYK ? kThemeColorSpaceCMYK : kThemeColorSpaceRGB;
}

ColorArray ConvertToCMYK(const ColorArray& rgb) {
  InterfacePtr<IColorUtils> colors = QueryUtils<IColorUtils>(kColorUtilsInterfaceID);
  // Without the colour utility the input comes back unchanged, so a caller can receive three RGB
  // components where it expects four.
  if (!colors) return rgb;
  InterfacePtr<IActiveContext> context(GetExecutionContextSession(), kActiveContextInterfaceID);
  IDocument* document = context ? context->GetContextDocument() : nullptr;
  return colors->ConvertColor(rgb, kThemeColorSpaceRGB, kThemeColorSpaceCMYK, document);
}

IControlView* FindWidget(INxUnknown* panelBoss, const WidgetID& id) {
  InterfacePtr<IPanelControlData> panel(panelBoss, kPanelControlDataInterfaceID);
  return panel ? panel->FindWidget(id, IPanelControlData::kMaxSearchDepth) : nullptr;
}

INxUnknown* QueryParentWith(IControlView* view, const NxIID& iid) {
  if (!view) return nullptr;
  InterfacePtr<INxUnknown> own(view, iid);
  // forget() gives up ownership without releasing, so the caller receives the reference. Returning
  // own.get() instead would leave that reference to be released here.
  if (own) return own.forget();
  InterfacePtr<IWidgetParent> parent(view, kWidgetParentInterfaceID);
  return parent ? parent->QueryParentFor(iid) : nullptr;
}

void ClosePopupThroughButton(IControlView* popupButton) {
  InterfacePtr<IPopupButton> button(popupButton, kPopupButtonInterfaceID);
  if (button) button->ClosePopup(0, 0);
}

void ClosePopupOfPanel(INxUnknown* panelBoss) {
  ClosePopupThroughButton(FindWidget(panelBoss, kColorThemePopupButtonWidgetID));
}

// The check is made per protocol, so one observer can attach to the same subject once for each
// protocol it follows.
void AttachOnce(ISubject* subject, INxUnknown* observer, const NxIID& protocol) {
  if (subject && !subject->IsAttached(observer, protocol)) subject->AttachObserver(observer, protocol);
}

void DetachIfAttached(ISubject* subject, INxUnknown* observer, const NxIID& protocol) {
  if (subject && subject->IsAttached(observer, protocol)) subject->DetachObserver(observer, protocol);
}

RGBColor UIColor(int32 index) {
  InterfacePtr<IUIColors> colors(GetExecutionContextSession(), kUIColorsInterfaceID);
  return colors ? colors->GetRGBColor(index) : RGBColor{};
}

void DrawPanelPart(kwui::limnor::Limnor* surface, IControlView* view, PanelPart part) {
  InterfacePtr<IWidgetDrawingUtils> drawing = QueryUtils<IWidgetDrawingUtils>(kWidgetDrawingUtilsInterfaceID);
  if (!drawing) return;
  const bool background = part == PanelPart::kBackground;
  WidgetDrawingRecord record;
  record.view = view;
  record.first = 0.5;
  record.second = 3.0;
  record.third = 1.0;
  record.colorA = UIColor(57);
  record.colorB = UIColor(background ? 3 : 63);
  // The gripper's inner line is a default RGBColor, while the background looks up entry 12; colorD
  // repeats whichever was chosen.
  record.colorC = background ? UIColor(12) : RGBColor{};
  record.colorD = record.colorC;
  record.flag3 = 1;
  drawing->DrawWidget(surface, record);
}

}  // namespace ColorThemePanelSupport
