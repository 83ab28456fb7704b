// ISubject (interface 281): announces a change (change class, protocol,
// changedBy) to the observers attached for that protocol.
//
// An observer is named by any interface of its boss and the interface id it
// is reached by (282 unless it says otherwise). Attaching twice is ignored.
// During a Change an observer may detach itself or others, attach new ones
// (they hear the next change), or release its boss: the subject keeps every
// observer it delivers to alive until it has returned, skips observers
// detached meanwhile, and forgets observers whose boss is destroyed.
#pragma once

#include "host/sdk/HostInterfaceIDs.h"
#include "host/sdk/INxUnknown.h"

class ISubject : public INxUnknown {
 public:
  // kTrue when attached now, kFalse when it already was (or observer is nil).
  virtual bool16 AttachObserver(INxUnknown* observer, const NxIID& protocol,
                                const NxIID& observerIID = kObserverInterfaceID) = 0;
  // kTrue when it was attached.
  virtual bool16 DetachObserver(INxUnknown* observer, const NxIID& protocol,
                                const NxIID& observerIID = kObserverInterfaceID) = 0;
  virtual bool16 IsAttached(INxUnknown* observer, const NxIID& protocol,
                            const NxIID& observerIID = kObserverInterfaceID) = 0;
  virtual void Change(const ClassID& theChange, const NxIID& protocol, void* changedBy = nullptr) = 0;
};
