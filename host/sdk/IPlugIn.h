// IPlugIn: what a loaded module hands the host through its export GetPlugIn.
// No INxUnknown base: the object lives as long as the module is loaded.
#pragma once

#include "host/sdk/FvFile.h"
#include "host/sdk/IDType.h"

class IPlugIn {
 public:
  // The host's load-time questions and notice.
  virtual bool16 IsLoadable() const = 0;
  virtual bool16 HasResources() const = 0;
  virtual bool16 IsRequiredAtStartUp() const = 0;
  virtual bool16 HasImplementations() const = 0;
  virtual void AboutToUnload() = 0;

  virtual PluginID GetPluginID() const = 0;
  virtual void SetPluginID(const PluginID& id) = 0;
  // The plug-in's own file; the host finds the resources from it.
  virtual FvFile GetPlugInFile() const = 0;
  // Hands every implementation of the plug-in to the session's registry.
  virtual void RegisterImplementations(const PluginID& id) = 0;
  virtual ~IPlugIn() = default;
};

// The signature of the module's exported entry.
using GetPlugInFn = IPlugIn* (*)();
