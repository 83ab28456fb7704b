// Test support: an implementation registry that records what it is handed
// (not a boss; it counts its references but owns nothing), and a session
// that answers it, or answers nothing when made without one.
#pragma once

#include <vector>

#include "host/sdk/HostInterfaceIDs.h"
#include "host/sdk/IImplementationRegistry.h"
#include "host/sdk/ISession.h"
#include "host/sdk/runtime/ImplementationTable.h"

class RecordingRegistry : public IImplementationRegistry {
 public:
  INxUnknown* QueryInterface(const NxIID&) override { return nullptr; }
  void AddRef() override { ++refs; }
  void Release() override { --refs; }
  void RegisterImplementation(const PluginID& plugin, const ImplementationID& id, CreateImplementationFn create,
                              DestroyImplementationFn destroy, SizeOfImplementationFn sizeOf,
                              ReadWriteImplementationFn readWrite, ReadWriteImplementationFn dataReadWrite,
                              ResetImplementationFn dataReset) override {
    calls.push_back({plugin, id, create, destroy, sizeOf, readWrite, dataReadWrite, dataReset});
  }
  void RegisterAuxiliary(const PluginID& plugin, uint32 id, void* pointer) override {
    auxiliaryCalls.push_back({plugin, id, pointer});
    implementationsBeforeAuxiliary.push_back(calls.size());
  }

  std::vector<ImplementationEntry> calls;
  std::vector<AuxiliaryEntry> auxiliaryCalls;
  // For each auxiliary call, how many implementation calls came before it.
  std::vector<std::size_t> implementationsBeforeAuxiliary;
  int refs = 0;
};

class RegistrySession : public ISession {
 public:
  explicit RegistrySession(IImplementationRegistry* r) : registry(r) {}
  INxUnknown* QueryInterface(const NxIID& iid) override {
    if (iid != kImplementationRegistryInterfaceID || !registry) return nullptr;
    registry->AddRef();
    return registry;
  }
  void AddRef() override {}
  void Release() override {}
  IApplication* QueryApplication() const override { return nullptr; }
  IWorkspace* QueryWorkspace() const override { return nullptr; }

  IImplementationRegistry* registry;
};
