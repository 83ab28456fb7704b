// IKeyRoutingUtils (utilities): where key presses go. Main thread only.
#pragma once

#include "host/sdk/INxUnknown.h"
#include "host/sdk/tool/ToolIDs.h"

class IKeyRoutingUtils : public INxUnknown {
 public:
  // kTrue when keys go to the active tool: no text field or text edit has the
  // keyboard focus.
  virtual bool16 IsKeyForActiveTool() const = 0;
};
