// ToolBoxUtils (utilities, 411): the toolbox. One tool object per tool class,
// made when the host installs the tools (or when first asked for), and the
// active tool of each tool type. Changing the active tool announces the tool
// change on the application's tool-change object. Main thread only.
#pragma once

#include <map>

#include "host/sdk/CNxUnknown.h"
#include "host/sdk/InterfacePtr.h"
#include "host/sdk/page/IToolBoxUtils.h"
#include "host/sdk/tool/ITool.h"

class ToolBoxUtils final : public CNxUnknown<IToolBoxUtils> {
 public:
  using CNxUnknown::CNxUnknown;
  ~ToolBoxUtils() override;

  INxUnknown* QueryTool(const ClassID& toolClass) const override;
  ITool* QueryActiveTool(const ClassID& toolType) const override;
  bool16 SetActiveTool(ITool* tool, const ClassID& toolType) override;

  // Host side: makes a tool of every class that carries ITool, in class
  // order, and calls its Init with its place and its plug-in.
  void InstallTools();
  // Deselects the active tools and lets the tools go (before the session does).
  void RemoveTools();

 private:
  // The toolbox keeps the boss; not AddRef'd.
  INxUnknown* MakeBoss(const ClassID& toolClass) const;

  mutable std::map<ClassID, InterfacePtr<INxUnknown>> fTools;
  std::map<ClassID, InterfacePtr<ITool>> fActive;
};

// The running host's toolbox, not AddRef'd; nil without utilities.
ToolBoxUtils* GetToolBox();
