// ICommand (on a command boss): one change made through the host. The caller
// fills the command's data (other interfaces of the same boss) and its item
// list; CmdUtils::ProcessCommand runs it.
#pragma once

#include "host/sdk/HostInterfaceIDs.h"
#include "host/sdk/INxUnknown.h"
#include "host/sdk/NxString.h"
#include "host/sdk/UID.h"

class ICommand : public INxUnknown {
 public:
  // How the command takes part in undo; 0 is the host's regular undo step.
  enum Undoability : int32 { kRegularUndo = 0, kAutoUndo = 1 };
  // The database a command acts in; 0 is the host's predefined session target.
  enum Target : int32 { kSessionTarget = 0, kItemListTarget = 1 };

  virtual void SetItemList(const UIDList& items) = 0;
  virtual const UIDList& GetItemList() const = 0;
  // The user-visible name (made by the command on first request).
  virtual NxString GetName() = 0;
  virtual Undoability GetUndoability() const = 0;
  virtual Target GetTarget() const = 0;
  // Host only (CmdUtils::ProcessCommand): runs the command once.
  virtual void Execute() = 0;
};
