/*
 * Makes the tool-change object once and hands it out with a reference added for the caller, or nil
 * if it could not be made.
 */
#include "host/app/tools/ToolManager.h"

#include "host/sdk/ObjectModel.h"

ToolManager::ToolManager(INxUnknown* boss)
    : CNxUnknown<IToolManager>(boss), fToolChange(::CreateObject(kToolChangeClass, kNxUnknownInterfaceID)) {}

INxUnknown* ToolManager::QueryToolChangeObject() const {
  if (fToolChange) fToolChange->AddRef();
  return fToolChange.get();
}
