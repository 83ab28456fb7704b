/*
 * Wraps a change in a host command: RunSwatchEdit stores a name and a function in the command's
 * data, and Do runs the function and reports a failure through the global error code.
 */
#include "host/app/swatch/SwatchEditCmd.h"

#include "host/app/swatch/SwatchHostIDs.h"
#include "host/sdk/CmdUtils.h"
#include "host/sdk/ErrorUtils.h"
#include "host/sdk/InterfacePtr.h"

// Only the pointer to name is kept, so the text must outlive the command, as a string literal
// does.
void SwatchEditCmdData::Set(const char* name, std::function<ErrorCode()> change) {
  fName = name;
  fChange = std::move(change);
}

void SwatchEditCmd::Do() {
  InterfacePtr<ISwatchEditCmdData> data(fBoss, kSwatchEditCmdDataInterfaceID);
  const ErrorCode result = data ? data->Run() : kFailure;
  if (result != kSuccess) ErrorUtils::NxSetGlobalErrorCode(result);
}

NxString* SwatchEditCmd::CreateName() {
  InterfacePtr<ISwatchEditCmdData> data(fBoss, kSwatchEditCmdDataInterfaceID);
  NxString* name = new NxString(data ? data->GetName() : "");
  name->SetTranslatable(kFalse);
  return name;
}

ErrorCode RunSwatchEdit(const char* name, std::function<ErrorCode()> change) {
  InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kSwatchEditCmdClass));
  InterfacePtr<ISwatchEditCmdData> data(cmd, kSwatchEditCmdDataInterfaceID);
  if (!data) return kFailure;
  data->Set(name, std::move(change));
  return CmdUtils::ProcessCommand(cmd.get());
}
