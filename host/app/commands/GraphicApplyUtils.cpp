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

// The page items' graphic attributes come with the attribute area; until it
// installs them the selection has no item that takes an attribute.
ErrorCode GraphicApplyUtils::ApplyAttributes(IGraphicAttributeSuite*, const CAttributeBossList*) { return kFailure; }
ErrorCode GraphicApplyUtils::ApplySwatch(IGraphicAttributeSuite*, const ClassID&, UID, bool16) { return kFailure; }
ErrorCode GraphicApplyUtils::ApplyFlag(IGraphicAttributeSuite*, const ClassID&, bool16) { return kFailure; }
