// The graphic-apply utilities (5850, through UtilsBoss::QueryUtils).
#pragma once

#include "host/sdk/IDataBase.h"
#include "host/sdk/INxUnknown.h"

constexpr NxIID kGraphicApplyUtilsInterfaceID{5850};

class IGraphicApplyUtils : public INxUnknown {
 public:
  // The database's graphic-state object (its workspace) as iid, AddRef'd; nil when it lacks iid.
  virtual INxUnknown* QueryGraphicStateObject(IDataBase* db, const NxIID& iid) const = 0;
  // Whether the fill, not the stroke, is the active one of the two.
  virtual bool16 IsFillActive() const = 0;
};
