// The root of every host interface.
//
// QueryInterface answers the interface of the same object (boss) asked for,
// AddRef'd, or nil when the object has none. Every reference obtained from the
// host is released once; InterfacePtr does that at the end of its scope.
#pragma once

#include "host/sdk/IDType.h"

class INxUnknown {
 public:
  virtual INxUnknown* QueryInterface(const NxIID& iid) = 0;
  virtual void AddRef() = 0;
  virtual void Release() = 0;

 protected:
  // Objects go through Release (or their registered destroy function), never delete.
  ~INxUnknown() = default;
};
