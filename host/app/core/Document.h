// IDocument (kDocumentImpl): the root object of a document's database.
#pragma once

#include "host/sdk/CNxUnknown.h"
#include "host/sdk/IDocument.h"

class Document : public CNxUnknown<IDocument> {
 public:
  explicit Document(INxUnknown* boss) : CNxUnknown<IDocument>(boss) {}

  NxString GetName() const override { return fName; }
  UIDRef GetDocWorkSpace() const override { return fWorkspace; }

  // Host side, when the document is made.
  void SetUp(const NxString& name, const UIDRef& workspace) {
    fName = name;
    fWorkspace = workspace;
  }

 private:
  NxString fName;
  UIDRef fWorkspace;
};
