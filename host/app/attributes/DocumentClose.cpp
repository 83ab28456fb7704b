/*
 * Announces a document's close by a command that notifies the document's subject, and gives
 * observers a test for that change.
 */
#include "host/app/attributes/DocumentClose.h"

#include "host/app/attributes/AttributeHostIDs.h"
#include "host/sdk/CmdUtils.h"
#include "host/sdk/IDataBase.h"
#include "host/sdk/ISubject.h"
#include "host/sdk/InterfacePtr.h"

void CloseDocCmd::Do() {
  const UIDRef document = GetItemList().GetRef(0);
  if (!document.IsValid()) return;
  InterfacePtr<ISubject> subject(
      static_cast<ISubject*>(document.GetDataBase()->Instantiate(document.GetUID(), kSubjectInterfaceID)));
  // Observers get changedBy as an untyped pointer and cast it back to ICommand*, so it must be
  // converted to exactly that type here.
  if (subject) subject->Change(kCloseDocCmdClass, kDocumentInterfaceID, static_cast<ICommand*>(this));
}

bool16 DocumentCloseUtils::IsDocumentClosing(const ClassID& change) const {
  return change == kCloseDocCmdClass ? kTrue : kFalse;
}

void AnnounceDocumentClose(IDataBase* db) {
  if (!db) return;
  InterfacePtr<ICommand> close(CmdUtils::CreateCommand(kCloseDocCmdClass));
  if (!close) return;
  close->SetItemList(UIDList(UIDRef(db, db->GetRootUID())));
  CmdUtils::ProcessCommand(close.get());
}
