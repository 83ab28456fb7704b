// IUIDRefData (51714, and 7972 on a swatch replacement): one UIDRef carried
// by an object, kInvalidUIDRef when made. Main thread only.
#pragma once

#include "host/sdk/INxUnknown.h"
#include "host/sdk/UID.h"

class IUIDRefData : public INxUnknown {
 public:
  virtual UIDRef GetRef() const = 0;
  virtual void Set(IDataBase* db, UID uid) = 0;
  void Set(const UIDRef& ref) { Set(ref.GetDataBase(), ref.GetUID()); }
};
