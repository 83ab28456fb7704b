// IPersistObject (257, kPersistObjectImpl) of the host's persistent classes.
#pragma once

#include "host/sdk/CNxUnknown.h"
#include "host/sdk/IPersistObject.h"
#include "host/sdk/PersistUtils.h"

// Passes both calls to the global functions of the same names, with the boss as their object; the
// :: is needed because the members hide those names.
class PersistObject : public CNxUnknown<IPersistObject> {
 public:
  explicit PersistObject(INxUnknown* boss) : CNxUnknown<IPersistObject>(boss) {}
  UIDRef GetUIDRef() const override { return ::GetUIDRef(fBoss); }
  void PreDirty(const ImplementationID& implID, bool16 allowModification) override {
    ::PreDirty(fBoss, this, implID, allowModification);
  }
};
