// Closing a document: the host's close command (kCloseDocCmdClass,
// kCloseDocCmdImpl; item list: the document) announces the close on the
// document's subject (protocol kDocumentInterfaceID, change
// kCloseDocCmdClass, changedBy the command as ICommand*) while everything of
// the document still exists; the document list then takes it down. The
// utilities 90889 (kDocumentCloseUtilsImpl) tell that change from others.
// Main thread only.
#pragma once

#include "host/sdk/CNxUnknown.h"
#include "host/sdk/Command.h"
#include "host/sdk/attr/IDocumentCloseUtils.h"

class CloseDocCmd final : public Command {
 public:
  using Command::Command;

 protected:
  void Do() override;
  NxString* CreateName() override { return new NxString("Close Document"); }
};

class DocumentCloseUtils final : public CNxUnknown<IDocumentCloseUtils> {
 public:
  explicit DocumentCloseUtils(INxUnknown* boss) : CNxUnknown<IDocumentCloseUtils>(boss) {}
  bool16 IsDocumentClosing(const ClassID& change) const override;
};

// Runs the close command for the document of db (its root), before the
// document list closes it.
void AnnounceDocumentClose(IDataBase* db);
