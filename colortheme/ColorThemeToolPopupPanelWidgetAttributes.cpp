/*
 * Answers the popup machinery's questions about the list and stores the four values that name its
 * resource, panel and focus widget. SizePopupPanel works out the height from the present theme
 * count at each call, but takes the width from a measurement shared through gWidestKindName. The
 * panel and the tree in it get the same size, so a change to one must be made to the other.
 */
#include "colortheme/ColorThemeToolPopupPanelWidgetAttributes.h"

#include "colortheme/ColorThemePanelGeometry.h"
#include "colortheme/ColorThemePanelIDs.h"
#include "colortheme/ColorThemePanelSupport.h"
#include "colortheme/ColorThemeToolUtils.h"
#include "colortheme/IColorThemeAppData.h"
#include "host/sdk/INxStream.h"
#include "host/sdk/ISession.h"
#include "host/sdk/PersistUtils.h"
#include "host/sdk/widget/IPanelControlData.h"
#include "host/sdk/widget/WidgetDrawing.h"
#include "plugin/ImplementationRegistration.h"

namespace {

// In the order they are measured.
const ThemeKind kMeasuredKinds[] = {kThemeKindAnalogous, kThemeKindBright, kThemeKindColorful, kThemeKindComplementary,
                                    kThemeKindCompound,  kThemeKindDark,   kThemeKindDeep,     kThemeKindMonochromatic,
                                    kThemeKindMuted,     kThemeKindShades, kThemeKindTriad};

// Measured at the first sizing, kept for the life of the process.
int32 gWidestKindName = -1;

// Measures the names translated and in the font the rows give their labels; with another font the
// width would not fit. Only the kinds listed in kMeasuredKinds count, so a kind added elsewhere
// must be added there too, or its name may be wider than the list.
int32 MeasureWidestKindName() {
  InterfacePtr<IInterfaceFonts> fonts(GetExecutionContextSession(), kInterfaceFontsInterfaceID);
  const InterfaceFontInfo font = fonts ? fonts->GetFont(kPopupLabelFontID) : InterfaceFontInfo{};
  int32 widest = 0;
  for (ThemeKind kind : kMeasuredKinds) {
    NxString name = ColorThemeToolUtils::GetThemeKindName(kind);
    name.Translate();
    widest = std::max(widest, ColorThemePanelGeometry::WholePoints(StringUtils::NxMeasureString(name, font, kTrue)));
  }
  return widest;
}

}  // namespace

void ColorThemeToolPopupPanelWidgetAttributes::SetFocusWidgetID(const WidgetID& id) {
  // An unchanged ID returns before PreDirty, so the object is not marked as changed for nothing.
  if (id == fFocusWidgetID) return;
  // Called before the field is written, so that the host learns of the change while the old value
  // is still in place.
  PreDirty(this, this, kInvalidImpl, kTrue);
  fFocusWidgetID = id;
}

void ColorThemeToolPopupPanelWidgetAttributes::SizePopupPanel(IControlView* panel) {
  if (!panel) return;
  InterfacePtr<IColorThemeAppData> state = QueryColorThemeAppData();
  const NxReal rows = state ? static_cast<NxReal>(state->GetThemeCount()) : 0.0;
  // Below 0 means not measured yet; a result of 0 also counts as measured and is kept.
  if (gWidestKindName < 0) gWidestKindName = MeasureWidestKindName();
  const NxReal width = gWidestKindName + kWidthBesideName;
  const NxReal height = kRowHeight * rows;
  const NxRect frame = panel->GetFrame();
  // The top left corner stays where it is. With a widest name of 80 and 4 themes the panel becomes
  // 190 wide and 100 high.
  panel->SetFrame({frame.left, frame.top, frame.left + width, frame.top + height}, kTrue);
  if (IControlView* tree = ColorThemePanelSupport::FindWidget(panel, kColorThemePopupTreeWidgetID)) {
    const NxRect t = tree->GetFrame();
    tree->SetFrame({t.left, t.top, t.left + width, t.top + height}, kTrue);
  }
}

void ColorThemeToolPopupPanelWidgetAttributes::PopupPanelLosingFocus() {
  InterfacePtr<IPopupFocus> focus(ColorThemeToolUtils::QueryApplication(), kPopupFocusInterfaceID);
  if (focus) focus->RestoreFocus(0, 0);
}

bool16 ColorThemeToolPopupPanelWidgetAttributes::AcceptsKey(int32 virtualKey) const {
  return ColorThemePanelGeometry::IsPopupListKey(virtualKey);
}

void ColorThemeToolPopupPanelWidgetAttributes::ReadWrite(INxStream* stream, const ImplementationID&) {
  // The values travel through copies. On writing these carry the fields out; on reading the fields
  // are replaced only after all four have come in on a good stream, so a failed read leaves the
  // old values whole. The order of the four transfers is the stored format and must stay the same
  // for both directions.
  int32 rsrcID = fRsrcID;
  PluginID plugin = fPluginID;
  WidgetID panel = fPanelWidgetID, focus = fFocusWidgetID;
  stream->XferInt32(rsrcID);
  stream->XferID(plugin);
  stream->XferID(panel);
  stream->XferID(focus);
  if (!stream->IsReading() || !stream->IsGood()) return;
  fRsrcID = rsrcID;
  fPluginID = plugin;
  fPanelWidgetID = panel;
  fFocusWidgetID = focus;
}

DEFINE_PERSIST_IMPLEMENTATION(ColorThemeToolPopupPanelWidgetAttributes, kColorThemeToolPopupPanelWidgetAttributesImpl)
