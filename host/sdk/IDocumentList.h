// IDocumentList (on the application): the open documents, in the order they
// were opened; the front document is the one the user works in.
#pragma once

#include "host/sdk/HostInterfaceIDs.h"
#include "host/sdk/IDocument.h"

class IDocumentList : public INxUnknown {
 public:
  virtual int32 GetDocCount() const = 0;
  // AddRef'd; nil outside 0 .. GetDocCount() - 1.
  virtual IDocument* QueryNthDoc(int32 index) const = 0;
  // AddRef'd; nil without documents.
  virtual IDocument* QueryFrontDocument() const = 0;
};
