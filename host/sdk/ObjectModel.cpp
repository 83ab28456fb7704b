#include "host/sdk/ObjectModel.h"

#include "host/sdk/Boss.h"
#include "host/sdk/ExecutionContext.h"

namespace {
ISession* gSession = nullptr;
INxUnknown* gUtils = nullptr;
}  // namespace

void ExecutionContext::SetSession(ISession* session) { gSession = session; }

void ExecutionContext::SetUtilsBoss(INxUnknown* utils) { gUtils = utils; }

INxUnknown* ExecutionContext::GetUtilsBoss() { return gUtils; }

ISession* GetExecutionContextSession() { return gSession; }

INxUnknown* CreateObject(const ClassID& cls, const NxIID& iid, IDataBase* db) {
  if (db) {
    const UID uid = db->NewUID(cls);
    if (uid == kInvalidUID) return nullptr;
    INxUnknown* result = db->Instantiate(uid, iid);
    if (!result) db->DeleteUID(uid);
    return result;
  }
  Boss* boss = Boss::Create(cls);
  if (!boss) return nullptr;
  INxUnknown* result = boss->QueryInterface(iid);
  boss->Release();
  return result;
}

INxUnknown* QuerySessionPreferences(const NxIID& iid) {
  if (!gSession) return nullptr;
  IWorkspace* workspace = gSession->QueryWorkspace();
  if (!workspace) return nullptr;
  INxUnknown* result = workspace->QueryInterface(iid);
  workspace->Release();
  return result;
}

INxUnknown* UtilsBoss::QueryUtils(const NxIID& iid) { return gUtils ? gUtils->QueryInterface(iid) : nullptr; }
