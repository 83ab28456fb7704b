// FvZelosConnection: the host's identity client, as a module holds it (by
// value). It tells whether a user is signed in, gives that user's access
// token, and fetches user information and a token, reporting the end of a
// fetch only through the status callback, which may run on another thread,
// or never. fSignInState (1: signed in) is the connection's sign-in state,
// kept current by the host and read directly by the module.
//
// The host answers from the identity service it installs
// (host/sdk/runtime/ZelosIdentityService.h); without one no user is signed in
// and no fetch starts. Made and used on the main thread; the callback may run anywhere.
#pragma once

#include <atomic>
#include <string>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "host/sdk/HostSdkApi.h"
#include "host/sdk/NxTypes.h"

using ZELOS_STATUS = int32;
using ServiceType = int32;
using ZelosTokenStatusCallback = boost::function<void(ZELOS_STATUS)>;

// Statuses a fetch ends with that callers tell apart.
constexpr ZELOS_STATUS kZelosStatusOK = 0;
constexpr ZELOS_STATUS kZelosStatusNoNetwork = 22;
constexpr ZELOS_STATUS kZelosStatusNotPermitted = 126;

class HOST_SDK_API FvZelosConnection {
 public:
  explicit FvZelosConnection(const ServiceType& service);
  ~FvZelosConnection();
  FvZelosConnection(const FvZelosConnection&) = delete;
  FvZelosConnection& operator=(const FvZelosConnection&) = delete;

  // 0: a fetch started and ends by the callback; any other value: no fetch.
  ZELOS_STATUS GetUserInfoAndFetchToken();
  std::string GetAccessToken();
  bool IsLastUserValid();
  bool16 IsEnterpriseID();
  void SetFetchTokenStatusCallBack(const boost::shared_ptr<ZelosTokenStatusCallback>& callback);

  ServiceType GetServiceType() const noexcept { return fService; }

  // 1 while a user is signed in. Written by the host (on the thread that ends a fetch).
  std::atomic<int32> fSignInState{0};

 private:
  ServiceType fService;
};
