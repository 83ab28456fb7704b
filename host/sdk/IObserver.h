// IObserver (interface 282 by default): receives the changes of the subjects
// it is attached to. A boss may carry several observers under different ids;
// a subject delivers to the one it was attached with.
#pragma once

#include "host/sdk/HostInterfaceIDs.h"
#include "host/sdk/INxUnknown.h"

class ISubject;

class IObserver : public INxUnknown {
 public:
  virtual void AutoAttach() = 0;
  virtual void AutoDetach() = 0;
  virtual void Update(const ClassID& theChange, ISubject* theSubject, const NxIID& protocol,
                      void* changedBy) = 0;
  // The host's deferred notice (a batch of changes); most observers ignore it.
  virtual void LazyUpdate(ISubject* theSubject, const NxIID& protocol) = 0;
  virtual NxIID GetAttachIID() const = 0;
};
