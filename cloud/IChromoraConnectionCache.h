// IChromoraConnectionCache: the session's identity connection for the upload
// client: tells whether a user is signed in, starts token fetches, and keeps
// the status and error of the last fetch. Main thread, except
// OnFetchTokenStatus, which the identity client calls on any thread; the
// status and the error are atomics (the error is written first, the status
// after it with release, and read with acquire).
#pragma once

#include <string>

#include "cloud/CloudIDs.h"
#include "host/sdk/FvZelosConnection.h"
#include "host/sdk/INxUnknown.h"

enum ChromoraTokenStatus : uint32 {
  kTokenStatusNone = 0,      // no fetch yet
  kTokenStatusFailed = 1,    // the last fetch did not start, failed, or was given up
  kTokenStatusReady = 2,     // the last fetch ended with 0: the token can be read
  kTokenStatusFetching = 3,  // a fetch runs; no second one starts meanwhile
};

enum ChromoraConnectionError : uint32 {
  kConnectionErrorNone = 0,
  kConnectionErrorAuthentication = 1,  // a fetch did not start, or ended with a status other than 0 and 22
  kConnectionErrorEnterpriseID = 3,    // a fetch ended with 126 for an enterprise identity
  kConnectionErrorNoNetwork = 4,       // a fetch ended with 22
};

class IChromoraConnectionCache : public INxUnknown {
 public:
  // Registers the status callback with the identity client (at host start).
  virtual void Startup() = 0;
  virtual void Shutdown() = 0;
  virtual bool16 IsLastUserValid() = 0;
  // kTrue when a user is signed in; otherwise starts a fetch (unless one
  // runs) and answers kFalse.
  virtual bool16 EnsureSignedIn() = 0;
  virtual void GetAccessToken(std::string& out) = 0;
  virtual uint32 GetTokenStatus() = 0;
  virtual void SetTokenStatus(uint32 status) = 0;
  // A fetch has ended (or was given up): wakes the upload client.
  virtual void OnTokenFetchFinished() = 0;
  virtual void SetLastError(uint32 error) = 0;
  virtual uint32 GetLastError() = 0;
  // The identity client's callback: records the fetch's outcome and nothing else.
  virtual void OnFetchTokenStatus(ZELOS_STATUS status) = 0;
};
