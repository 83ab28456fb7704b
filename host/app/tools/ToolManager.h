// ToolManager (IToolManager, on the application): holds the tool-change
// object, made with the application and let go with it. Main thread only.
#pragma once

#include "host/sdk/CNxUnknown.h"
#include "host/sdk/InterfacePtr.h"
#include "host/sdk/tool/IToolManager.h"

class ToolManager final : public CNxUnknown<IToolManager> {
 public:
  explicit ToolManager(INxUnknown* boss);
  INxUnknown* QueryToolChangeObject() const override;

 private:
  InterfacePtr<INxUnknown> fToolChange;
};
