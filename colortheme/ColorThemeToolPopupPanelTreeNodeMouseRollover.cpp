/*
 * Moves the tree's selection to the row the pointer enters, reaching the tree through the row's
 * parents. The active theme is not changed.
 */
#include "colortheme/ColorThemeToolPopupPanelTreeNodeMouseRollover.h"

#include "colortheme/ColorThemePanelIDs.h"
#include "colortheme/ColorThemePanelSupport.h"
#include "plugin/ImplementationRegistration.h"

void ColorThemeToolPopupPanelTreeNodeMouseRollover::RolledOver() {
  InterfacePtr<ITreeNodeIDData> node(this, kTreeNodeIDDataInterfaceID);
  InterfacePtr<IControlView> row(this, kControlViewInterfaceID);
  // The cast holds only because the ID asks for the same interface, so the two must be changed
  // together.
  InterfacePtr<ITreeViewSelection> selection(static_cast<ITreeViewSelection*>(
      ColorThemePanelSupport::QueryParentWith(row.get(), kTreeViewSelectionInterfaceID)));
  if (!node || !selection) return;
  selection->ClearSelection(kTrue, kTrue);
  selection->Select(node->Get(), kTrue, kTrue);
}

DEFINE_IMPLEMENTATION(ColorThemeToolPopupPanelTreeNodeMouseRollover,
                      kColorThemeToolPopupPanelTreeNodeMouseRolloverImpl)
