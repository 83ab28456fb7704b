/*
 * Creates objects and finds session-wide interfaces for plug-in code, drawing on the execution
 * context and the boss runtime. Failures come back as nil.
 */
#include "host/sdk/ObjectModel.h"

#include "host/sdk/runtime/Boss.h"
#include "host/sdk/runtime/ExecutionContext.h"

ISession* GetExecutionContextSession() { return ExecutionContext::GetSession(); }

INxUnknown* CreateObject(const ClassID& cls, const NxIID& iid, IDataBase* db) {
  if (db) {
    const UID uid = db->NewUID(cls);
    if (uid == kInvalidUID) return nullptr;
    INxUnknown* result = db->Instantiate(uid, iid);
    // The UID was already allocated, so it is given back when the object cannot answer iid.
    if (!result) db->DeleteUID(uid);
    return result;
  }
  Boss* boss = Boss::Create(cls);
  if (!boss) return nullptr;
  INxUnknown* result = boss->QueryInterface(iid);
  // Drops the creation reference; the one held through result keeps the object alive, and without
  // a result the object goes.
  boss->Release();
  return result;
}

INxUnknown* QuerySessionPreferences(const NxIID& iid) {
  ISession* session = ExecutionContext::GetSession();
  if (!session) return nullptr;
  IWorkspace* workspace = session->QueryWorkspace();
  if (!workspace) return nullptr;
  INxUnknown* result = workspace->QueryInterface(iid);
  workspace->Release();
  return result;
}

INxUnknown* UtilsBoss::QueryUtils(const NxIID& iid) {
  INxUnknown* utils = ExecutionContext::GetUtilsBoss();
  return utils ? utils->QueryInterface(iid) : nullptr;
}
