// IToolBoxUtils (utilities, 411): the tools of the toolbox and the active tool.
#pragma once

#include "host/sdk/HostInterfaceIDs.h"
#include "host/sdk/INxUnknown.h"

class ITool;

class IToolBoxUtils : public INxUnknown {
 public:
  // The toolbox's one tool of the class, AddRef'd; nil for a class that is not defined.
  virtual INxUnknown* QueryTool(const ClassID& toolClass) const = 0;
  // The active tool of the tool type (kActiveToolTypeClass), AddRef'd; nil when none is.
  virtual ITool* QueryActiveTool(const ClassID& toolType) const = 0;
  // Makes tool the active tool of the type: the old one is deselected, the
  // new one selected (again, when it already was), and the tool change is
  // announced. kFalse for nil or a tool of another type.
  virtual bool16 SetActiveTool(ITool* tool, const ClassID& toolType) = 0;
};
