#include "host/sdk/FvZelosConnection.h"

#include <atomic>

namespace {

std::atomic<ZelosIdentityService*> gService{nullptr};

}  // namespace

void ZelosIdentityService::Install(ZelosIdentityService* service) { gService = service; }

ZelosIdentityService* ZelosIdentityService::Installed() { return gService; }

FvZelosConnection::FvZelosConnection(const ServiceType& service) : fService(service) {
  if (ZelosIdentityService* s = gService) s->Connect(this);
}

FvZelosConnection::~FvZelosConnection() {
  if (ZelosIdentityService* s = gService) s->Disconnect(this);
}

ZELOS_STATUS FvZelosConnection::GetUserInfoAndFetchToken() {
  ZelosIdentityService* s = gService;
  return s ? s->StartFetch(this) : -1;
}

std::string FvZelosConnection::GetAccessToken() {
  ZelosIdentityService* s = gService;
  return s ? s->AccessToken() : std::string();
}

bool FvZelosConnection::IsLastUserValid() {
  ZelosIdentityService* s = gService;
  return s && s->LastUserValid();
}

bool16 FvZelosConnection::IsEnterpriseID() {
  ZelosIdentityService* s = gService;
  return s && s->EnterpriseID() ? kTrue : kFalse;
}

void FvZelosConnection::SetFetchTokenStatusCallBack(const boost::shared_ptr<ZelosTokenStatusCallback>& callback) {
  if (ZelosIdentityService* s = gService) s->SetCallback(this, callback);
}
