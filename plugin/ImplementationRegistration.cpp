/*
 * Gathers implementation and auxiliary records in two linked lists and hands them to the host's
 * registry on request. An implementation record links itself in when constructed, so it must exist
 * before its list is walked. The registry is reached through the session; without either, both
 * functions return with nothing registered.
 */
#include "plugin/ImplementationRegistration.h"

#include "host/sdk/InterfacePtr.h"
#include "host/sdk/ObjectModel.h"

// Constant-initialised, so they are nil before any record's constructor runs.
ImplementationRegistration* gImplementationRegistrations = nullptr;
AuxiliaryRegistration* gAuxiliaryRegistrations = nullptr;

// Stores the record's own address, not a copy, so a record must outlive the list. next takes the
// old head before the body replaces it; records made as A, B are therefore registered as B, A.
ImplementationRegistration::ImplementationRegistration(ImplementationID id_, CreateImplementationFn create_,
                                                       DestroyImplementationFn destroy_,
                                                       SizeOfImplementationFn sizeOf_,
                                                       ReadWriteImplementationFn readWrite_,
                                                       ReadWriteImplementationFn dataReadWrite_,
                                                       ResetImplementationFn dataReset_)
    : id(id_),
      create(create_),
      destroy(destroy_),
      sizeOf(sizeOf_),
      readWrite(readWrite_),
      dataReadWrite(dataReadWrite_),
      dataReset(dataReset_),
      next(gImplementationRegistrations) {
  gImplementationRegistrations = this;
}

namespace {

InterfacePtr<IImplementationRegistry> QueryRegistry() {
  ISession* session = GetExecutionContextSession();
  if (!session) return InterfacePtr<IImplementationRegistry>();
  return InterfacePtr<IImplementationRegistry>(session, kImplementationRegistryInterfaceID);
}

}  // namespace

void RegisterImplementationList(const PluginID& plugin) {
  InterfacePtr<IImplementationRegistry> registry = QueryRegistry();
  if (!registry) return;
  for (ImplementationRegistration* r = gImplementationRegistrations; r; r = r->next) {
    registry->RegisterImplementation(plugin, r->id, r->create, r->destroy, r->sizeOf, r->readWrite,
                                     r->dataReadWrite, r->dataReset);
  }
}

void RegisterAuxiliaryList(const PluginID& plugin) {
  InterfacePtr<IImplementationRegistry> registry = QueryRegistry();
  if (!registry) return;
  for (AuxiliaryRegistration* a = gAuxiliaryRegistrations; a; a = a->next) {
    // An entry without a pointer is skipped, and the walk continues.
    if (a->pointer) registry->RegisterAuxiliary(plugin, a->id, a->pointer);
  }
}
