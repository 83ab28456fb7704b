/*
 * Polls the connection cache for the end of a token fetch: each run either asks for another after
 * kCheckInterval or uninstalls the task and wakes the upload client through the cache.
 */
#include "cloud/ChromoraZelosIdleTask.h"

#include "cloud/IChromoraConnectionCache.h"
#include "host/sdk/InterfacePtr.h"
#include "host/sdk/ObjectModel.h"
#include "plugin/ImplementationRegistration.h"

DEFINE_IMPLEMENTATION(ChromoraZelosIdleTask, kChromoraZelosIdleTaskImpl)

uint32 ChromoraZelosIdleTask::RunTask() {
  InterfacePtr<IChromoraConnectionCache> cache(GetExecutionContextSession(), kChromoraConnectionCacheInterfaceID);
  if (fRunCount < kCheckCount) {
    ++fRunCount;
    if (!cache) return kCheckInterval;
    const uint32 status = cache->GetTokenStatus();
    // None (0) is waited out like Fetching (3); Failed (1) and Ready (2) go on to the wake-up.
    if (status != kTokenStatusFailed && status != kTokenStatusReady) return kCheckInterval;
  } else if (cache) {
    cache->SetTokenStatus(kTokenStatusFailed);  // given up
  }
  UninstallTask();
  if (cache) cache->OnTokenFetchFinished();
  return kIdleTaskDone;
}

void ChromoraZelosIdleTask::InstallTask(uint32 delay) {
  // A task installed again gets its full number of checks.
  fRunCount = 0;
  CIdleTask::InstallTask(delay);
}

void ChromoraZelosIdleTask::UninstallTask() { CIdleTask::UninstallTask(); }

const char* ChromoraZelosIdleTask::GetTaskName() { return "ChromoraZelosIdleTask"; }
