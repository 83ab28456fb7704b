// ITrackerFactory (on the session): which tracker class runs a tool's
// gestures in a tracker context. Filled at start-up through each
// ITrackerRegister; the host makes a new tracker per gesture. Main thread.
#pragma once

#include "host/sdk/INxUnknown.h"
#include "host/sdk/tool/ITracker.h"

class ITrackerFactory : public INxUnknown {
 public:
  // kFalse when the context already has a tracker for the tool (the first stays).
  virtual bool16 InstallTracker(const ClassID& context, const ClassID& toolClass, const ClassID& trackerClass) = 0;
  // A new tracker, AddRef'd; nil when none is installed or it cannot be made.
  virtual ITracker* QueryTracker(const ClassID& context, const ClassID& toolClass) = 0;
  virtual ClassID GetTrackerClass(const ClassID& context, const ClassID& toolClass) const = 0;
};
