// Test support for the cloud client's tests: a stand-in host with the module,
// the theme service stand-in, a key and a token made for the run (set in the
// environment and in the service), a signed-in identity, and an upload that
// runs the host's loop until its callback came. Also an observer counting the
// upload protocol on the session workspace. Main thread only.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cloud/IChromora.h"
#include "cloud/IChromoraConnectionCache.h"
#include "cloud/testing/ThemeService.h"
#include "host/app/testing/TestHost.h"
#include "host/sdk/IObserver.h"

// Counts kChromoraUploadProtocol on the session workspace while it lives, and
// notes whether each upload's callback had run by then.
class UploadEnds : public IObserver {
 public:
  UploadEnds(TestHost& host, const int& callbacks);
  ~UploadEnds();

  int count = 0;
  int callbacksAtEnd = -1;   // callbacks seen when the last protocol came
  bool uploadingAtEnd = true;

  INxUnknown* QueryInterface(const NxIID& iid) override;
  void AddRef() override {}
  void Release() override {}
  void AutoAttach() override {}
  void AutoDetach() override {}
  void Update(const ClassID&, ISubject*, const NxIID& protocol, void*) override;
  void LazyUpdate(ISubject*, const NxIID&) override {}
  NxIID GetAttachIID() const override { return kObserverInterfaceID; }

 private:
  TestHost& host_;
  const int& callbacks_;
};

struct UploadOutcome {
  int callbacks = 0;  // how often the callback ran
  int code = -1;      // the code it was given last
  uint64 clock = 0;   // the host's idle clock when it ran last
};

class CloudTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A new host, with a new key and token, and the service's records forgotten (for a table's next row).
  void Restart();
  // 32 upper-case hexadecimal digits, new for each test.
  static std::string MakeKey();
  static std::string MakeToken();

  IChromora* Client();
  InterfacePtr<IChromoraConnectionCache> Cache();
  // Signed in with the service's token.
  void SignIn();
  // Starts an upload; the outcome fills in as the host's loop runs.
  void StartUpload(NxString name, TqVector<ColorArray> colors, uint32 colorSpace = kThemeColorSpaceRGB,
                   uint32 kind = 2);
  // Runs the loop until the callback came (bounded); false when it did not.
  bool WaitForEnd();
  // StartUpload, then WaitForEnd.
  bool Upload(NxString name, TqVector<ColorArray> colors, uint32 colorSpace = kThemeColorSpaceRGB, uint32 kind = 2);
  // Every text the host recorded: alerts, usage events, extension events.
  std::string RecordedText();

  static TqVector<ColorArray> Colors(std::size_t count);

  ThemeService service_;
  std::string key_;
  std::string token_;
  std::unique_ptr<TestHost> host_;
  UploadOutcome outcome_;
  std::unique_ptr<UploadEnds> ends_;
  NxString sentName_;
  TqVector<ColorArray> sentColors_;
};
