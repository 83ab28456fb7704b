/*
 * Forwards the connection's calls to the identity service, looked up anew each time, and answers
 * as signed out when none is installed.
 */
#include "host/sdk/FvZelosConnection.h"

#include "host/sdk/runtime/ZelosIdentityService.h"

FvZelosConnection::FvZelosConnection(const ServiceType& service) : fService(service) {
  // Connects only to a service that is already installed; this class does not try again later.
  if (ZelosIdentityService* s = ZelosIdentityService::Installed()) s->Connect(this);
}

FvZelosConnection::~FvZelosConnection() {
  if (ZelosIdentityService* s = ZelosIdentityService::Installed()) s->Disconnect(this);
}

ZELOS_STATUS FvZelosConnection::GetUserInfoAndFetchToken() {
  ZelosIdentityService* s = ZelosIdentityService::Installed();
  // -1 is not 0, so the caller knows that no fetch started and no callback will follow.
  return s ? s->StartFetch(this) : -1;
}

std::string FvZelosConnection::GetAccessToken() {
  ZelosIdentityService* s = ZelosIdentityService::Installed();
  return s ? s->AccessToken() : std::string();
}

bool FvZelosConnection::IsLastUserValid() {
  ZelosIdentityService* s = ZelosIdentityService::Installed();
  return s && s->LastUserValid();
}

bool16 FvZelosConnection::IsEnterpriseID() {
  ZelosIdentityService* s = ZelosIdentityService::Installed();
  return s && s->EnterpriseID() ? kTrue : kFalse;
}

void FvZelosConnection::SetFetchTokenStatusCallBack(const boost::shared_ptr<ZelosTokenStatusCallback>& callback) {
  // Without a service the callback is dropped, not kept for one installed later.
  if (ZelosIdentityService* s = ZelosIdentityService::Installed()) s->SetCallback(this, callback);
}
