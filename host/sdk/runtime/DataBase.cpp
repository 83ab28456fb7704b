/*
 * Maps object ids to bosses and creates, finds and releases them. NewUID puts a boss in the map
 * once it is built, and Instantiate, GetClass and DeleteUID look it up there. The changes-monitor
 * flag also lives here; DBChangesMonitorDisabler switches it off for a scope and then restores
 * what it found.
 */
#include "host/sdk/runtime/DataBase.h"

DataBase::DataBase() : fNextUID(1), fRoot(kInvalidUID), fMonitorEnabled(kTrue) {}

DataBase::~DataBase() {
  // Newest first: later objects may refer to earlier ones.
  while (!fObjects.empty()) {
    auto last = std::prev(fObjects.end());
    Boss* boss = last->second;
    // Taken out before Release, so code run by the boss's destruction no longer finds it here.
    fObjects.erase(last);
    boss->Release();
  }
}

UID DataBase::GetRootUID() const { return fRoot; }

ClassID DataBase::GetClass(UID uid) const {
  Boss* boss = Find(uid);
  return boss ? boss->GetClass() : kInvalidClass;
}

INxUnknown* DataBase::Instantiate(UID uid, const NxIID& iid) {
  Boss* boss = Find(uid);
  return boss ? boss->QueryInterface(iid) : nullptr;
}

UID DataBase::NewUID(const ClassID& cls) {
  const UID uid(fNextUID);
  Boss* boss = Boss::Create(cls, this, uid);
  if (!boss) return kInvalidUID;
  // Counted up after a successful build, so a failed one leaves the number for the next object.
  ++fNextUID;
  fObjects.emplace(uid.Get(), boss);
  return uid;
}

void DataBase::DeleteUID(UID uid) {
  auto it = fObjects.find(uid.Get());
  if (it == fObjects.end()) return;
  Boss* boss = it->second;
  fObjects.erase(it);
  boss->Release();
}

void DataBase::SetChangesMonitorEnabled(bool16 enabled) { fMonitorEnabled = enabled ? kTrue : kFalse; }

bool16 DataBase::IsChangesMonitorEnabled() const { return fMonitorEnabled; }

Boss* DataBase::Find(UID uid) const {
  auto it = fObjects.find(uid.Get());
  return it == fObjects.end() ? nullptr : it->second;
}

DBChangesMonitorDisabler::DBChangesMonitorDisabler(IDataBase* db)
    : fDataBase(db), fWasEnabled(db ? db->IsChangesMonitorEnabled() : kFalse) {
  if (fDataBase) fDataBase->SetChangesMonitorEnabled(kFalse);
}

DBChangesMonitorDisabler::~DBChangesMonitorDisabler() {
  if (fDataBase) fDataBase->SetChangesMonitorEnabled(fWasEnabled);
}
