/*
 * Listens to the session workspace, the tool change object, the application and the active
 * context, and passes what it hears on to the panel, the rollover and the swatch cache. The
 * context leads to two further subscriptions, on the front view and the front document, which
 * SetFrontView and SetFrontDocument move whenever the context changes. fFrontView and
 * fFrontDocument therefore name the objects now observed, and AutoDetach relies on them to undo
 * those subscriptions.
 */
#include "colortheme/ColorThemeToolObserver.h"

#include "colortheme/ColorThemeIDs.h"
#include "colortheme/ColorThemeToolUtils.h"
#include "colortheme/ColorThemeUsage.h"
#include "colortheme/IColorThemeAppData.h"
#include "colortheme/IColorThemeSwatchData.h"
#include "colortheme/IColorThemeToolPanelMgr.h"
#include "host/sdk/IDocument.h"
#include "host/sdk/ISubject.h"
#include "host/sdk/page/IControlView.h"
#include "host/sdk/page/IToolBoxUtils.h"
#include "host/sdk/tool/ApplicationStateChange.h"
#include "host/sdk/tool/IActiveContext.h"
#include "host/sdk/tool/ITool.h"
#include "host/sdk/tool/IToolManager.h"
#include "host/sdk/tool/PageItemRolloverMouseWatcher.h"
#include "plugin/ImplementationRegistration.h"

// Defined outside the unnamed namespace because the header declares it extern.
bool16 gFirstToolChange = kTrue;

namespace {

InterfacePtr<ISubject> SubjectOf(INxUnknown* object) { return InterfacePtr<ISubject>(object, kSubjectInterfaceID); }

InterfacePtr<IWorkspace> QuerySessionWorkspace() {
  ISession* session = GetExecutionContextSession();
  return InterfacePtr<IWorkspace>(session ? session->QueryWorkspace() : nullptr);
}

// Tool changes are heard on a separate object supplied by the tool manager, not on the manager
// itself; the result is null without a manager.
InterfacePtr<INxUnknown> QueryToolChangeObject() {
  InterfacePtr<IToolManager> tools(ColorThemeToolUtils::QueryApplication(), kToolManagerInterfaceID);
  return InterfacePtr<INxUnknown>(tools ? tools->QueryToolChangeObject() : nullptr);
}

InterfacePtr<IActiveContext> QueryActiveContext() {
  return InterfacePtr<IActiveContext>(GetExecutionContextSession(), kActiveContextInterfaceID);
}

bool IsLayoutView(IControlView* view) {
  // A layout view is recognised by having the layout data interface. A null view gives false.
  return view && InterfacePtr<INxUnknown>(view, kLayoutViewDataInterfaceID).get() != nullptr;
}

// Attaches unless attached already; kTrue when attached afterwards.
void AttachOnce(ISubject* subject, INxUnknown* observer, const NxIID& protocol) {
  if (subject && !subject->IsAttached(observer, protocol)) subject->AttachObserver(observer, protocol);
}

void DetachIfAttached(ISubject* subject, INxUnknown* observer, const NxIID& protocol) {
  if (subject && subject->IsAttached(observer, protocol)) subject->DetachObserver(observer, protocol);
}

bool ChangedByIs(void* changedBy, const NxIID& iid) {
  // Valid only for active context notifications, where changedBy points to an NxIID. Under the
  // application protocol the same argument points to an ApplicationStateChange.
  return changedBy && *static_cast<const NxIID*>(changedBy) == iid;
}

}  // namespace

void ColorThemeToolObserver::AutoAttach() {
  CObserver::AutoAttach();
  AttachOnce(SubjectOf(QuerySessionWorkspace().get()).get(), this, kColorThemeToolModeProtocol);
  AttachOnce(SubjectOf(QueryToolChangeObject().get()).get(), this, kToolChangeProtocol);
  AttachOnce(SubjectOf(ColorThemeToolUtils::QueryApplication().get()).get(), this, kApplicationStateProtocol);
  InterfacePtr<IActiveContext> context = QueryActiveContext();
  InterfacePtr<ISubject> contextSubject = SubjectOf(context.get());
  // Without a context the three subscriptions above still stand; only the following of view and
  // document is skipped.
  if (!contextSubject) return;
  contextSubject->AttachObserver(this, kActiveContextProtocol);
  // The current view and document are taken at once; otherwise nothing would be observed until the
  // next context change.
  IControlView* view = context->GetContextView();
  fFrontView = IsLayoutView(view) ? view : nullptr;
  if (fFrontView) SubjectOf(fFrontView)->AttachObserver(this, kObservedViewProtocol);
  fFrontDocument = context->GetContextDocument();
  if (fFrontDocument) AttachOnce(SubjectOf(fFrontDocument).get(), this, kObservedDocumentProtocol);
}

void ColorThemeToolObserver::AutoDetach() {
  CObserver::AutoDetach();
  DetachIfAttached(SubjectOf(QuerySessionWorkspace().get()).get(), this, kColorThemeToolModeProtocol);
  InterfacePtr<ISubject> contextSubject = SubjectOf(QueryActiveContext().get());
  if (contextSubject) contextSubject->DetachObserver(this, kActiveContextProtocol);
  if (fFrontView) DetachIfAttached(SubjectOf(fFrontView).get(), this, kObservedViewProtocol);
  // Cleared after detaching, so a later context change doesn't try to detach from this view again.
  fFrontView = nullptr;
  if (fFrontDocument) DetachIfAttached(SubjectOf(fFrontDocument).get(), this, kObservedDocumentProtocol);
  fFrontDocument = nullptr;
  DetachIfAttached(SubjectOf(QueryToolChangeObject().get()).get(), this, kToolChangeProtocol);
  DetachIfAttached(SubjectOf(ColorThemeToolUtils::QueryApplication().get()).get(), this, kApplicationStateProtocol);
}

void ColorThemeToolObserver::Update(const ClassID& theChange, ISubject* theSubject, const NxIID& protocol,
                                    void* changedBy) {
  if (protocol == kColorThemeToolModeProtocol) {
    InterfacePtr<IColorThemeToolPanelMgr> panel = QueryColorThemeToolPanelMgr();
    if (panel) panel->ShowPanel();
  } else if (protocol == kActiveContextProtocol) {
    // The notifying subject is the active context itself, so its interface is queried from there,
    // not from the session.
    InterfacePtr<IActiveContext> context(theSubject, kActiveContextInterfaceID);
    if (!context) return;
    // The interface ID in changedBy tells what moved. A document change thus leaves the view
    // subscription as it is, and the other way round.
    if (ChangedByIs(changedBy, kControlViewInterfaceID)) SetFrontView(context.get());
    if (ChangedByIs(changedBy, kDocumentInterfaceID)) SetFrontDocument(context.get());
  } else if (protocol == kObservedViewProtocol) {
    // Other messages on this protocol are ignored, so they don't disturb the rollover.
    if (theChange != kViewChangeMessage) return;
    PageItemRolloverMouseWatcher::DoInvalidateRollover();
    PageItemRolloverMouseWatcher::ClearCache();
  } else if (protocol == kObservedDocumentProtocol) {
    // The message isn't tested here: any notification from the document makes the cached swatch
    // data stale.
    if (!fFrontDocument) return;
    // The swatch cache sits on the document's workspace, so it is reached through that workspace's
    // database and UID. Without a database there is no cache to invalidate.
    const UIDRef ws = fFrontDocument->GetDocWorkSpace();
    IDataBase* db = ws.GetDataBase();
    InterfacePtr<IColorThemeSwatchData> cache(
        db ? static_cast<IColorThemeSwatchData*>(db->Instantiate(ws.GetUID(), kColorThemeSwatchDataInterfaceID))
           : nullptr);
    if (cache) cache->Invalidate();
  } else if (protocol == kToolChangeProtocol) {
    if (theChange == kToolChangeMessage) ToolChanged();
  } else if (protocol == kApplicationStateProtocol) {
    // The status can be read only after the message and null tests; a status other than 0 changes
    // nothing.
    if (theChange == kApplicationStateChangeMessage && changedBy &&
        static_cast<const ApplicationStateChange*>(changedBy)->GetStatus() == 0)
      ApplicationStateChanged();
  }
}

void ColorThemeToolObserver::SetFrontView(IActiveContext* context) {
  IControlView* view = context->GetContextView();
  // An unchanged view keeps its subscription. A view that isn't a layout view is stored as null,
  // so when it is announced again it passes this test but still attaches nothing.
  if (view == fFrontView) return;
  // Must happen before the pointer is overwritten, or the old view would go on notifying this
  // observer.
  if (fFrontView) SubjectOf(fFrontView)->DetachObserver(this, kObservedViewProtocol);
  fFrontView = IsLayoutView(view) ? view : nullptr;
  if (fFrontView) SubjectOf(fFrontView)->AttachObserver(this, kObservedViewProtocol);
}

void ColorThemeToolObserver::SetFrontDocument(IActiveContext* context) {
  IDocument* document = context->GetContextDocument();
  if (document == fFrontDocument) return;
  if (fFrontDocument) DetachIfAttached(SubjectOf(fFrontDocument).get(), this, kObservedDocumentProtocol);
  // May be null when no document is in front; the observer then holds no document subscription.
  fFrontDocument = document;
  if (fFrontDocument) AttachOnce(SubjectOf(fFrontDocument).get(), this, kObservedDocumentProtocol);
}

void ColorThemeToolObserver::ToolChanged() {
  InterfacePtr<IToolBoxUtils> toolBox(static_cast<IToolBoxUtils*>(UtilsBoss::QueryUtils(kToolBoxUtilsInterfaceID)));
  // A missing tool box gives a null tool, which is handled below like another tool and hides the
  // panel. A non-null tool also means toolBox is valid.
  InterfacePtr<ITool> active(toolBox ? toolBox->QueryActiveTool(kActiveToolTypeClass) : nullptr);
  if (active && active->GetToolClass() == kColorThemeToolClass) {
    if (gFirstToolChange) {
      // Cleared before SetActiveTool, because that call can announce another tool change and
      // re-enter this method. With the flag still set, it would activate the tool again and again.
      gFirstToolChange = kFalse;
      toolBox->SetActiveTool(active.get(), active->GetToolType());
    }
    InterfacePtr<IColorThemeAppData> state = QueryColorThemeAppData();
    // The watcher clears this flag on key release but ignores keys while it is stopped, so a flag
    // left over from an earlier use is dropped here.
    if (state) state->SetDirectAdd(kFalse);
  } else {
    InterfacePtr<IColorThemeToolPanelMgr> panel = QueryColorThemeToolPanelMgr();
    if (panel) panel->HidePanel();
  }
  // Also cleared when the first change is to another tool, so the extra activation can happen only
  // on the very first tool change.
  gFirstToolChange = kFalse;
}

void ColorThemeToolObserver::ApplicationStateChanged() {
  InterfacePtr<IColorThemeToolPanelMgr> panel = QueryColorThemeToolPanelMgr();
  // The panel is closed here, whereas a tool change only hides it.
  if (panel) panel->ClosePanel();
  InterfacePtr<IColorThemeAppData> state = QueryColorThemeAppData();
  // Pressing the upload button calls SetThemeUsed on this same state. The event is reported only
  // if the state still holds a picked theme as unused.
  if (state && state->IsThemePickedNotUsed())
    ReportUsageEvent(kUsageCategoryColorThemeTool, kUsageEventIncompleteColorWorkflow);
}

DEFINE_IMPLEMENTATION(ColorThemeToolObserver, kColorThemeToolObserverImpl)
