// The stand-in host's own classes and implementations.
#pragma once

#include "host/sdk/HostImplementationIDs.h"
#include "host/sdk/ImplementationFunctions.h"
#include "host/sdk/runtime/ImplementationTable.h"

// Defines the host's classes in the ClassTable and registers the host's
// implementations (under kHostPluginID) in the ImplementationTable.
void DefineHostClasses();

// Registers host implementation T under id (plug-in kHostPluginID), without
// persistence hooks.
template <class T>
void RegisterHost(const ImplementationID& id) {
  ImplementationTable::Register({kHostPluginID, id, &CreateImplementation<T>, &DestroyImplementation<T>,
                                 &SizeOfImplementation<T>, nullptr, nullptr, nullptr});
}
