/*
 * Runs a command as target set-up, then the work, then the notice, and makes the name on first
 * request.
 */
#include "host/sdk/Command.h"

#include "host/sdk/ErrorUtils.h"

Command::Command(INxUnknown* boss) : CNxUnknown<ICommand>(boss) {}

Command::~Command() = default;

void Command::SetItemList(const UIDList& items) { fItems = items; }

const UIDList& Command::GetItemList() const { return fItems; }

NxString Command::GetName() {
  // A nil name is not remembered, so CreateName is asked again on the next call.
  if (!fName) fName.reset(CreateName());
  return fName ? *fName : NxString();
}

ICommand::Undoability Command::GetUndoability() const { return fUndoability; }

ICommand::Target Command::GetTarget() const { return fTarget; }

void Command::Execute() {
  SetUpTarget();
  Do();
  // The code is not reset here: an error left from before Execute also holds back DoNotify.
  if (ErrorUtils::NxGetGlobalErrorCode() == kSuccess) DoNotify();
}
