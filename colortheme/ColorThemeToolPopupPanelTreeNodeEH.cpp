/*
 * Turns a press on a row into a change of the active theme, then finds the popup around the row
 * and closes it. The row's node number serves as the theme's index in the app data.
 */
#include "colortheme/ColorThemeToolPopupPanelTreeNodeEH.h"

#include "colortheme/ColorThemePanelIDs.h"
#include "colortheme/ColorThemePanelSupport.h"
#include "colortheme/IColorThemeAppData.h"
#include "host/sdk/widget/ITreeView.h"
#include "host/sdk/widget/IWindow.h"
#include "plugin/ImplementationRegistration.h"

bool16 ColorThemeToolPopupPanelTreeNodeEH::LButtonDn(IEvent*) {
  InterfacePtr<IControlView> row(this, kControlViewInterfaceID);
  InterfacePtr<ITreeNodeIDData> node(this, kTreeNodeIDDataInterfaceID);
  const IntNodeID* position = node ? NodeCast<IntNodeID>(node->Get()) : nullptr;
  InterfacePtr<IColorThemeAppData> state = QueryColorThemeAppData();
  // Checked against the present count, as the list may be older than the themes. With 3 themes 0
  // to 2 pass; a negative number is refused before the cast could make it a large one.
  if (position && state && position->Get() >= 0 && static_cast<uint32>(position->Get()) < state->GetThemeCount())
    state->SetActiveThemeKind(state->GetThemeKindAt(static_cast<uint32>(position->Get())));

  InterfacePtr<INxUnknown> popup(ColorThemePanelSupport::QueryParentWith(row.get(), kPopupPanelInterfaceID));
  InterfacePtr<IWindow> window(popup, kWindowInterfaceID);
  // The popup's window leads back to the button that owns it, and the list is closed through that
  // button.
  InterfacePtr<IControlView> button(window ? window->QueryOwnerWidget() : nullptr);
  ColorThemePanelSupport::ClosePopupThroughButton(button.get());
  return kTrue;
}

DEFINE_IMPLEMENTATION(ColorThemeToolPopupPanelTreeNodeEH, kColorThemeToolPopupPanelTreeNodeEHImpl)
