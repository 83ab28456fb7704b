// The session's implementation registry (260, kImplementationRegistryImpl):
// what plug-ins register goes into the process's ImplementationTable.
#pragma once

#include "host/sdk/CNxUnknown.h"
#include "host/sdk/IImplementationRegistry.h"

// Lets plug-ins hand over their create, destroy, size and persistence functions through an
// interface on a boss object. It adds no state to its base: both methods pass their arguments to
// the process-wide table, so this object is only a way in.
class ImplementationRegistry : public CNxUnknown<IImplementationRegistry> {
 public:
  explicit ImplementationRegistry(INxUnknown* boss) : CNxUnknown<IImplementationRegistry>(boss) {}

  void RegisterImplementation(const PluginID& plugin, const ImplementationID& id, CreateImplementationFn create,
                              DestroyImplementationFn destroy, SizeOfImplementationFn sizeOf,
                              ReadWriteImplementationFn readWrite, ReadWriteImplementationFn dataReadWrite,
                              ResetImplementationFn dataReset) override;
  void RegisterAuxiliary(const PluginID& plugin, uint32 id, void* pointer) override;
};
