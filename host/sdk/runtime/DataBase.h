// Host side: the stand-in's database. It owns one reference to each of its
// objects; DeleteUID and the database's destruction give them up (an object
// still referenced elsewhere lives on, outside the database).
#pragma once

#include <map>

#include "host/sdk/HostSdkApi.h"
#include "host/sdk/IDataBase.h"
#include "host/sdk/runtime/Boss.h"

class HOST_SDK_API DataBase final : public IDataBase {
 public:
  DataBase();
  ~DataBase();
  DataBase(const DataBase&) = delete;
  DataBase& operator=(const DataBase&) = delete;

  UID GetRootUID() const override;
  ClassID GetClass(UID uid) const override;
  INxUnknown* Instantiate(UID uid, const NxIID& iid) override;
  UID NewUID(const ClassID& cls) override;
  void DeleteUID(UID uid) override;
  void SetChangesMonitorEnabled(bool16 enabled) override;
  bool16 IsChangesMonitorEnabled() const override;

  void SetRootUID(UID uid) noexcept { fRoot = uid; }
  Boss* Find(UID uid) const;
  std::size_t ObjectCount() const noexcept { return fObjects.size(); }

 private:
  std::map<uint32, Boss*> fObjects;
  uint32 fNextUID;
  UID fRoot;
  bool16 fMonitorEnabled;
};
