// IObjectCopier (302, on the session): copies an object of one database into
// another. A swatch or a style becomes the target's equal one when the target
// has one of the same name and value, else a new one (a style with its
// parent, its attributes and what they refer to). Main thread only.
#pragma once

#include "host/sdk/INxUnknown.h"
#include "host/sdk/UID.h"

class IObjectCopier : public INxUnknown {
 public:
  // The copy's UID in target; kInvalidUID for an object the copier cannot
  // copy (unknown, or of a class it does not know). Within one database the
  // object is its own copy. The flag is the host's and not used here.
  virtual UID CopyObject(IDataBase* source, UID uid, IDataBase* target, bool16 flag) = 0;
};
