// IEyeDropperState: on the hit-target object, the kind of target the page hit
// test found (0 when none recorded). Main thread only.
#pragma once

#include "host/sdk/INxUnknown.h"

class IEyeDropperState : public INxUnknown {
 public:
  // Announces a change to the host, even for the value already held, then stores it.
  virtual void SetState(uint32 state) = 0;
  virtual uint32 GetState() const = 0;
};
