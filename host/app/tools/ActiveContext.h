// ActiveContext (IActiveContext, on the session, beside a subject): follows
// the front document and its front view. The host tells it of every change
// that may move them (Sync), and of a document about to close (Closing ...
// Closed): each change is announced before the view or document it replaces
// is destroyed. Main thread only.
#pragma once

#include "host/sdk/CNxUnknown.h"
#include "host/sdk/IDataBase.h"
#include "host/sdk/tool/IActiveContext.h"

class ActiveContext final : public CNxUnknown<IActiveContext> {
 public:
  using CNxUnknown::CNxUnknown;

  IControlView* GetContextView() const override { return fView; }
  IDocument* GetContextDocument() const override { return fDocument; }

  // Recomputes the context, leaving out going (a view about to close) and the
  // document being closed, and announces what changed: the view first, then
  // the document.
  void Sync(IControlView* going = nullptr);
  void DocumentClosing(IDataBase* db);
  void DocumentClosed();

 private:
  IControlView* fView = nullptr;  // unowned: announced away before it goes
  IDocument* fDocument = nullptr;  // unowned, likewise
  IDataBase* fClosing = nullptr;
};

// The running host's context, not AddRef'd; nil without a session.
ActiveContext* GetActiveContext();
// What the page area's view list calls (LayoutViewList::ChangeListener).
void SyncActiveContext(IControlView* going);
