// The session's implementation registry (interface 260): where a plug-in hands
// the host, for each implementation id, the functions that construct, destroy,
// size and stream one instance. The host builds bosses from these.
#pragma once

#include "host/sdk/HostInterfaceIDs.h"
#include "host/sdk/INxUnknown.h"

class INxStream;

// Constructs the implementation in memory (sizeOf bytes the host allocated)
// for boss; nil memory gives nil and constructs nothing.
using CreateImplementationFn = INxUnknown* (*)(void* memory, INxUnknown* boss);
// Runs the destructor in place; the host frees the memory.
using DestroyImplementationFn = void (*)(INxUnknown* object);
using SizeOfImplementationFn = uint32 (*)();
using ReadWriteImplementationFn = void (*)(INxUnknown* object, INxStream* stream, const ImplementationID& id);
// Resets an implementation's data; the host's argument carries nothing the module uses.
using ResetImplementationFn = void (*)(INxUnknown* object, void* hostArgument);

class IImplementationRegistry : public INxUnknown {
 public:
  // readWrite, dataReadWrite and dataReset may be nil.
  virtual void RegisterImplementation(const PluginID& plugin, const ImplementationID& id,
                                      CreateImplementationFn create, DestroyImplementationFn destroy,
                                      SizeOfImplementationFn sizeOf, ReadWriteImplementationFn readWrite,
                                      ReadWriteImplementationFn dataReadWrite,
                                      ResetImplementationFn dataReset) = 0;
  virtual void RegisterAuxiliary(const PluginID& plugin, uint32 id, void* pointer) = 0;
};
