/*
 * Tells document workspaces from the session's by the class of their database's root object.
 */
#include "host/app/core/Workspace.h"

#include "host/sdk/HostClassIDs.h"
#include "host/sdk/PersistUtils.h"

UIDRef Workspace::GetDocumentRef() const {
  IDataBase* db = GetDataBase(fBoss);
  if (!db || db->GetClass(db->GetRootUID()) != kDocumentClass) return kInvalidUIDRef;
  return UIDRef(db, db->GetRootUID());
}
