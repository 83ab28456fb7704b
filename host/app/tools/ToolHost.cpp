/*
 * Ties the toolbox, the tracker factory, user input and the active context to the host's start and
 * end. At the start the tools are installed before the trackers register, because a register may
 * sit on a tool's boss. StopTools needs a session that still answers, since its announcement goes
 * through the application. ClearTools then empties static state that no boss owns.
 */
#include "host/app/tools/ToolHost.h"

#include "host/app/page/LayoutViewList.h"
#include "host/app/tools/ActiveContext.h"
#include "host/app/tools/ToolBoxUtils.h"
#include "host/app/tools/ToolRecords.h"
#include "host/app/tools/UserInput.h"
#include "host/sdk/ISubject.h"
#include "host/sdk/InterfacePtr.h"
#include "host/sdk/ObjectModel.h"
#include "host/sdk/runtime/ClassTable.h"
#include "host/sdk/runtime/ToolState.h"
#include "host/sdk/tool/ApplicationStateChange.h"
#include "host/sdk/tool/ITool.h"
#include "host/sdk/tool/ITrackerRegister.h"
#include "host/sdk/tool/PageItemRolloverMouseWatcher.h"

namespace {

// Input lets go of the leaving view before the context is synced, so no gesture still runs on it
// by then. With a nil view only the context is synced.
void ViewListChanged(IControlView* going) {
  if (going) UserInput::ViewGoing(going);
  SyncActiveContext(going);
}

bool Carries(const ClassID& cls, const NxIID& iid) {
  for (const InterfaceEntry& e : ClassTable::Resolve(cls))
    if (e.iid == iid) return true;
  return false;
}

void RegisterTrackers(ToolBoxUtils* toolbox) {
  ISession* session = GetExecutionContextSession();
  InterfacePtr<ITrackerFactory> factory(session, kTrackerFactoryInterfaceID);
  if (!factory) return;
  for (const ClassID& cls : ClassTable::Classes()) {
    if (!Carries(cls, kTrackerRegisterInterfaceID)) continue;
    // A register on a tool's boss is asked on the toolbox's tool, not on a second one.
    InterfacePtr<INxUnknown> boss(Carries(cls, kToolInterfaceID) ? toolbox->QueryTool(cls)
                                                                  : ::CreateObject(cls, kNxUnknownInterfaceID));
    // Both branches hand over a reference, which boss releases: a tool lives on in the toolbox,
    // while a boss made only for its register goes at the end of the turn.
    InterfacePtr<ITrackerRegister> reg(boss.get(), kTrackerRegisterInterfaceID);
    if (reg) reg->Register(factory.get());
  }
}

}  // namespace

void StartTools() {
  ToolBoxUtils* toolbox = GetToolBox();
  if (!toolbox) return;
  toolbox->InstallTools();
  RegisterTrackers(toolbox);
  InterfacePtr<INxUnknown> hostToolBoss(toolbox->QueryTool(kHostToolClass));
  InterfacePtr<ITool> hostTool(hostToolBoss.get(), kToolInterfaceID);
  if (hostTool) toolbox->SetActiveTool(hostTool.get(), kActiveToolTypeClass);
  LayoutViewList::SetChangeListener(&ViewListChanged);
  // The listener reports only later changes, so the context is synced once by hand.
  SyncActiveContext(nullptr);
}

void AnnounceApplicationState(int32 state, int32 status) {
  ISession* session = GetExecutionContextSession();
  InterfacePtr<IApplication> app(session ? session->QueryApplication() : nullptr);
  if (InterfacePtr<ISubject> subject(app.get(), kSubjectInterfaceID); subject) {
    // Lives on the stack, so observers may use the pointer only during the Change call.
    ApplicationStateChange change(state, status);
    subject->Change(kApplicationStateChangeMessage, kApplicationStateProtocol, &change);
  }
}

void StopTools() {
  AnnounceApplicationState(kApplicationQuitting, 0);
  // The tracker of a running gesture goes before the tools do.
  UserInput::Reset();
  if (ToolBoxUtils* toolbox = GetToolBox()) toolbox->RemoveTools();
}

void ClearTools() {
  // Unhooked first, so a view change can no longer reach the state cleared below.
  LayoutViewList::SetChangeListener(nullptr);
  UserInput::Reset();
  ToolRecords::Clear();
  ToolState::Reset();
  // Its item named a database that is gone.
  PageItemRolloverMouseWatcher::ClearCache();
}
