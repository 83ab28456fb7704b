// IUIDListData: a UID list carried by an object (the loaded styles of the
// eyedropper's store, the items a tool had selected). Main thread only.
#pragma once

#include "host/sdk/INxUnknown.h"
#include "host/sdk/UID.h"

class IUIDListData : public INxUnknown {
 public:
  // Nil until a list is set.
  virtual const UIDList* GetList() const = 0;
  // Takes ownership of list (new'd by the caller); nil forgets the held one.
  virtual void Set(UIDList* list) = 0;
};
