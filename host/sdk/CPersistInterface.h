// Base of a persistent implementation of interface I: interface calls go to
// the boss, as with CNxUnknown, and PreDirty announces a coming change of this
// implementation (before the change is made).
#pragma once

#include "host/sdk/CNxUnknown.h"
#include "host/sdk/PersistUtils.h"

template <class I>
class CPersistInterface : public CNxUnknown<I> {
 public:
  using CNxUnknown<I>::CNxUnknown;

 protected:
  void PreDirty(const ImplementationID& implID = kInvalidImpl, bool16 allowModification = kTrue) {
    ::PreDirty(this->fBoss, this, implID, allowModification);
  }
};
