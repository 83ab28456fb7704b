// Where an object lives, and the notice of a coming change to persistent data.
// Each function accepts any interface of an object (or the boss itself).
#pragma once

#include "host/sdk/HostSdkApi.h"
#include "host/sdk/IDataBase.h"
#include "host/sdk/INxUnknown.h"
#include "host/sdk/UID.h"

// The database of the object, or nil for an object outside any database. Not AddRef'd.
HOST_SDK_API IDataBase* GetDataBase(INxUnknown* object);
// The object's UID, kInvalidUID outside a database.
HOST_SDK_API UID GetUID(INxUnknown* object);
HOST_SDK_API UIDRef GetUIDRef(INxUnknown* object);
// The class the boss was built from; kInvalidClass for nil or a foreign object.
HOST_SDK_API ClassID GetClass(INxUnknown* object);

// Announces that implementation impl of the object (its id, when known) is about
// to change. Called before the change, always; the host records every notice.
HOST_SDK_API void PreDirty(INxUnknown* object, const void* impl,
                           const ImplementationID& implID = kInvalidImpl,
                           bool16 allowModification = kTrue);

// PreDirty(object, impl, implID, kFalse) while the changes monitor of the
// object's database is off: for preferences, whose changes nothing follows.
HOST_SDK_API void PreDirtyWithMonitorDisabled(INxUnknown* object, const void* impl,
                                              const ImplementationID& implID = kInvalidImpl);
