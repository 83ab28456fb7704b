/*
 * Publishes one unowned service pointer through an atomic, so threads can read it while another
 * installs.
 */
#include "host/sdk/runtime/ZelosIdentityService.h"

#include <atomic>

namespace {

std::atomic<ZelosIdentityService*> gService{nullptr};

}  // namespace

void ZelosIdentityService::Install(ZelosIdentityService* service) { gService = service; }

ZelosIdentityService* ZelosIdentityService::Installed() { return gService; }
