/*
 * Carries the active theme kind over to the tree's selection, once on attaching and again at each
 * theme data message. The workspace's subject is looked up afresh for attaching and for detaching,
 * so no pointer to it is kept in between.
 */
#include "colortheme/ColorThemeToolPopupPanelPanelTreeObserver.h"

#include "colortheme/ColorThemePanelIDs.h"
#include "colortheme/ColorThemePanelSupport.h"
#include "colortheme/IColorThemeAppData.h"
#include "host/sdk/widget/ITreeView.h"
#include "plugin/ImplementationRegistration.h"

namespace {

InterfacePtr<ISubject> WorkspaceSubject() {
  return InterfacePtr<ISubject>(ColorThemePanelSupport::QuerySessionWorkspace(), kSubjectInterfaceID);
}

}  // namespace

void ColorThemeToolPopupPanelPanelTreeObserver::AutoAttach() {
  CObserver::AutoAttach();
  ColorThemePanelSupport::AttachOnce(WorkspaceSubject().get(), this, kColorThemeDataProtocol);
  // The observer hears only of changes made after it is attached, so the kind that is active now
  // is selected directly.
  SelectActiveRow();
}

void ColorThemeToolPopupPanelPanelTreeObserver::AutoDetach() {
  CObserver::AutoDetach();
  ColorThemePanelSupport::DetachIfAttached(WorkspaceSubject().get(), this, kColorThemeDataProtocol);
}

void ColorThemeToolPopupPanelPanelTreeObserver::Update(const ClassID&, ISubject*, const NxIID& protocol, void*) {
  if (protocol == kColorThemeDataProtocol) SelectActiveRow();
}

void ColorThemeToolPopupPanelPanelTreeObserver::SelectActiveRow() {
  InterfacePtr<IColorThemeAppData> state = QueryColorThemeAppData();
  InterfacePtr<ITreeViewSelection> selection(this, kTreeViewSelectionInterfaceID);
  if (!state || !selection) return;
  // No record of the active kind gives 0xFFFFFFFF, the root's -1.
  const int32 row = static_cast<int32>(state->IndexOfThemeKind(state->GetActiveThemeKind()));
  // Cleared first, so that the row of the former theme does not stay selected beside the new one.
  // If the active kind is third in the state, row 2 ends up selected.
  selection->ClearSelection(kTrue, kTrue);
  selection->Select(IntNodeID::Create(row), kTrue, kTrue);
}

DEFINE_IMPLEMENTATION(ColorThemeToolPopupPanelPanelTreeObserver, kColorThemeToolPopupPanelPanelTreeObserverImpl)
