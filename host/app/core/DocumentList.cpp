/*
 * Opens, finds and closes documents, each living in a database that this list owns. Opening builds
 * the database completely before adding it at the end, so the last entry is the front document.
 * Every way of closing runs Closing, destroys the database, then runs Closed.
 */
#include "host/app/core/DocumentList.h"

#include "host/app/attributes/DocumentClose.h"
#include "host/app/core/Document.h"
#include "host/app/page/LayoutViewList.h"
#include "host/app/page/PageModel.h"
#include "host/app/tools/ActiveContext.h"
#include "host/sdk/HostClassIDs.h"
#include "host/sdk/PersistUtils.h"

DocumentList::~DocumentList() { CloseAll(); }

int32 DocumentList::GetDocCount() const { return static_cast<int32>(fDocuments.size()); }

IDocument* DocumentList::QueryNthDoc(int32 index) const {
  if (index < 0 || index >= GetDocCount()) return nullptr;
  DataBase* db = fDocuments[static_cast<std::size_t>(index)].get();
  return static_cast<IDocument*>(db->Instantiate(db->GetRootUID(), kDocumentInterfaceID));
}

// With no documents the index is -1, which QueryNthDoc answers with null.
IDocument* DocumentList::QueryFrontDocument() const { return QueryNthDoc(GetDocCount() - 1); }

IDocument* DocumentList::Open(const NxString& name) {
  auto db = std::make_unique<DataBase>();
  const UID root = db->NewUID(kDocumentClass);
  const UID workspace = db->NewUID(kDocWorkspaceClass);
  // An early return here destroys the unfinished database, as the list does not own it yet.
  if (root == kInvalidUID || workspace == kInvalidUID) return nullptr;
  db->SetRootUID(root);
  PageModel::SetUpDocument(db.get());
  auto* document = static_cast<IDocument*>(db->Instantiate(root, kDocumentInterfaceID));
  if (!document) return nullptr;
  static_cast<Document*>(document)->SetUp(name, UIDRef(db.get(), workspace));
  // Moving the pointer leaves the database at the same address, so the workspace reference set
  // above stays valid.
  fDocuments.push_back(std::move(db));
  SyncActiveContext(nullptr);
  return document;
}

bool DocumentList::Close(IDocument* document) {
  IDataBase* db = GetDataBase(document);
  for (auto it = fDocuments.begin(); it != fDocuments.end(); ++it) {
    if (it->get() == db) {
      // Must come before the erase, because the context and the views still need the database.
      Closing(db);
      fDocuments.erase(it);
      Closed();
      return true;
    }
  }
  return false;
}

void DocumentList::CloseAll() {
  // Closes the newest first and checks the list again after each close.
  while (!fDocuments.empty()) {
    Closing(fDocuments.back().get());
    fDocuments.pop_back();
    Closed();
  }
}

void DocumentList::Closing(IDataBase* db) {
  // The close is announced, then the context moves on, before anything of the document goes.
  AnnounceDocumentClose(db);
  ActiveContext* context = GetActiveContext();
  if (context) context->DocumentClosing(db);
  CloseViewsOf(db);
}

void DocumentList::Closed() {
  if (ActiveContext* context = GetActiveContext()) context->DocumentClosed();
}

void DocumentList::CloseViewsOf(IDataBase* db) {
  InterfacePtr<INxUnknown> views(fBoss, kLayoutViewListInterfaceID);
  if (views) static_cast<LayoutViewList*>(views.get())->CloseViewsOf(db);
}
