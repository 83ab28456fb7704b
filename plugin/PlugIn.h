// PlugIn: the module's plug-in object. One static instance, gPlugIn, exists
// from load to unload; the exported GetPlugIn hands it to the host. Main thread.
#pragma once

#include "host/sdk/IPlugIn.h"

class PlugIn : public IPlugIn {
 public:
  bool16 IsLoadable() const override;
  bool16 HasResources() const override;
  bool16 IsRequiredAtStartUp() const override;
  bool16 HasImplementations() const override;
  void AboutToUnload() override;

  // kInvalidPlugin until the host sets it.
  PluginID GetPluginID() const override;
  void SetPluginID(const PluginID& id) override;
  // The module's own file, as DllMain stored it.
  FvFile GetPlugInFile() const override;
  // The auxiliary list, then the implementation list, into the session's registry.
  void RegisterImplementations(const PluginID& id) override;
  ~PlugIn() override = default;

 private:
  PluginID fPluginID = kInvalidPlugin;
};

extern PlugIn gPlugIn;

extern "C" __attribute__((visibility("default"))) IPlugIn* GetPlugIn();
