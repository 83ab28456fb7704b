/*
 * Finds the boss behind any interface pointer and reads its database, UID and class from it, with
 * an invalid value when there is no boss. PreDirty uses the same lookup to file a change notice
 * with HostRecords.
 */
#include "host/sdk/PersistUtils.h"

#include "host/sdk/runtime/Boss.h"
#include "host/sdk/runtime/HostRecords.h"

IDataBase* GetDataBase(INxUnknown* object) {
  Boss* boss = Boss::FromObject(object);
  return boss ? boss->GetDataBase() : nullptr;
}

UID GetUID(INxUnknown* object) {
  Boss* boss = Boss::FromObject(object);
  return boss ? boss->GetUID() : kInvalidUID;
}

UIDRef GetUIDRef(INxUnknown* object) {
  Boss* boss = Boss::FromObject(object);
  return boss ? UIDRef(boss->GetDataBase(), boss->GetUID()) : kInvalidUIDRef;
}

ClassID GetClass(INxUnknown* object) {
  Boss* boss = Boss::FromObject(object);
  return boss ? boss->GetClass() : kInvalidClass;
}

void PreDirty(INxUnknown* object, const void* impl, const ImplementationID& implID, bool16 allowModification) {
  Boss* boss = Boss::FromObject(object);
  IDataBase* db = boss ? boss->GetDataBase() : nullptr;
  // Notices name the boss, so those sent through different interfaces of one object match; without
  // a boss the pointer is kept as given. With no database the monitor counts as enabled.
  HostRecords::AddPreDirty({boss ? static_cast<INxUnknown*>(boss) : object, boss ? boss->GetClass() : kInvalidClass,
                            impl, implID, allowModification, db ? db->IsChangesMonitorEnabled() != kFalse : true});
}

void PreDirtyWithMonitorDisabled(INxUnknown* object, const void* impl, const ImplementationID& implID) {
  // Must live until PreDirty returns, since PreDirty reads the monitor's state into the notice.
  DBChangesMonitorDisabler disabler(GetDataBase(object));
  PreDirty(object, impl, implID, kFalse);
}
