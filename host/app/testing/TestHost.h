// TestHost: a stand-in host started in process for a test, with the built
// module loaded (or the modules given). It gives the test the session, the
// session preferences, documents, and what the host recorded (PreDirty
// notices, commands, sequences), and streams objects the way the host
// persists them. Records start empty; the locale starts as the default
// (roman feature set) and is restored at the end. At destruction the host
// shuts down, and an object still referenced then fails the running test.
//
//   TestHost host;
//   ASSERT_TRUE(host.IsRunning()) << host.ErrorText();
//   auto filter = host.QuerySessionPreferences<IEyeAttrFilter>(kEyeCharAttrFilterInterfaceID);
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "host/app/core/StandInHost.h"
#include "host/app/core/UsageReporter.h"
#include "host/app/loop/IdleLoop.h"
#include "host/app/page/JsonDocumentReader.h"
#include "host/app/page/LayoutView.h"
#include "host/app/page/ViewSettings.h"
#include "host/app/view/PageRenderer.h"
#include "host/sdk/ObjectModel.h"
#include "host/sdk/WLocaleSetting.h"
#include "host/sdk/runtime/HostRecords.h"
#include "host/sdk/runtime/IdleTaskTable.h"

class TestHost {
 public:
  // The module this build made (tintoro_module).
  static std::string ModulePath();

  TestHost();
  explicit TestHost(const std::vector<std::string>& modulePaths);
  ~TestHost();
  TestHost(const TestHost&) = delete;
  TestHost& operator=(const TestHost&) = delete;

  bool IsRunning() const noexcept { return fHost.IsRunning(); }
  // Every start-up problem, one per line (empty when none).
  std::string ErrorText() const;
  StandInHost& Host() noexcept { return fHost; }
  ISession* Session() const { return fHost.GetSession(); }
  InterfacePtr<IWorkspace> SessionWorkspace() const { return fHost.QuerySessionWorkspace(); }

  template <class T>
  InterfacePtr<T> QuerySessionPreferences(const NxIID& iid) const {
    return InterfacePtr<T>(static_cast<T*>(::QuerySessionPreferences(iid)));
  }
  template <class T>
  InterfacePtr<T> CreateObject(const ClassID& cls, const NxIID& iid, IDataBase* db = nullptr) const {
    return InterfacePtr<T>(static_cast<T*>(::CreateObject(cls, iid, db)));
  }
  template <class T>
  InterfacePtr<T> QueryUtils(const NxIID& iid) const {
    return InterfacePtr<T>(static_cast<T*>(UtilsBoss::QueryUtils(iid)));
  }
  InterfacePtr<IDocument> OpenDocument(const NxString& name = "Untitled-1") { return fHost.OpenDocument(name); }
  bool CloseDocument(IDocument* document) { return fHost.CloseDocument(document); }
  // As reopening the saved document: its plug-in objects made anew from what they wrote.
  bool ReopenDocument(IDocument* document) { return fHost.ReopenDocument(document); }
  // A document from a JSON description, shown in a new (front) layout view;
  // nil with the description's faults in errors (see JsonDocumentReader.h).
  InterfacePtr<IDocument> OpenDocumentFromJson(const std::string& json, std::vector<std::string>& errors,
                                               const std::string& baseDir = ".") {
    DocumentDescription description;
    if (!JsonDocumentReader::Read(json, baseDir, description, errors)) return {};
    return fHost.OpenDocument(description, errors);
  }
  // The front layout view (nil when none), and the view settings the module reads.
  InterfacePtr<IControlView> FrontView() const { return LayoutView::QueryFrontView(); }

  // The locale's first word: low byte the feature set, high byte the tested one.
  void SetLocale(uint16 firstWord);

  // What the host recorded since the start or the last ClearRecords.
  const std::vector<PreDirtyRecord>& PreDirties() const { return HostRecords::PreDirties(); }
  // The PreDirty notices on the boss of object.
  std::size_t PreDirtyCount(INxUnknown* object) const;
  const std::vector<CommandRecord>& Commands() const { return HostRecords::Commands(); }
  const std::vector<SequenceRecord>& Sequences() const { return HostRecords::Sequences(); }
  // The usage events the session's reporter collected, in order.
  const std::vector<UsageRecord>& UsageEvents() const;
  // Switches the reporter's IsReportingEnabled answer.
  void SetUsageReporting(bool enabled);
  // The host's records and the tool area's (host/app/tools/ToolRecords.h).
  void ClearRecords();
  // The alerts the host would have shown, and the events handed to its extension event service.
  const std::vector<AlertRecord>& Alerts() const { return HostRecords::Alerts(); }
  const std::vector<ExtensionEventRecordCopy>& ExtensionEvents() const { return HostRecords::ExtensionEvents(); }
  // The dialog manager's alert-suppression answer.
  void SetAlertSuppressed(bool suppressed);

  // The identity service behind every FvZelosConnection, as the test scripts it.
  ScriptedIdentityService& Identity() noexcept { return fHost.Identity(); }
  // The main loop: turns of messages and idle passes until done() (real-time
  // bound), and the virtual clock moved forward with the passes that fall due.
  bool RunUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout = std::chrono::seconds(30)) {
    return IdleLoop::RunUntil(done, timeout);
  }
  void AdvanceClock(uint64 ms) { IdleLoop::Advance(ms); }
  // Every idle task run so far, in order.
  const std::vector<IdleTaskRun>& IdleRuns() const { return IdleTaskTable::Runs(); }

  // The object's persistent implementations (readWrite hooks) as the host
  // stores them, and back; Load answers the stream's final state.
  static std::vector<uint8> Save(INxUnknown* object);
  static StreamState Load(INxUnknown* object, std::vector<uint8> bytes);
  // The same through the data hooks (dataReadWrite), and the dataReset hooks.
  static std::vector<uint8> SaveData(INxUnknown* object);
  static StreamState LoadData(INxUnknown* object, std::vector<uint8> bytes);
  static void ResetData(INxUnknown* object);

 private:
  UsageReporter* Reporter() const;

  StandInHost fHost;
  // Snapshots drawn while the host runs.
  PageRenderer fRenderer;
};
