#include "cloud/ChromoraTesting.h"

#include <boost/make_shared.hpp>

#include <cstdlib>

#include "cloud/ChromoraSettings.h"
#include "host/sdk/ISubject.h"

namespace {

InterfacePtr<ISubject> WorkspaceSubject(TestHost& host) {
  return InterfacePtr<ISubject>(host.SessionWorkspace().get(), kSubjectInterfaceID);
}

}  // namespace

UploadEnds::UploadEnds(TestHost& host, const int& callbacks) : host_(host), callbacks_(callbacks) {
  if (auto subject = WorkspaceSubject(host_)) subject->AttachObserver(this, kChromoraUploadProtocol);
}

UploadEnds::~UploadEnds() {
  if (auto subject = WorkspaceSubject(host_)) subject->DetachObserver(this, kChromoraUploadProtocol);
}

INxUnknown* UploadEnds::QueryInterface(const NxIID& iid) {
  // No reference is counted here: AddRef and Release are empty, and the fixture's unique_ptr owns
  // the observer.
  return iid == kObserverInterfaceID || iid == kNxUnknownInterfaceID ? this : nullptr;
}

void UploadEnds::Update(const ClassID&, ISubject*, const NxIID& protocol, void*) {
  if (protocol != kChromoraUploadProtocol) return;
  ++count;
  // A snapshot, since the counter goes on growing: 1 after a first upload means its callback ran
  // before the protocol, 0 that it had not run yet.
  callbacksAtEnd = callbacks_;
  InterfacePtr<IChromora> client(host_.Session(), kChromoraInterfaceID);
  uploadingAtEnd = client && client->IsUploading();
}

std::string CloudTest::MakeKey() { return ThemeService::MakeKey(); }

std::string CloudTest::MakeToken() { return ThemeService::MakeToken(); }

void CloudTest::SetUp() {
  ASSERT_TRUE(service_.Running()) << "the theme service did not start";
  key_ = MakeKey();
  token_ = MakeToken();
  ASSERT_TRUE(service_.Configure(key_, token_));
  setenv(kChromoraApiKeyVariable, key_.c_str(), 1);
  setenv(kChromoraServiceUrlVariable, service_.ProductionUrl().c_str(), 1);
  setenv(kChromoraStagingServiceUrlVariable, service_.StagingUrl().c_str(), 1);
  setenv(kChromoraTimeoutVariable, "10", 1);
  unsetenv(kChromoraStagingVariable);
  host_ = std::make_unique<TestHost>();
  ASSERT_TRUE(host_->IsRunning()) << host_->ErrorText();
  // Cleared before the observer is made, so that a row after Restart counts from 0 again.
  outcome_ = UploadOutcome();
  ends_ = std::make_unique<UploadEnds>(*host_, outcome_.callbacks);
}

void CloudTest::TearDown() {
  // The observer's destructor detaches through the host, so it has to go while the host still
  // lives.
  ends_.reset();
  host_.reset();
  for (const char* name : {kChromoraApiKeyVariable, kChromoraServiceUrlVariable, kChromoraStagingServiceUrlVariable,
                           kChromoraTimeoutVariable, kChromoraStagingVariable})
    unsetenv(name);
}

void CloudTest::Restart() {
  TearDown();
  ASSERT_TRUE(service_.Reset());
  SetUp();
}

IChromora* CloudTest::Client() {
  InterfacePtr<IChromora> client(host_->Session(), kChromoraInterfaceID);
  return client.get();  // the session holds it while the host runs
}

InterfacePtr<IChromoraConnectionCache> CloudTest::Cache() {
  return InterfacePtr<IChromoraConnectionCache>(host_->Session(), kChromoraConnectionCacheInterfaceID);
}

void CloudTest::SignIn() {
  IdentityScript script;
  script.signedIn = true;
  script.token = token_;
  host_->Identity().SetScript(script);
}

TqVector<ColorArray> CloudTest::Colors(std::size_t count) {
  TqVector<ColorArray> colors;
  for (std::size_t i = 0; i < count; ++i) {
    ColorArray c;
    c.push_back(0.1 * double(i + 1));
    c.push_back(0.5);
    c.push_back(1.0 - 0.1 * double(i));
    colors.push_back(c);
  }
  return colors;
}

void CloudTest::StartUpload(NxString name, TqVector<ColorArray> colors, uint32 colorSpace, uint32 kind) {
  // Kept in members because UploadTheme changes both in place and tests read the result
  // afterwards.
  sentName_ = std::move(name);
  sentColors_ = std::move(colors);
  auto callback = boost::make_shared<IChromora::ChromoraCallback>([this](IChromora::ChromoraTaskResult& r) {
    ++outcome_.callbacks;
    outcome_.code = r.code;
    outcome_.clock = IdleTaskTable::Now();
  });
  Client()->UploadTheme(sentName_, sentColors_, colorSpace, kind, callback);
}

bool CloudTest::WaitForEnd() {
  // An upload that ended inside StartUpload is already counted in before, so the count will not
  // rise again; the idle check ends that wait. The callback alone is not enough, as IsUploading
  // stays true while it runs.
  const int before = outcome_.callbacks;
  return host_->RunUntil([&] { return outcome_.callbacks > before || !Client()->IsUploading(); }) &&
         !Client()->IsUploading();
}

bool CloudTest::Upload(NxString name, TqVector<ColorArray> colors, uint32 colorSpace, uint32 kind) {
  StartUpload(std::move(name), std::move(colors), colorSpace, kind);
  return WaitForEnd();
}

std::string CloudTest::RecordedText() {
  std::string text;
  for (const AlertRecord& a : host_->Alerts()) text += NxString(a.key).GetUTF8String() + NxString(a.text).GetUTF8String() + "\n";
  for (const UsageRecord& u : host_->UsageEvents()) text += u.component + u.category + u.event + "\n";
  for (const ExtensionEventRecordCopy& e : host_->ExtensionEvents()) text += e.eventType + e.applicationCode + "\n";
  return text;
}
