/*
 * Chooses the next tool from the locale first, then the active tool, then the workspace's record
 * of the dropper used last, and activates it through the toolbox. Without a toolbox, or when the
 * chosen tool cannot be found, the active tool stays as it is.
 */
#include "eyedropper/EyeDropperToggleToolAction.h"

#include "colortheme/ColorThemeIDs.h"
#include "eyedropper/EyeDropperIDs.h"
#include "eyedropper/EyeDropperToolUtils.h"
#include "host/sdk/IBoolData.h"
#include "host/sdk/ISession.h"
#include "host/sdk/IWorkspace.h"
#include "host/sdk/InterfacePtr.h"
#include "host/sdk/ObjectModel.h"
#include "host/sdk/WLocaleSetting.h"
#include "host/sdk/tool/ITool.h"
#include "host/sdk/tool/ToolIDs.h"
#include "plugin/ImplementationRegistration.h"

namespace {

// A missing session, workspace or record gives kFalse, which DoAction then compares like a
// recorded value.
bool16 LastDropperRecord() {
  ISession* session = GetExecutionContextSession();
  InterfacePtr<IWorkspace> workspace(session ? session->QueryWorkspace() : nullptr);
  InterfacePtr<IBoolData> lastDropper(workspace, kLastDropperToolInterfaceID);
  return lastDropper ? lastDropper->GetBool() : kFalse;
}

}  // namespace

void EyeDropperToggleToolAction::DoAction(IActiveContext*, const ActionID&) {
  InterfacePtr<IToolBoxUtils> toolbox = EyeDropperToolUtils::QueryToolBox();
  if (!toolbox) return;
  // Both tools are held to the end of the method because next is only a borrowed pointer to one of
  // them.
  InterfacePtr<ITool> eyedropper(EyeDropperToolUtils::QueryTool(kEyeDropperToolClass), kToolInterfaceID);
  InterfacePtr<ITool> themeTool(EyeDropperToolUtils::QueryTool(kColorThemeToolClass), kToolInterfaceID);
  const uint8 high = WLocaleSetting::GetLocale().GetHighByte();
  ITool* next = nullptr;
  // These locales are settled before the active tool or the record is looked at.
  if (high == 0xFF || high == 0x02) {
    next = eyedropper.get();
  } else {
    InterfacePtr<ITool> active(toolbox->QueryActiveTool(kActiveToolTypeClass));
    const bool16 record = LastDropperRecord();
    // With no active tool, kInvalidClass matches neither dropper and the record decides.
    const ClassID activeClass = active ? active->GetToolClass() : kInvalidClass;
    if (activeClass == kEyeDropperToolClass)
      next = themeTool.get();
    else if (activeClass == kColorThemeToolClass)
      next = eyedropper.get();
    else
      next = record == kLastDropperToolEyedropper ? eyedropper.get() : themeTool.get();
  }
  if (next) toolbox->SetActiveTool(next, kActiveToolTypeClass);
}

DEFINE_IMPLEMENTATION(EyeDropperToggleToolAction, kEyeDropperToggleToolActionImpl)
