/*
 * Runs a host inside the process: loads plug-in modules, fills the process-wide tables from their
 * resources, builds the session, application, utilities and session workspace, and starts the
 * services. Start depends on its order, since each stage uses what the one before put in place;
 * problems are collected in fErrors, and any of them makes it shut down again. ShutDown takes
 * services, documents and objects away before the modules that hold their code. The document
 * methods work through the application's document list.
 */
#include "host/app/core/StandInHost.h"

#include "host/app/attributes/PageAttributes.h"
#include "host/app/core/DocumentList.h"
#include "host/app/core/HostClasses.h"
#include "host/app/core/Session.h"
#include "host/app/tools/ToolHost.h"
#include "host/app/page/LayoutView.h"
#include "host/sdk/HostClassIDs.h"
#include "host/sdk/HostImplementationIDs.h"
#include "host/sdk/NxString.h"
#include "host/sdk/IStartupShutdownService.h"
#include "host/app/core/LayoutReader.h"
#include "host/app/ui/WidgetArea.h"
#include "host/sdk/IDialogMgr.h"
#include "host/sdk/ObjectModel.h"
#include "host/sdk/PersistUtils.h"
#include "host/sdk/runtime/Boss.h"
#include "host/sdk/runtime/ClassTable.h"
#include "host/sdk/runtime/ExecutionContext.h"
#include "host/sdk/runtime/HostRecords.h"
#include "host/sdk/runtime/IdleTaskTable.h"
#include "host/sdk/runtime/ImplementationTable.h"
#include "win32/Utf8.h"

namespace {

// Kept beside the object's own flag because the tables belong to the process: a second host would
// clear them under the first.
bool gHostRunning = false;

// The ids the host assigns to plug-ins, in load order.
constexpr uint32 kFirstAssignedPluginID = kStandInIdBase + 0x100;

// The pointer is borrowed: the reference from QueryInterface is given back at once, so it is valid
// only while something else holds the object. A nil boss or a missing interface gives nil.
template <class T>
T* HostPart(INxUnknown* boss, const NxIID& iid) {
  // Host parts are the host's own classes: the downcast is to the registered type.
  INxUnknown* part = boss ? boss->QueryInterface(iid) : nullptr;
  if (part) part->Release();
  return static_cast<T*>(part);
}

}  // namespace

StandInHost::StandInHost() = default;

StandInHost::~StandInHost() { ShutDown(); }

// The answer is false every time, so one statement can both record a problem and mark the run as
// failed.
bool StandInHost::Fail(std::string problem) {
  fErrors.push_back(std::move(problem));
  return false;
}

bool StandInHost::Start(const std::vector<std::string>& modulePaths) {
  fErrors.clear();
  // Returns before either flag is set, so a refused second start leaves the running host alone.
  if (fRunning || gHostRunning) return Fail("a stand-in host is already running in this process");
  gHostRunning = true;
  fRunning = true;
  IdleTaskTable::Clear();
  ZelosIdentityService::Install(&fIdentity);
  DefineHostClasses();

  bool ok = true;
  for (std::size_t i = 0; i < modulePaths.size(); ++i) {
    LoadedPlugIn plugIn;
    std::string error;
    // The id follows the position in modulePaths, not the count of modules loaded: the third path
    // gets kFirstAssignedPluginID + 2 even if the second fails to load.
    if (!PlugInLoader::Load(modulePaths[i], PluginID(kFirstAssignedPluginID + static_cast<uint32>(i)), &plugIn,
                            &error)) {
      ok = Fail(error);
      continue;
    }
    for (const std::string& e : plugIn.resources.errors) ok = Fail(e);
    for (const std::string& e : plugIn.resources.Apply()) ok = Fail(e);
    // A plug-in with resource errors is kept as well, so that ShutDown gets to unload its module.
    fPlugIns.push_back(std::move(plugIn));
  }

  // The session carries plug-in add-ins; their implementations follow when the plug-ins register.
  Boss* session = Boss::Create(kSessionClass, nullptr, kInvalidUID, true);
  if (!session) {
    Fail("the session cannot be built");
    for (const std::string& e : ClassTable::Errors()) Fail(e);
    ShutDown();
    return false;
  }
  fSessionBoss = session;
  ExecutionContext::SetSession(HostPart<ISession>(session, kSessionInterfaceID));
  for (const LoadedPlugIn& plugIn : fPlugIns) PlugInLoader::Register(plugIn);
  // Asked only after the loop has registered the last plug-in, so the answers cover all modules
  // together.
  for (const std::string& e : ImplementationTable::Errors()) ok = Fail(e);
  for (const std::string& e : ClassTable::Check()) ok = Fail(e);
  // Layouts name classes of every plug-in, so they are read once all are known.
  for (const LoadedPlugIn& plugIn : fPlugIns)
    for (const std::string& e : LayoutReader::Read(plugIn.resources, plugIn.id)) ok = Fail(e);

  fUtilsBoss = Boss::Create(kUtilsClass);
  ExecutionContext::SetUtilsBoss(fUtilsBoss);
  fApplicationBoss = Boss::Create(kApplicationClass);
  fSessionDataBase = std::make_unique<DataBase>();
  const UID workspace = fSessionDataBase->NewUID(kWorkspaceClass);
  fSessionDataBase->SetRootUID(workspace);
  if (!fUtilsBoss || !fApplicationBoss || workspace == kInvalidUID) {
    ok = Fail("the application, the utilities or the session workspace cannot be built");
  } else {
    auto* sessionPart = HostPart<Session>(session, kSessionInterfaceID);
    sessionPart->SetApplication(HostPart<IApplication>(fApplicationBoss, kApplicationInterfaceID));
    // ws holds its reference only to the end of this block; SetWorkspace takes one of its own,
    // which ShutDown makes the session give up.
    InterfacePtr<IWorkspace> ws(static_cast<IWorkspace*>(fSessionDataBase->Instantiate(workspace, kWorkspaceInterfaceID)));
    sessionPart->SetWorkspace(ws.get());
  }
  WidgetArea::Start(HostPart<IDialogMgr>(fApplicationBoss, kDialogMgrInterfaceID));
  // Built once the application and the session workspace exist, which their constructors may ask for.
  if (!session->InstantiateDeferred()) ok = Fail("the session's add-ins cannot all be built");
  // The tools are in place (the host's own active) before a start-up service can observe them.
  if (ok) StartTools();
  if (ok) ok = StartServices();
  // ShutDown can add a message about objects still alive. The copy puts back the list as it stood,
  // so the caller sees what made the start fail.
  if (!ok) {
    const std::vector<std::string> errors = fErrors;
    ShutDown();
    fErrors = errors;
    return false;
  }
  return true;
}

// Builds one object for each class whose resolved interfaces include the start-up service. A class
// that cannot be built is reported and the rest are still started.
bool StandInHost::StartServices() {
  bool ok = true;
  for (const ClassID& cls : ClassTable::Classes()) {
    bool resolved = false;
    bool service = false;
    for (const InterfaceEntry& e : ClassTable::Resolve(cls, &resolved))
      service = service || e.iid == kStartupShutdownServiceInterfaceID;
    if (!resolved || !service) continue;
    INxUnknown* object = CreateObject(cls, kStartupShutdownServiceInterfaceID);
    if (!object) {
      ok = Fail("the start-up service " + ClassTable::NameOf(cls) + " cannot be built");
      continue;
    }
    // The list takes over the reference from CreateObject; ShutDownServices releases it.
    fStartupServices.push_back(object);
    static_cast<IStartupShutdownService*>(object)->Startup();
  }
  return ok;
}

void StandInHost::ShutDownServices() {
  // Last started, first shut down, so a service can still rely on those started before it.
  for (auto it = fStartupServices.rbegin(); it != fStartupServices.rend(); ++it) {
    static_cast<IStartupShutdownService*>(*it)->Shutdown();
    (*it)->Release();
  }
  fStartupServices.clear();
}

void StandInHost::ShutDown() {
  // Makes a repeated call do nothing, such as the destructor's after an explicit shut-down.
  if (!fRunning) return;
  // The quit is announced while what the services attached still listens.
  StopTools();
  WidgetArea::Stop();
  ShutDownServices();
  // The document list is a part of the application, so the documents are closed while the
  // application is still held.
  if (auto* documents = HostPart<DocumentList>(fApplicationBoss, kDocumentListInterfaceID)) documents->CloseAll();
  // The session holds counted references to both. They are dropped before the database and the
  // application go, or the session would keep the two objects alive past them.
  if (auto* session = HostPart<Session>(fSessionBoss, kSessionInterfaceID)) {
    session->SetApplication(nullptr);
    session->SetWorkspace(nullptr);
  }
  fSessionDataBase.reset();
  for (INxUnknown** boss : {&fApplicationBoss, &fUtilsBoss}) {
    if (*boss) (*boss)->Release();
    *boss = nullptr;
  }
  ExecutionContext::SetUtilsBoss(nullptr);
  if (fSessionBoss) fSessionBoss->Release();
  fSessionBoss = nullptr;
  ExecutionContext::SetSession(nullptr);
  ClearTools();
  fIdentity.JoinThreads();
  ZelosIdentityService::Install(nullptr);
  IdleTaskTable::Clear();

  // A module may only go once nothing built from its implementations is left.
  const std::size_t left = Boss::LiveCount();
  // An object still alive may have its code in a module, and its next call or release would run
  // unmapped code. The host counts as shut down all the same: the tables are cleared and another
  // start is possible.
  if (left != 0) {
    fErrors.push_back(std::to_string(left) +
                      " object(s) still referenced at shut-down; the modules stay loaded");
  } else {
    for (auto it = fPlugIns.rbegin(); it != fPlugIns.rend(); ++it) PlugInLoader::Unload(*it);
  }
  fPlugIns.clear();
  ImplementationTable::Clear();
  ClassTable::Clear();
  TranslationTable::Clear();
  HostRecords::Clear();
  fRunning = false;
  gHostRunning = false;
}

ISession* StandInHost::GetSession() const { return fRunning ? GetExecutionContextSession() : nullptr; }

InterfacePtr<IWorkspace> StandInHost::QuerySessionWorkspace() const {
  ISession* session = GetSession();
  return InterfacePtr<IWorkspace>(session ? session->QueryWorkspace() : nullptr);
}

InterfacePtr<IDocument> StandInHost::OpenDocument(const NxString& name) {
  auto* documents = HostPart<DocumentList>(fApplicationBoss, kDocumentListInterfaceID);
  return InterfacePtr<IDocument>(documents ? documents->Open(name) : nullptr);
}

// Renews the parts of the document's workspace and then of the document itself, and answers true
// only if both succeed.
bool StandInHost::ReopenDocument(IDocument* document) {
  if (!document) return false;
  const UIDRef workspace = document->GetDocWorkSpace();
  InterfacePtr<INxUnknown> workspaceBoss(
      workspace.GetDataBase() ? workspace.GetDataBase()->Instantiate(workspace.GetUID(), kNxUnknownInterfaceID)
                              : nullptr);
  Boss* documentBoss = Boss::FromObject(document);
  Boss* workspacePart = Boss::FromObject(workspaceBoss.get());
  if (!documentBoss || !workspacePart) return false;
  // Kept in a variable so that a failure here does not make the && below skip the document.
  const bool workspaceRenewed = workspacePart->RenewParts(kHostPluginID);
  return documentBoss->RenewParts(kHostPluginID) && workspaceRenewed;
}

// Problems go to the caller's list, not to fErrors. A document whose description is refused is
// closed again, so none is left half built.
InterfacePtr<IDocument> StandInHost::OpenDocument(const DocumentDescription& description,
                                               std::vector<std::string>& errors) {
  InterfacePtr<IDocument> document = OpenDocument(NxString(utf8::ToUtf16(description.name)));
  if (!document) {
    errors.push_back("the document could not be made");
    return {};
  }
  if (!description.Build(::GetDataBase(document.get()))) {
    CloseDocument(document.get());
    errors.push_back("the page model refused part of the description");
    return {};
  }
  // Both steps come after Build has succeeded, so they find the complete page model.
  pageattr::AdoptModelColors(::GetDataBase(document.get()));
  LayoutView::Open(document.get());
  return document;
}

bool StandInHost::CloseDocument(IDocument* document) {
  auto* documents = HostPart<DocumentList>(fApplicationBoss, kDocumentListInterfaceID);
  return documents && documents->Close(document);
}
