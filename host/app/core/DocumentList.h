// IDocumentList (kDocumentListImpl, on the application): owns the open
// documents' databases. The newest document is the front one.
#pragma once

#include <memory>
#include <vector>

#include "host/sdk/CNxUnknown.h"
#include "host/sdk/IDocumentList.h"
#include "host/sdk/runtime/DataBase.h"

class DocumentList : public CNxUnknown<IDocumentList> {
 public:
  explicit DocumentList(INxUnknown* boss) : CNxUnknown<IDocumentList>(boss) {}
  ~DocumentList() override;

  int32 GetDocCount() const override;
  IDocument* QueryNthDoc(int32 index) const override;
  IDocument* QueryFrontDocument() const override;

  // Host side. A new document (with its workspace) named name, AddRef'd; nil
  // when the document classes cannot be built.
  IDocument* Open(const NxString& name);
  // Closes the document and destroys its database; false for a document not open here.
  bool Close(IDocument* document);
  void CloseAll();

 private:
  // The active context leaves the document, then its views go, before its database does.
  void Closing(IDataBase* db);
  void Closed();
  void CloseViewsOf(IDataBase* db);

  std::vector<std::unique_ptr<DataBase>> fDocuments;
};
