// Host side: what the object model's entry points (ObjectModel.h) answer from.
// The stand-in host sets these at start-up and clears them at shut-down.
#pragma once

#include "host/sdk/HostSdkApi.h"
#include "host/sdk/ISession.h"

class HOST_SDK_API ExecutionContext {
 public:
  // Not owned; nil clears.
  static void SetSession(ISession* session);
  static ISession* GetSession();
  static void SetUtilsBoss(INxUnknown* utils);
  static INxUnknown* GetUtilsBoss();
};
