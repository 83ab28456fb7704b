/*
 * Gives the host fixed answers about the module, keeps the id it assigns, and passes on the
 * registration lists when asked.
 */
#include "plugin/PlugIn.h"

#include "plugin/ImplementationRegistration.h"
#include "plugin/WResourceAccess.h"

PlugIn gPlugIn;

bool16 PlugIn::IsLoadable() const { return kTrue; }
bool16 PlugIn::HasResources() const { return kTrue; }
bool16 PlugIn::IsRequiredAtStartUp() const { return kFalse; }
bool16 PlugIn::HasImplementations() const { return kTrue; }
void PlugIn::AboutToUnload() {}

PluginID PlugIn::GetPluginID() const { return fPluginID; }

void PlugIn::SetPluginID(const PluginID& id) { fPluginID = id; }

FvFile PlugIn::GetPlugInFile() const {
  WResourceAccess access;
  return access.GetResourceFile();
}

// Records go out under the id passed in; fPluginID is not read, so SetPluginID need not come
// first.
void PlugIn::RegisterImplementations(const PluginID& id) {
  RegisterAuxiliaryList(id);
  RegisterImplementationList(id);
}

IPlugIn* GetPlugIn() { return &gPlugIn; }
