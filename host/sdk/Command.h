// Command: base of a command implementation. The subclass does the work in
// Do, may announce it in DoNotify (run after a successful Do) and names
// itself in CreateName. Setting the global error code in Do fails the command.
#pragma once

#include <memory>

#include "host/sdk/CNxUnknown.h"
#include "host/sdk/HostSdkApi.h"
#include "host/sdk/ICommand.h"

class HOST_SDK_API Command : public CNxUnknown<ICommand> {
 public:
  explicit Command(INxUnknown* boss);
  ~Command() override;

  void SetItemList(const UIDList& items) override;
  const UIDList& GetItemList() const override;
  NxString GetName() override;
  Undoability GetUndoability() const override;
  Target GetTarget() const override;
  void Execute() override;

 protected:
  virtual void Do() = 0;
  virtual void DoNotify() {}
  // A new string the host takes over; nil leaves the command unnamed.
  virtual NxString* CreateName() { return nullptr; }
  // Called before Do, to fix the target from the item list.
  virtual void SetUpTarget() {}
  // Whether the command may run when memory is short.
  virtual bool16 LowMemIsOK() const { return kFalse; }

  void SetTarget(Target target) { fTarget = target; }
  void SetUndoability(Undoability undoability) { fUndoability = undoability; }

 private:
  UIDList fItems;
  std::unique_ptr<NxString> fName;
  Target fTarget = kItemListTarget;
  Undoability fUndoability = kRegularUndo;
};
