// IToolManager (on the application): the tool-change object. Its subject
// announces kToolChangeMessage on kToolChangeProtocol after each change of the
// active tool (also when a tool is made active again), with changedBy the
// newly active ITool (not AddRef'd). Main thread only.
#pragma once

#include "host/sdk/INxUnknown.h"
#include "host/sdk/tool/ToolIDs.h"

class IToolManager : public INxUnknown {
 public:
  // The tool-change object (a boss carrying ISubject), AddRef'd.
  virtual INxUnknown* QueryToolChangeObject() const = 0;
};
