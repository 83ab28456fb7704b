/*
 * Recomputes which document and view are in front and tells the subject on the same boss when
 * either differs from the stored pointer. Sync does the work; DocumentClosing and DocumentClosed
 * bracket a close, so that a Sync between them passes over the closing database. Observers receive
 * the address of an interface ID and read the new value from the context itself.
 */
#include "host/app/tools/ActiveContext.h"

#include "host/app/page/LayoutViewList.h"
#include "host/sdk/ISubject.h"
#include "host/sdk/InterfacePtr.h"
#include "host/sdk/ObjectModel.h"
#include "host/sdk/PersistUtils.h"

namespace {

// What changedBy points at: the interface that names what changed.
NxIID gViewChanged = kControlViewInterfaceID;
NxIID gDocumentChanged = kDocumentInterfaceID;

}  // namespace

ActiveContext* GetActiveContext() {
  ISession* session = GetExecutionContextSession();
  InterfacePtr<IActiveContext> context(session, kActiveContextInterfaceID);
  return static_cast<ActiveContext*>(context.get());
}

void SyncActiveContext(IControlView* going) {
  if (ActiveContext* context = GetActiveContext()) context->Sync(going);
}

void ActiveContext::Sync(IControlView* going) {
  ISession* session = GetExecutionContextSession();
  InterfacePtr<IApplication> app(session ? session->QueryApplication() : nullptr);
  InterfacePtr<IDocumentList> documents(app ? app->QueryDocumentList() : nullptr);
  InterfacePtr<IDocument> document;
  // Walks down from the last index, so the highest document that isn't closing wins: with three
  // open and the last one closing, 2 is passed over and 1 is taken. Without a list i starts at -1
  // and the loop is skipped.
  for (int32 i = documents ? documents->GetDocCount() - 1 : -1; i >= 0 && !document; --i) {
    InterfacePtr<IDocument> candidate(documents->QueryNthDoc(i));
    if (candidate && GetDataBase(candidate.get()) != fClosing) document = candidate;
  }
  LayoutViewList* views = GetLayoutViewList();
  InterfacePtr<IControlView> view(views && document ? views->QueryNewestViewOf(GetDataBase(document.get()), going)
                                                    : nullptr);

  InterfacePtr<ISubject> subject(fBoss, kSubjectInterfaceID);
  if (view.get() != fView) {
    // Stored before the announcement, because observers read the new view from the context inside
    // Change. At that moment fDocument still holds the old document.
    fView = view.get();
    if (subject) subject->Change(kActiveContextChangeMessage, kActiveContextProtocol, &gViewChanged);
  }
  if (document.get() != fDocument) {
    fDocument = document.get();
    if (subject) subject->Change(kActiveContextChangeMessage, kActiveContextProtocol, &gDocumentChanged);
  }
}

void ActiveContext::DocumentClosing(IDataBase* db) {
  fClosing = db;
  Sync();
}

void ActiveContext::DocumentClosed() { fClosing = nullptr; }
