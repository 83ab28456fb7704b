// IBoolData: one bool16 value carried by an object under the interface id a
// plug-in gives it (the last-dropper record on the session workspace, for
// instance). kFalse when made. Not persistent. Main thread only.
#pragma once

#include "host/sdk/INxUnknown.h"

class IBoolData : public INxUnknown {
 public:
  virtual bool16 GetBool() const = 0;
  virtual void Set(bool16 value) = 0;
};
