// Deleting a style or a swatch and replacing it (kDeleteReplaceCmdClass,
// kDeleteReplaceCmdImpl; item list: the deleted object; its IUIDRefData
// (51714): the replacing one, kInvalidUIDRef for none). While the deleted
// object still exists every delete-and-replace handler (IRIDXNotifierHandler
// on the session workspace and on the document's workspace) that wants the
// notice is told, with the owner record (558 or 559 for a character or
// paragraph style, 7938 for a swatch) and a replacement object (class 592 or
// 593 carrying 51714 for a style, a swatch replacement carrying 7972). Then
// what referred to the deleted object refers to the replacing one (a deleted
// style without one: its kind's root; a swatch: "None"), the object leaves
// its list and the database. Commands the handlers run nest inside this one.
// Main thread only.
#pragma once

#include "host/sdk/Command.h"

class DeleteReplaceCmd final : public Command {
 public:
  using Command::Command;

 protected:
  void Do() override;
  NxString* CreateName() override { return new NxString("Delete and Replace"); }
};

// Runs the command; its result.
ErrorCode DeleteAndReplace(IDataBase* db, UID deleted, UID replacing);
