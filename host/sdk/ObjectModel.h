// The object model's entry points for plug-in code. Main thread only.
#pragma once

#include "host/sdk/HostSdkApi.h"
#include "host/sdk/IDataBase.h"
#include "host/sdk/INxUnknown.h"
#include "host/sdk/ISession.h"

// The session, not AddRef'd; nil before the host has made it and after shut-down.
HOST_SDK_API ISession* GetExecutionContextSession();

// A new object of class cls, answered as iid (AddRef'd). With a database the
// object is persistent there and gets a UID. Nil for an unknown class, a class
// that cannot be built, or when the object lacks iid (it is then destroyed).
HOST_SDK_API INxUnknown* CreateObject(const ClassID& cls, const NxIID& iid, IDataBase* db = nullptr);

// A session preference object by its interface id, AddRef'd; nil for an unknown id.
HOST_SDK_API INxUnknown* QuerySessionPreferences(const NxIID& iid);

class HOST_SDK_API UtilsBoss {
 public:
  // A host utility interface by id, AddRef'd; nil for an unknown id.
  static INxUnknown* QueryUtils(const NxIID& iid);
};
