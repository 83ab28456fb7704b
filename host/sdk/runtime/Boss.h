// Host side: a boss, the object the host builds from a class definition. It
// owns one implementation per listed interface, each constructed in memory
// the boss allocates through the implementation's registered functions, and
// destroyed (in reverse order) with them when the last reference goes; a part
// already destroyed is no longer answered to the parts destroyed after it.
// Main thread only.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "host/sdk/HostSdkApi.h"
#include "host/sdk/IDataBase.h"
#include "host/sdk/INxStream.h"
#include "host/sdk/runtime/ImplementationTable.h"

class HOST_SDK_API Boss final : public INxUnknown {
 public:
  // A boss of the class with one reference, or nil (reported in ClassTable::Errors)
  // when the class cannot be built. With deferUnregistered, implementations
  // not registered yet are left out until InstantiateDeferred (the host's own
  // session, built before plug-ins register).
  static Boss* Create(const ClassID& cls, IDataBase* db = nullptr, UID uid = kInvalidUID,
                      bool deferUnregistered = false);
  // The boss behind any interface of a host-built object, not AddRef'd; nil otherwise.
  static Boss* FromObject(INxUnknown* object);
  static std::size_t LiveCount();

  INxUnknown* QueryInterface(const NxIID& iid) override;
  void AddRef() override;
  void Release() override;

  ClassID GetClass() const noexcept { return fClass; }
  IDataBase* GetDataBase() const noexcept { return fDataBase; }
  UID GetUID() const noexcept { return fUID; }
  int32 GetRefCount() const noexcept { return fRefCount; }

  // Builds the implementations left out at creation; false when one is still missing.
  bool InstantiateDeferred();

  // Host persistence: every implementation with a readWrite hook (or with the
  // data hook) is streamed as (implementation id, byte count, bytes). Reading
  // takes the whole image first and skips sections of implementations the
  // boss lacks. A load that fails changes nothing: a cut or damaged image
  // leaves the stream's failure, and a section its implementation cannot read
  // in full (though its bytes are all there) leaves kBadData, every part
  // put back as it was.
  void ReadWrite(INxStream* stream);
  void ReadWriteData(INxStream* stream);
  // Runs every dataReset hook.
  void ResetData();
  // Makes every part not of plug-in kept anew, as reopening a saved object
  // does: each is streamed out through its hooks, all are destroyed (last
  // first), built again (first first) and read back from what they wrote.
  // Parts of kept stay as they are. False when a part could not be built
  // again (it is then missing, and reported in ClassTable::Errors).
  bool RenewParts(const PluginID& kept);

  struct Part {
    NxIID iid;
    ImplementationID impl;
    // A copy: a boss still alive after the host forgot its registrations
    // (objects left at shut-down) can still be destroyed. Empty while deferred.
    std::optional<ImplementationEntry> entry;
    void* memory;
    INxUnknown* object;
  };
  const std::vector<Part>& Parts() const noexcept { return fParts; }

 private:
  Boss(const ClassID& cls, IDataBase* db, UID uid);
  ~Boss();
  bool Build(const Part& part);
  void Stream(INxStream* stream, bool data);

  ClassID fClass;
  IDataBase* fDataBase;
  UID fUID;
  int32 fRefCount;
  bool fDestroying;
  std::vector<Part> fParts;
};
