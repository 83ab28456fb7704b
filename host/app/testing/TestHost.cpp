/*
 * Runs a host for the length of one test and gives access to what it recorded. Construction sets
 * the process-wide locale and error code to their defaults and destruction does so again, so one
 * test's settings do not reach the next. Usage events go through Reporter(), and the four save and
 * load calls share Stream().
 */
#include "host/app/testing/TestHost.h"

#include "host/app/core/DialogMgr.h"

#include <gtest/gtest.h>

#include "host/app/tools/ToolRecords.h"
#include "host/sdk/ErrorUtils.h"
#include "host/sdk/MemoryStream.h"
#include "host/sdk/runtime/Boss.h"

#ifndef TINTORO_MODULE_PATH
#error "TINTORO_MODULE_PATH names the built module"
#endif

namespace {

Boss* BossOf(INxUnknown* object) { return Boss::FromObject(object); }

}  // namespace

std::string TestHost::ModulePath() { return TINTORO_MODULE_PATH; }

TestHost::TestHost() : TestHost(std::vector<std::string>{ModulePath()}) {}

TestHost::TestHost(const std::vector<std::string>& modulePaths) {
  WLocaleSetting::SetLocale(NxLocaleID());
  fHost.Start(modulePaths);
  // Cleared after the start, so what the host recorded while starting is not counted as the
  // test's.
  HostRecords::Clear();
  ErrorUtils::NxSetGlobalErrorCode(kSuccess);
}

TestHost::~TestHost() {
  // Both values are read before the shutdown changes them. Only errors added by it fail the test:
  // with two start errors and three afterwards, just the one at index 2 is reported.
  const std::size_t startErrors = fHost.Errors().size();
  const bool wasRunning = fHost.IsRunning();
  fHost.ShutDown();
  // A reference a test (or the module) never gave back.
  if (wasRunning)
    for (std::size_t i = startErrors; i < fHost.Errors().size(); ++i) ADD_FAILURE() << fHost.Errors()[i];
  WLocaleSetting::SetLocale(NxLocaleID());
  ErrorUtils::NxSetGlobalErrorCode(kSuccess);
}

std::string TestHost::ErrorText() const {
  std::string text;
  for (const std::string& e : fHost.Errors()) text += e + "\n";
  return text;
}

void TestHost::SetLocale(uint16 firstWord) {
  NxLocaleID locale;
  locale.fFirstWord = firstWord;
  WLocaleSetting::SetLocale(locale);
}

UsageReporter* TestHost::Reporter() const {
  ISession* session = fHost.GetSession();
  // Without a session there is no reporter, so callers must check for nil.
  if (!session) return nullptr;
  InterfacePtr<IUsageReporter> reporter(session, kUsageReporterInterfaceID);
  // The session holds it; the pointer stays good while the host runs.
  return static_cast<UsageReporter*>(reporter.get());
}

const std::vector<UsageRecord>& TestHost::UsageEvents() const {
  // Static because a reference to it is returned and must outlive the call.
  static const std::vector<UsageRecord> kNone;
  UsageReporter* reporter = Reporter();
  return reporter ? reporter->Records() : kNone;
}

void TestHost::SetUsageReporting(bool enabled) {
  if (UsageReporter* reporter = Reporter()) reporter->SetReportingEnabled(enabled);
}

void TestHost::SetAlertSuppressed(bool suppressed) {
  ISession* session = fHost.GetSession();
  InterfacePtr<IApplication> application(session ? session->QueryApplication() : nullptr);
  InterfacePtr<IDialogMgr> dialogs(application.get(), kDialogMgrInterfaceID);
  // The application's dialog manager is the host's own.
  if (dialogs) static_cast<DialogMgr*>(dialogs.get())->SetAlertSuppressed(suppressed);
}

// The records sit in three places, and each has to be emptied. Usage events belong to the
// session's reporter, so they are cleared only when there is one.
void TestHost::ClearRecords() {
  HostRecords::Clear();
  ToolRecords::Clear();
  if (UsageReporter* reporter = Reporter()) reporter->ClearRecords();
}

std::size_t TestHost::PreDirtyCount(INxUnknown* object) const {
  // Records are matched by boss, not by interface pointer, so the interface the test holds on an
  // object does not matter.
  Boss* boss = BossOf(object);
  std::size_t n = 0;
  for (const PreDirtyRecord& r : HostRecords::PreDirties())
    if (r.boss == boss) ++n;
  return n;
}

namespace {

// Writes (bytes nil) or reads the object's implementations through one hook kind.
StreamState Stream(INxUnknown* object, bool data, std::vector<uint8>* written, std::vector<uint8> bytes = {}) {
  // A non-nil written asks for an empty stream to write into; otherwise the stream takes over
  // bytes for reading. The same hook then serves both directions.
  MemoryStream stream = written ? MemoryStream() : MemoryStream(std::move(bytes));
  // With no boss no hook runs: a save gives what an empty stream holds, and a load answers the
  // state of an unread stream.
  if (Boss* boss = BossOf(object)) data ? boss->ReadWriteData(&stream) : boss->ReadWrite(&stream);
  if (written) *written = stream.GetBytes();
  return stream.GetState();
}

}  // namespace

std::vector<uint8> TestHost::Save(INxUnknown* object) {
  std::vector<uint8> bytes;
  Stream(object, false, &bytes);
  return bytes;
}

// Passing nil for written is what makes Stream read.
StreamState TestHost::Load(INxUnknown* object, std::vector<uint8> bytes) {
  return Stream(object, false, nullptr, std::move(bytes));
}

std::vector<uint8> TestHost::SaveData(INxUnknown* object) {
  std::vector<uint8> bytes;
  Stream(object, true, &bytes);
  return bytes;
}

StreamState TestHost::LoadData(INxUnknown* object, std::vector<uint8> bytes) {
  return Stream(object, true, nullptr, std::move(bytes));
}

// Needs no stream, so it goes to the boss directly, and does nothing when there is none.
void TestHost::ResetData(INxUnknown* object) {
  if (Boss* boss = BossOf(object)) boss->ResetData();
}
