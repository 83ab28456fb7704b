// IApplicationUpdate (on the application): asks the host to bring what it
// shows up to date (cursor, panels, toolbox) at its next chance. Main thread.
#pragma once

#include "host/sdk/INxUnknown.h"
#include "host/sdk/tool/ToolIDs.h"

class IApplicationUpdate : public INxUnknown {
 public:
  virtual void UpdateApplication() = 0;
};
