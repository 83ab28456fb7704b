// IBoolData: one bool16 value carried by an object under the interface id a
// plug-in or the host gives it (the last-dropper record on the session
// workspace, a colour element's frame flag, a drag item's 4099). kFalse when
// made. Not persistent. Main thread only.
#pragma once

#include "host/sdk/INxUnknown.h"

class IBoolData : public INxUnknown {
 public:
  virtual void Set(bool16 value) = 0;
  virtual bool16 Get() const = 0;
  bool16 GetBool() const { return Get(); }
};
