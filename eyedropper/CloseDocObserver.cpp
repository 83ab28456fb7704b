/*
 * Handles the announcement that a document is closing. Update narrows it down by protocol, change
 * and command, finds the document in the command's item list, detaches from it, and clears the
 * store if the picked-up source lives in the same database.
 */
#include "eyedropper/CloseDocObserver.h"

#include "eyedropper/EyeDropperIDs.h"
#include "eyedropper/EyeDropperToolUtils.h"
#include "host/sdk/ICommand.h"
#include "host/sdk/IDataBase.h"
#include "host/sdk/ISubject.h"
#include "host/sdk/PersistUtils.h"
#include "host/sdk/attr/AttributeIDs.h"
#include "host/sdk/attr/IDocumentCloseUtils.h"
#include "plugin/HitTest.h"
#include "plugin/ImplementationRegistration.h"

namespace {

// The two document protocols a close is announced on.
constexpr NxIID kDocumentProtocolA{3585};

}  // namespace

CloseDocObserver::CloseDocObserver(INxUnknown* boss) : CObserver(boss, kCloseDocObserverInterfaceID) {}

void CloseDocObserver::Update(const ClassID& theChange, ISubject*, const NxIID& protocol, void* changedBy) {
  if (protocol != kDocumentProtocolA && protocol != kDocumentInterfaceID) return;
  InterfacePtr<IDocumentCloseUtils> closes =
      EyeDropperToolUtils::QueryUtils<IDocumentCloseUtils>(kDocumentCloseUtilsInterfaceID);
  // Tested before changedBy is used, because the cast from void* below is unchecked and relies on
  // a close being announced by a command.
  if (!closes || !closes->IsDocumentClosing(theChange)) return;
  // The close command names the document; without one there is nothing to match.
  auto* command = static_cast<ICommand*>(changedBy);
  if (!command || command->GetItemList().IsEmpty()) return;
  const UIDRef document = command->GetItemList().GetRef(0);
  IDataBase* db = document.GetDataBase();
  if (!db) return;
  InterfacePtr<ISubject> subject(static_cast<ISubject*>(db->Instantiate(document.GetUID(), kSubjectInterfaceID)));
  // Detaching does not depend on the store: a document picked up from earlier is still watched
  // after the store's source has moved to another.
  if (subject) subject->DetachObserver(this, kDocumentInterfaceID, kCloseDocObserverInterfaceID);

  InterfacePtr<IGenericAttributes> store(QueryEyeDropperToolAttributes());
  INxUnknown* source = nullptr;
  if (store && store->GetInterface(kSourceDocumentTag, &source, 1) && source && ::GetDataBase(source) == db)
    store->Clear();
}

DEFINE_IMPLEMENTATION(CloseDocObserver, kCloseDocObserverImpl)
