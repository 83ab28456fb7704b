/*
 * Keeps the state of one token fetch at a time and links the identity client to the upload client.
 * A sign-in check that finds no usable user starts a fetch; the identity client's callback stores
 * an error and then a status, and once the fetch's end has been noticed on the main thread the
 * upload client is woken to read them. Status and error are atomics because the callback may run
 * on another thread.
 */
#include "cloud/ChromoraConnectionCache.h"

#include <boost/make_shared.hpp>

#include "cloud/IChromora.h"
#include "host/sdk/IIdleTask.h"
#include "host/sdk/InterfacePtr.h"
#include "host/sdk/ObjectModel.h"
#include "plugin/ImplementationRegistration.h"

DEFINE_IMPLEMENTATION(ChromoraConnectionCache, kChromoraConnectionCacheImpl)

namespace {

constexpr ServiceType kChromoraServiceType = 2;

}  // namespace

ChromoraConnectionCache::ChromoraConnectionCache(INxUnknown* boss)
    : CNxUnknown<IChromoraConnectionCache>(boss), fConnection(kChromoraServiceType) {}

void ChromoraConnectionCache::Startup() {
  // Has to be registered before the first fetch: the outcome of a started fetch reaches the cache
  // through this callback.
  fConnection.SetFetchTokenStatusCallBack(
      boost::make_shared<ZelosTokenStatusCallback>([this](ZELOS_STATUS s) { OnFetchTokenStatus(s); }));
}

void ChromoraConnectionCache::Shutdown() {}

bool16 ChromoraConnectionCache::IsLastUserValid() { return fConnection.IsLastUserValid() ? kTrue : kFalse; }

// kTrue means the token can be used now. kFalse means a fetch is under way, or has just failed to
// start; in the second case the client has already been woken before this returns.
bool16 ChromoraConnectionCache::EnsureSignedIn() {
  if (fConnection.IsLastUserValid() && fConnection.fSignInState == 1) return kTrue;
  FetchToken();
  return kFalse;
}

void ChromoraConnectionCache::FetchToken() {
  // One fetch at a time: a second check during a fetch leaves the running one, and its idle task,
  // alone.
  if (GetTokenStatus() == kTokenStatusFetching) return;
  // Fetching is recorded before the start: a fetch may end (its callback
  // storing ready or failed) before the start returns, and must not be
  // overwritten by it.
  SetTokenStatus(kTokenStatusFetching);
  if (fConnection.GetUserInfoAndFetchToken() == 0) {
    // 0 means the fetch has started. The idle task then polls the status until the fetch ends or
    // is given up.
    InterfacePtr<IIdleTask> task(GetExecutionContextSession(), kChromoraZelosIdleTaskInterfaceID);
    if (task) task->InstallTask(kIdleTaskNextPass);
    return;
  }
  // No callback and no idle task will follow a fetch that did not start, so its failure is
  // recorded and the client woken right here.
  SetLastError(kConnectionErrorAuthentication);
  SetTokenStatus(kTokenStatusFailed);
  WakeClient();
}

void ChromoraConnectionCache::GetAccessToken(std::string& out) { out = fConnection.GetAccessToken(); }

uint32 ChromoraConnectionCache::GetTokenStatus() { return fTokenStatus.load(std::memory_order_acquire); }

void ChromoraConnectionCache::SetTokenStatus(uint32 status) { fTokenStatus.store(status, std::memory_order_release); }

void ChromoraConnectionCache::OnTokenFetchFinished() {
  InterfacePtr<IChromora> client(GetExecutionContextSession(), kChromoraInterfaceID);
  // A fetch that failed while an upload waits is followed by another one. The last error is not
  // cleared by starting it, so the client woken next can still read why the first failed.
  if (client && client->IsUploading()) EnsureSignedIn();
  WakeClient();
}

void ChromoraConnectionCache::SetLastError(uint32 error) { fLastError.store(error, std::memory_order_release); }

uint32 ChromoraConnectionCache::GetLastError() { return fLastError.load(std::memory_order_acquire); }

void ChromoraConnectionCache::OnFetchTokenStatus(ZELOS_STATUS status) {
  // The error first: a reader that sees the new status sees its error too.
  if (status == kZelosStatusOK) {
    SetLastError(kConnectionErrorNone);  // an earlier failure no longer counts
  } else if (status == kZelosStatusNoNetwork) {
    SetLastError(kConnectionErrorNoNetwork);
  } else {
    // A refusal for lack of permission counts as an enterprise error only when the identity is an
    // enterprise one; otherwise it is an authentication error like the remaining statuses.
    SetLastError(status == kZelosStatusNotPermitted && fConnection.IsEnterpriseID() ? kConnectionErrorEnterpriseID
                                                                                     : kConnectionErrorAuthentication);
  }
  SetTokenStatus(status == kZelosStatusOK ? kTokenStatusReady : kTokenStatusFailed);
}

void ChromoraConnectionCache::WakeClient() {
  InterfacePtr<IChromora> client(GetExecutionContextSession(), kChromoraInterfaceID);
  if (client) client->SendPendingUpload();
}
