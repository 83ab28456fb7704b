// The global error code: the failure of the last operation, kSuccess when none.
// CmdUtils::ProcessCommand starts each command with kSuccess and returns what
// the command left. Main thread only.
#pragma once

#include "host/sdk/HostSdkApi.h"
#include "host/sdk/NxTypes.h"

class HOST_SDK_API ErrorUtils {
 public:
  static void NxSetGlobalErrorCode(ErrorCode code);
  static ErrorCode NxGetGlobalErrorCode();
};
