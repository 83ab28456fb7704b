/*
 * Runs one theme upload against a local service and reports what came of it. Start configures the
 * service, the environment and the identity, then notes how many alerts, events and usage records
 * already exist. The caller next runs the session that uploads; Finish waits for the client to go
 * idle and prints the records past those counts. Finish relies on a successful Start, because it
 * reads the service without checking it. The report is printed through Mask.
 */
#include "host/loader/CloudUploadRun.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "cloud/ChromoraSettings.h"
#include "cloud/IChromora.h"
#include "cloud/testing/ThemeService.h"
#include "host/app/core/UsageReporter.h"
#include "host/app/loop/IdleLoop.h"
#include "host/sdk/HostInterfaceIDs.h"
#include "host/sdk/runtime/HostRecords.h"

namespace {

// The upload client reports each ended upload once under this category, with
// one event per result code; the panel's callback keeps no code, so the code
// is read back from the event.
constexpr const char kUploadCategory[] = "UploadToChromora";
struct UploadEvent {
  const char* event;
  int32 code;
};
constexpr UploadEvent kUploadEvents[] = {
    {"success", kChromoraSuccess},
    {"failure_AuthenticationError", kChromoraAuthenticationError},
    {"failure_NoInternetError", kChromoraNoInternetError},
    {"failure_NoEnterpriseUserPermission", kChromoraEnterpriseUserPermissionError},
    {"failure_UnknownError", kChromoraUnknownError},
};

// Bounds the run when the service stops answering (the request's own time-out is shorter).
constexpr std::chrono::seconds kUploadBound{30};
// Kept as text because it is passed on as an environment value.
constexpr const char kRequestTimeoutSeconds[] = "10";

// The destructor clears exactly these names, so a variable added in Start belongs here too, or it
// outlives the run.
const char* const kSettingVariables[] = {kChromoraApiKeyVariable, kChromoraServiceUrlVariable,
                                         kChromoraStagingServiceUrlVariable, kChromoraTimeoutVariable};

// The static empty list keeps the returned reference valid when there is no reporter; callers then
// count zero records. The cast relies on the session's reporter being the host's own
// UsageReporter.
const std::vector<UsageRecord>& UsageRecords(StandInHost& host) {
  static const std::vector<UsageRecord> kNone;
  InterfacePtr<IUsageReporter> reporter(host.GetSession(), kUsageReporterInterfaceID);
  // The session holds the reporter while the host runs.
  return reporter ? static_cast<UsageReporter*>(reporter.get())->Records() : kNone;
}

std::string Utf8(const std::u16string& text) { return NxString(text).GetUTF8String(); }

}  // namespace

CloudUploadRun::CloudUploadRun() = default;

CloudUploadRun::~CloudUploadRun() {
  // Without a Start there is no service and the environment is left alone. After a Start that
  // failed early, unsetting a name that was never set does no harm. The variables go first, while
  // the service still exists, since members are destroyed after this body.
  if (!fService) return;
  for (const char* name : kSettingVariables) unsetenv(name);
}

bool CloudUploadRun::Start(StandInHost& host, std::string& error) {
  // The service starts before the key is in this process's environment, so it never inherits it.
  fService = std::make_unique<ThemeService>();
  fKey = ThemeService::MakeKey();
  fToken = ThemeService::MakeToken();
  // Configure is called only on a running service. It receives the same key and token that the
  // environment and the identity get below, so the client's credentials match what the service was
  // told.
  if (!fService->Running() || !fService->Configure(fKey, fToken)) {
    error = "the local theme service did not start";
    return false;
  }
  // The last argument 1 replaces a value already in the environment, so settings from the calling
  // shell do not steer this run.
  setenv(kChromoraApiKeyVariable, fKey.c_str(), 1);
  setenv(kChromoraServiceUrlVariable, fService->ProductionUrl().c_str(), 1);
  setenv(kChromoraStagingServiceUrlVariable, fService->StagingUrl().c_str(), 1);
  setenv(kChromoraTimeoutVariable, kRequestTimeoutSeconds, 1);
  IdentityScript identity;
  identity.signedIn = true;
  identity.token = fToken;
  host.Identity().SetScript(identity);
  // These lists may already hold entries from earlier work in the host. With 2 alerts here, Finish
  // starts printing at index 2.
  fAlertsBefore = HostRecords::Alerts().size();
  fEventsBefore = HostRecords::ExtensionEvents().size();
  fUsageBefore = UsageRecords(host).size();
  std::printf("theme service on 127.0.0.1 (%s), a key and a signed-in identity made for this run\n",
              fService->ProductionUrl().c_str());
  return true;
}

std::string CloudUploadRun::Mask(std::string text) const {
  for (const std::string* secret : {&fKey, &fToken}) {
    // An empty secret is found at every position and replacing it changes nothing, so the loop
    // below would never end. This also lets Mask be used before Start has made the secrets, when
    // it returns the text unchanged.
    if (secret->empty()) continue;
    for (std::size_t at = text.find(*secret); at != std::string::npos; at = text.find(*secret, at))
      text.replace(at, secret->size(), std::string(secret->size(), '*'));
  }
  // Each secret has become as many stars as it had characters: a key "abc" turns "k=abc" into
  // "k=***", and the length of the text stays the same.
  return text;
}

bool CloudUploadRun::Finish(StandInHost& host, std::string& error) {
  InterfacePtr<IChromora> client(host.GetSession(), kChromoraInterfaceID);
  if (!client) {
    error = "the module has no upload client on the session";
    return false;
  }
  // The client is also idle when no upload was ever started, so passing this wait proves nothing
  // by itself; the count of ended uploads below tells the two cases apart.
  if (!IdleLoop::RunUntil([&client] { return !client->IsUploading(); }, kUploadBound)) {
    error = "the upload did not end in time";
    return false;
  }

  // The report is gathered whole and printed once at the end, so a single Mask call covers it,
  // including request headers and bodies.
  std::string text;
  // Stays -1 while no record's event is in the table. With several uploads, a later match replaces
  // an earlier one.
  int32 code = -1;
  std::size_t ended = 0;
  const std::vector<UsageRecord>& usage = UsageRecords(host);
  std::string usageText;
  for (std::size_t i = fUsageBefore; i < usage.size(); ++i) {
    // Other categories share the list, and only upload records count as an ended upload.
    if (usage[i].category != kUploadCategory) continue;
    ++ended;
    usageText += (usageText.empty() ? "" : "; ") + usage[i].component + " / " + usage[i].category + " / " + usage[i].event;
    for (const UploadEvent& e : kUploadEvents)
      if (usage[i].event == e.event) code = e.code;
  }
  if (ended == 0) {
    error = "no upload reported its end (the session started none, or usage reporting is off)";
    return false;
  }
  text += "upload through the theme panel: " + std::to_string(ended) + " ended, the last with code " +
          std::to_string(code) + "\n";
  std::string alerts;
  for (std::size_t i = fAlertsBefore; i < HostRecords::Alerts().size(); ++i)
    alerts += (alerts.empty() ? "" : "; ") + Utf8(HostRecords::Alerts()[i].key);
  text += "  alert: " + (alerts.empty() ? std::string("none") : alerts) + "\n";
  text += "  usage: " + usageText + "\n";
  std::string events;
  for (std::size_t i = fEventsBefore; i < HostRecords::ExtensionEvents().size(); ++i) {
    const ExtensionEventRecordCopy& e = HostRecords::ExtensionEvents()[i];
    events += (events.empty() ? "" : "; ") + e.eventType + " version " + std::to_string(e.version) + " for " +
              e.applicationCode;
  }
  text += "  refresh event: " + (events.empty() ? std::string("none") : events) + "\n";
  for (const ReceivedRequest& r : fService->Received()) {
    text += "  service received: " + r.method + " " + r.path + " at " + r.origin + "\n";
    for (const auto& [name, value] : r.headers) text += "    " + name + ": " + value + "\n";
    text += "    body: " + r.body + "\n";
  }
  text += "  service stored: " + fService->StoredJson() + "\n";
  std::fputs(Mask(text).c_str(), stdout);
  return true;
}
