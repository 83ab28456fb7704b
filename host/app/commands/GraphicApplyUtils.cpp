#include "host/app/commands/GraphicApplyUtils.h"

#include "host/sdk/HostClassIDs.h"
#include "host/sdk/IDocument.h"
#include "host/sdk/InterfacePtr.h"

INxUnknown* GraphicApplyUtils::QueryGraphicStateObject(IDataBase* db, const NxIID& iid) const {
  if (!db) return nullptr;
  const UID root = db->GetRootUID();
  if (db->GetClass(root) == kDocumentClass) {
    InterfacePtr<IDocument> document(static_cast<IDocument*>(db->Instantiate(root, kDocumentInterfaceID)));
    const UIDRef workspace = document ? document->GetDocWorkSpace() : kInvalidUIDRef;
    return workspace.IsValid() ? db->Instantiate(workspace.GetUID(), iid) : nullptr;
  }
  return db->Instantiate(root, iid);
}
