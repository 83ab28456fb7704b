// IActiveContext (on the session): what the user works on now: the front
// view and the front document. Its boss's subject announces
// kActiveContextProtocol with changedBy pointing at kControlViewInterfaceID
// (the view changed) or kDocumentInterfaceID (the document changed), once per
// change, and before a view or document it named is destroyed: observers may
// keep unowned pointers to them. Main thread only.
#pragma once

#include "host/sdk/INxUnknown.h"
#include "host/sdk/tool/ToolIDs.h"

class IControlView;
class IDocument;

class IActiveContext : public INxUnknown {
 public:
  // Not AddRef'd; nil when no document (or no view) is open.
  virtual IControlView* GetContextView() const = 0;
  virtual IDocument* GetContextDocument() const = 0;
};
