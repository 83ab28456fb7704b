// IRIDXNotifierHandler: told when objects of a database are deleted and
// replaced by others (a style by another style, a swatch by another swatch).
// The host asks every handler (the session workspace's add-ins under
// kRIDXNotifierHandlerInterfaceID) WantsNotification for the deleted class
// and, for those that want it, HandleDeleteReplace(List), while the deleted
// objects still exist. Main thread only.
#pragma once

#include "host/sdk/INxUnknown.h"
#include "host/sdk/UID.h"

// Who owned the deleted objects: the owner's class is the second field (558
// or 559 for styles, 7938 for swatches), the first the owner's UID.
struct RIDXOwnerRecord {
  UID owner;
  ClassID ownerClass;
};

class IRIDXNotifierHandler : public INxUnknown {
 public:
  // Whether the handler takes part at all.
  virtual bool16 IsActive() const = 0;
  // kind 0 is a delete-and-replace; replacement carries the replacing object
  // (51714 for styles, 7972 for swatches) and may be nil. Every handler that
  // wants the notice is told, whatever the others answer.
  virtual bool16 HandleDeleteReplaceList(int32 kind, IDataBase* db, const UIDList* deleted,
                                         const RIDXOwnerRecord* owner, INxUnknown* replacement) = 0;
  virtual bool16 HandleDeleteReplace(int32 kind, IDataBase* db, const UID* deleted, const RIDXOwnerRecord* owner,
                                     INxUnknown* replacement) = 0;
  virtual bool16 WantsNotification(int32 kind, const ClassID* deletedClass) = 0;
  virtual int32 GetPriority() const = 0;
};
