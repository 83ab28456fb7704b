/*
 * Packs the arguments of each registration into one record and passes it to the static
 * ImplementationTable, keeping nothing in the object.
 */
#include "host/app/core/ImplementationRegistry.h"

#include "host/sdk/runtime/ImplementationTable.h"

void ImplementationRegistry::RegisterImplementation(const PluginID& plugin, const ImplementationID& id,
                                                    CreateImplementationFn create, DestroyImplementationFn destroy,
                                                    SizeOfImplementationFn sizeOf, ReadWriteImplementationFn readWrite,
                                                    ReadWriteImplementationFn dataReadWrite,
                                                    ResetImplementationFn dataReset) {
  // Filled by position: readWrite and dataReadWrite share a type, so swapping them would still
  // compile.
  ImplementationTable::Register({plugin, id, create, destroy, sizeOf, readWrite, dataReadWrite, dataReset});
}

void ImplementationRegistry::RegisterAuxiliary(const PluginID& plugin, uint32 id, void* pointer) {
  ImplementationTable::RegisterAuxiliary({plugin, id, pointer});
}
