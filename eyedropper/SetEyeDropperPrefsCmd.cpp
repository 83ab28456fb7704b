/*
 * Replaces the whole state of a session filter with the one held in the command's data: the class
 * list is cleared and refilled, then both flags are set. The data must be filled before the
 * command is processed, because Do reads it from the command's own boss at that moment.
 */
#include "eyedropper/SetEyeDropperPrefsCmd.h"

#include "eyedropper/EyeDropperIDs.h"
#include "eyedropper/IEyeAttrFilter.h"
#include "eyedropper/ISetEyeDropperPrefsCmdData.h"
#include "host/sdk/InterfacePtr.h"
#include "host/sdk/ObjectModel.h"
#include "plugin/ImplementationRegistration.h"

SetEyeDropperPrefsCmd::SetEyeDropperPrefsCmd(INxUnknown* boss) : Command(boss) {
  SetTarget(kSessionTarget);
  SetUndoability(kRegularUndo);
}

void SetEyeDropperPrefsCmd::Do() {
  InterfacePtr<ISetEyeDropperPrefsCmdData> data(fBoss, kSetEyeDropperPrefsCmdDataInterfaceID);
  if (!data) return;
  const bool16 enabled = data->IsEnabled();
  fFilter = data->GetFilterInterfaceID();
  const bool16 styleIncluded = data->IsStyleIncluded();

  InterfacePtr<IEyeAttrFilter> filter(static_cast<IEyeAttrFilter*>(QuerySessionPreferences(fFilter)));
  if (!filter) return;
  filter->Clear();
  const int32 count = data->GetClassCount();
  // The list is empty at this point, so the filter ends with the data's classes in the data's
  // order, repeats included: {28260, 6955, 28260} gives three entries.
  for (int32 i = 0; i < count; ++i) filter->InsertClass(data->GetClassAt(i), -2);
  filter->SetEnabled(enabled != kFalse);
  filter->SetStyleIncluded(styleIncluded != kFalse);
}

NxString* SetEyeDropperPrefsCmd::CreateName() { return new NxString("Set EyeDropper Preferences"); }

DEFINE_IMPLEMENTATION(SetEyeDropperPrefsCmd, kSetEyeDropperPrefsCmdImpl)
