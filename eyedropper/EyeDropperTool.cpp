/*
 * Connects the toolbox button to the state the eyedropper keeps between clicks. Selecting writes
 * the workspace record that the toggle action reads, and both selecting and deselecting empty the
 * attribute store that the tracker consults to choose between pick-up and apply.
 */
#include "eyedropper/EyeDropperTool.h"

#include "colortheme/ColorThemeIDs.h"
#include "eyedropper/EyeDropperIDs.h"
#include "host/sdk/IApplication.h"
#include "host/sdk/IBoolData.h"
#include "host/sdk/IDialogMgr.h"
#include "host/sdk/ISession.h"
#include "host/sdk/IWorkspace.h"
#include "host/sdk/InterfacePtr.h"
#include "host/sdk/ObjectModel.h"
#include "host/sdk/WLocaleSetting.h"
#include "plugin/HitTest.h"
#include "plugin/ImplementationRegistration.h"
#include "plugin/ToolOptionsDialog.h"

namespace {

// The tracker treats a store with fewer than two entries as nothing picked up, so clearing it is
// enough to make the next press a pick-up.
void ClearStore() {
  InterfacePtr<IGenericAttributes> store(QueryEyeDropperToolAttributes());
  if (store) store->Clear();
}

}  // namespace

void EyeDropperTool::Init(uint32 value, const PluginID& plugIn) {
  SetName(NxString("Eyedropper Tool"));
  SetToolHint(BuildHintString("kEyedropperToolDescription", "kEyedropperToolShiftHint",
                              "kEyedropperToolCommandCtrlHint", "kEyedropperToolOptionAltHint",
                              "kEyedropperToolArrowsHint", "kEyedropperToolHintExtras"));
  InitWidget(kEyeDropperToolWidgetID, value, plugIn, NxRect(0, 0, 26, 22));
}

void EyeDropperTool::Select() {
  CTool::Select();
  ISession* session = GetExecutionContextSession();
  InterfacePtr<IWorkspace> workspace(session ? session->QueryWorkspace() : nullptr);
  InterfacePtr<IBoolData> lastDropper(workspace, kLastDropperToolInterfaceID);
  // Without a session or workspace the record is skipped, but the store is still cleared below.
  if (lastDropper) lastDropper->Set(kLastDropperToolEyedropper);
  ClearStore();
}

// Clearing here as well keeps attributes from outlasting the tool's use.
void EyeDropperTool::Deselect() {
  CTool::Deselect();
  ClearStore();
}

void EyeDropperTool::DisplayOptions() { OpenToolOptionsDialog(kEyeDropperOptionsDialogRsrcID); }

uint32 EyeDropperTool::GetToolCode() const { return kEyeDropperToolCode; }

DEFINE_PERSIST_IMPLEMENTATION(EyeDropperTool, kEyeDropperToolImpl)
