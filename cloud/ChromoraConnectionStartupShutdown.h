// ChromoraConnectionStartupShutdown (kChromoraConnectionStartupShutdownImpl):
// the start-up service that registers the connection cache's status callback
// with the identity client when the host starts.
#pragma once

#include "host/sdk/CNxUnknown.h"
#include "host/sdk/IStartupShutdownService.h"

class ChromoraConnectionStartupShutdown : public CNxUnknown<IStartupShutdownService> {
 public:
  explicit ChromoraConnectionStartupShutdown(INxUnknown* boss) : CNxUnknown<IStartupShutdownService>(boss) {}

  void Startup() override;
  void Shutdown() override;
};
