// ChromoraConnectionCache (kChromoraConnectionCacheImpl, on the session): the
// session's identity connection and what the last token fetch came to. A fetch
// starts when an upload finds no signed-in user; its end is seen on the main
// thread by the idle task ChromoraZelosIdleTask, which then calls
// OnTokenFetchFinished to wake the upload client.
#pragma once

#include <atomic>

#include "cloud/IChromoraConnectionCache.h"
#include "host/sdk/CNxUnknown.h"

class ChromoraConnectionCache : public CNxUnknown<IChromoraConnectionCache> {
 public:
  explicit ChromoraConnectionCache(INxUnknown* boss);

  void Startup() override;
  void Shutdown() override;
  bool16 IsLastUserValid() override;
  bool16 EnsureSignedIn() override;
  void GetAccessToken(std::string& out) override;
  uint32 GetTokenStatus() override;
  void SetTokenStatus(uint32 status) override;
  // Starts another fetch only while an upload waits for it: a fetch that ends
  // (or is given up) with nobody waiting would otherwise start the next one
  // for ever.
  void OnTokenFetchFinished() override;
  void SetLastError(uint32 error) override;
  uint32 GetLastError() override;
  void OnFetchTokenStatus(ZELOS_STATUS status) override;

 private:
  void FetchToken();
  static void WakeClient();

  FvZelosConnection fConnection;
  std::atomic<uint32> fTokenStatus{kTokenStatusNone};
  std::atomic<uint32> fLastError{kConnectionErrorNone};
};
