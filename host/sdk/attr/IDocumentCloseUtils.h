// Closing a document: the host runs its close command (kCloseDocCmdClass,
// item list: the document) and, before anything of the document goes,
// announces on the document's subject, for protocol kDocumentInterfaceID
// (3586), the change kCloseDocCmdClass with the command as changedBy
// (an ICommand*). IDocumentCloseUtils (90889) says which changes are closes.
// Main thread only.
#pragma once

#include "host/sdk/INxUnknown.h"

class IDocumentCloseUtils : public INxUnknown {
 public:
  virtual bool16 IsDocumentClosing(const ClassID& change) const = 0;
};
