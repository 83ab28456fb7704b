// What an application state change hands its observers: the application's
// subject announces kApplicationStateChangeMessage on kApplicationStateProtocol
// with changedBy pointing at an ApplicationStateChange (the host owns it; it
// lives for the announcement). The host announces one, with the state
// kApplicationQuitting, before it shuts down. Main thread only.
#pragma once

#include "host/sdk/NxTypes.h"

enum : int32 {
  kApplicationQuitting = 1,
  kApplicationSuspending = 2,
  kApplicationResuming = 3,
};

class ApplicationStateChange {
 public:
  constexpr ApplicationStateChange(int32 state, int32 status) : fState(state), fStatus(status) {}
  int32 GetState() const { return fState; }
  // 0 when the change goes ahead; another value when it was refused.
  int32 GetStatus() const { return fStatus; }

 private:
  int32 fState;
  int32 fStatus;
};
