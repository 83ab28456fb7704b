/*
 * Passes the host's start and stop on to the connection cache, which it looks up on the session
 * each time instead of keeping a pointer. If the session has no cache, both calls do nothing.
 */
#include "cloud/ChromoraConnectionStartupShutdown.h"

#include "cloud/IChromoraConnectionCache.h"
#include "host/sdk/InterfacePtr.h"
#include "host/sdk/ObjectModel.h"
#include "plugin/ImplementationRegistration.h"

DEFINE_IMPLEMENTATION(ChromoraConnectionStartupShutdown, kChromoraConnectionStartupShutdownImpl)

void ChromoraConnectionStartupShutdown::Startup() {
  InterfacePtr<IChromoraConnectionCache> cache(GetExecutionContextSession(), kChromoraConnectionCacheInterfaceID);
  if (cache) cache->Startup();
}

void ChromoraConnectionStartupShutdown::Shutdown() {
  InterfacePtr<IChromoraConnectionCache> cache(GetExecutionContextSession(), kChromoraConnectionCacheInterfaceID);
  if (cache) cache->Shutdown();
}
