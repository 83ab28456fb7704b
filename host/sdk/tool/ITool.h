// ITool (299): a tool of the host's toolbox. The host makes one object of
// each tool class when it starts, calls Init once, and Select / Deselect as
// the user changes the active tool. Main thread only.
#pragma once

#include "host/sdk/INxUnknown.h"
#include "host/sdk/NxRect.h"
#include "host/sdk/NxString.h"
#include "host/sdk/tool/ToolIDs.h"

// The toolbox button a tool asked for (CTool::InitWidget).
struct ToolWidget {
  WidgetID widget;
  uint32 value = 0;
  PluginID plugIn;
  NxRect frame;
};

class ITool : public INxUnknown {
 public:
  // value and plugIn are the host's, handed on to InitWidget.
  virtual void Init(uint32 value, const PluginID& plugIn) = 0;
  virtual void Select() = 0;
  virtual void Deselect() = 0;
  virtual void DisplayOptions() = 0;
  virtual bool16 IsToolOption() const = 0;
  // Four characters, such as 'none'.
  virtual uint32 GetToolCode() const = 0;

  virtual NxString GetName() const = 0;
  virtual NxString GetToolHint() const = 0;
  // The tool type whose active tool this tool can be (kActiveToolTypeClass).
  virtual ClassID GetToolType() const = 0;
  // The class of the tool's boss.
  virtual ClassID GetToolClass() const = 0;
  // Between Select and the next Deselect.
  virtual bool16 IsSelected() const = 0;
  virtual const ToolWidget& GetToolWidget() const = 0;
};
