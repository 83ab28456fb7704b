// The stand-in host's identity service, behind every FvZelosConnection, as a
// test scripts it: whether a user is signed in, the access token (changed to
// model its expiry), whether the identity is an enterprise one, what a fetch
// start answers, and how each started fetch ends: at once (inside the start),
// when the test says so, from another thread, or never. A fetch that ends with
// 0 signs the user in. A sign-in (and, at registration, a user already signed
// in) is reported through the status callbacks with 0, as a token came. Any thread; the host owns one for its whole run and
// joins its threads before it goes.
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "host/sdk/runtime/ZelosIdentityService.h"

enum class FetchDelivery {
  kAtOnce,       // the callback runs inside GetUserInfoAndFetchToken
  kOnWord,       // it runs when the test calls EndWaitingFetches
  kOtherThread,  // a thread of the service runs it soon after the start
  kNever,
};

struct IdentityScript {
  bool signedIn = false;
  std::string token;
  bool enterprise = false;
  ZELOS_STATUS fetchStart = kZelosStatusOK;  // 0: the fetch starts
  ZELOS_STATUS fetchEnd = kZelosStatusOK;    // the status a started fetch ends with
  FetchDelivery delivery = FetchDelivery::kAtOnce;
};

class ScriptedIdentityService : public ZelosIdentityService {
 public:
  ScriptedIdentityService() = default;
  ~ScriptedIdentityService() override;

  // Takes effect at once (sign-in state of every connection included); fetches
  // already waiting keep the end they were started with.
  void SetScript(const IdentityScript& script);
  IdentityScript Script() const;
  void SetToken(const std::string& token);
  // Fetches started so far.
  int FetchCount() const;
  // Ends the fetches waiting for the test's word; answers how many ended.
  int EndWaitingFetches();
  // Waits for the deliveries of other threads to be done.
  void JoinThreads();

  void Connect(FvZelosConnection* connection) override;
  void Disconnect(FvZelosConnection* connection) override;
  void SetCallback(FvZelosConnection* connection,
                   const boost::shared_ptr<ZelosTokenStatusCallback>& callback) override;
  ZELOS_STATUS StartFetch(FvZelosConnection* connection) override;
  std::string AccessToken() override;
  bool LastUserValid() override;
  bool EnterpriseID() override;

 private:
  struct Waiting {
    FvZelosConnection* connection;
    ZELOS_STATUS status;
  };
  void EndFetch(FvZelosConnection* connection, ZELOS_STATUS status);
  void UpdateSignInStates();  // with the lock held

  mutable std::mutex fMutex;
  IdentityScript fScript;
  int fFetches = 0;
  std::map<FvZelosConnection*, boost::shared_ptr<ZelosTokenStatusCallback>> fConnections;
  std::vector<Waiting> fWaiting;
  std::vector<std::thread> fThreads;
};
