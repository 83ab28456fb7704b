// The stand-in host application. Start brings the host up the way the real
// one does: its own classes, then each plug-in loaded (DllMain, GetPlugIn,
// SetPluginID, GetPlugInFile, resource folder read and merged), then the
// session built with every add-in, then each plug-in registers into the
// session's registry (260), then the application, the session workspace (with
// the session preferences) and the utilities are made, then the session's
// add-ins are built and the start-up services started. ShutDown undoes it in
// reverse: start-up services shut down, documents, session objects, session,
// and only when no object remains, the modules. The identity service behind
// FvZelosConnection lives as long as the host. One host runs per process at a time. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/app/core/PlugInLoader.h"
#include "host/app/identity/ScriptedIdentityService.h"
#include "host/app/page/DocumentDescription.h"
#include "host/sdk/IDocument.h"
#include "host/sdk/ISession.h"
#include "host/sdk/InterfacePtr.h"
#include "host/sdk/runtime/DataBase.h"

class StandInHost {
 public:
  StandInHost();
  ~StandInHost();
  StandInHost(const StandInHost&) = delete;
  StandInHost& operator=(const StandInHost&) = delete;

  // False when any step failed (see Errors); the host is then shut down again.
  bool Start(const std::vector<std::string>& modulePaths);
  void ShutDown();
  bool IsRunning() const noexcept { return fRunning; }
  // Problems found by Start (loading, resource files, class definitions,
  // registrations) and by ShutDown (objects left alive).
  const std::vector<std::string>& Errors() const noexcept { return fErrors; }
  const std::vector<LoadedPlugIn>& PlugIns() const noexcept { return fPlugIns; }

  ISession* GetSession() const;
  DataBase* GetSessionDataBase() const noexcept { return fSessionDataBase.get(); }
  InterfacePtr<IWorkspace> QuerySessionWorkspace() const;

  // A new document with its workspace, now the front document.
  InterfacePtr<IDocument> OpenDocument(const NxString& name);
  bool CloseDocument(IDocument* document);
  // Reopens a saved document in place: the plug-ins' parts of the document
  // and of its workspace are made anew from what they wrote; the host's own
  // (page model, swatches, groups) stay. False when a part was not rebuilt.
  bool ReopenDocument(IDocument* document);
  // A new document built from a description (read by JsonDocumentReader),
  // now the front document, shown in a new layout view; nil, with the reason
  // in errors, when the page model refuses it (no document stays open then).
  InterfacePtr<IDocument> OpenDocument(const DocumentDescription& description, std::vector<std::string>& errors);

  ScriptedIdentityService& Identity() noexcept { return fIdentity; }

 private:
  bool Fail(std::string problem);
  bool StartServices();
  void ShutDownServices();

  bool fRunning = false;
  std::vector<std::string> fErrors;
  std::vector<LoadedPlugIn> fPlugIns;
  INxUnknown* fSessionBoss = nullptr;
  INxUnknown* fApplicationBoss = nullptr;
  INxUnknown* fUtilsBoss = nullptr;
  std::unique_ptr<DataBase> fSessionDataBase;
  std::vector<INxUnknown*> fStartupServices;  // one reference each, in start order
  ScriptedIdentityService fIdentity;
};
