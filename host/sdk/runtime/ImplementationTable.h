// Host side: every registered implementation of the process, by id. Filled by
// the registry (interface 260) as plug-ins register, and by the host for its
// own implementations. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "host/sdk/HostSdkApi.h"
#include "host/sdk/IImplementationRegistry.h"

struct ImplementationEntry {
  PluginID plugin;
  ImplementationID id;
  CreateImplementationFn create = nullptr;
  DestroyImplementationFn destroy = nullptr;
  SizeOfImplementationFn sizeOf = nullptr;
  ReadWriteImplementationFn readWrite = nullptr;
  ReadWriteImplementationFn dataReadWrite = nullptr;
  ResetImplementationFn dataReset = nullptr;
};

struct AuxiliaryEntry {
  PluginID plugin;
  uint32 id = 0;
  void* pointer = nullptr;
};

class HOST_SDK_API ImplementationTable {
 public:
  // Registers one implementation. The same record registered again is counted
  // and kept; a different record under a taken id, or a record without
  // create, destroy or sizeOf, is refused and reported in Errors().
  static void Register(const ImplementationEntry& entry);
  static void RegisterAuxiliary(const AuxiliaryEntry& entry);

  // nil for an id nobody registered; the entry stays put until Clear.
  static const ImplementationEntry* Find(const ImplementationID& id);
  // Distinct registered entries, in first-registration order.
  static std::vector<ImplementationEntry> Entries();
  static std::vector<AuxiliaryEntry> AuxiliaryEntries();
  // How many register calls arrived (repeats included).
  static std::size_t RegisterCallCount();
  static std::vector<std::string> Errors();
  // Forgets everything (host shut-down).
  static void Clear();
};
