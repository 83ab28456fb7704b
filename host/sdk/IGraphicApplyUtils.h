// The graphic-apply utilities (5850, through UtilsBoss::QueryUtils). The apply
// operations change the page items of the suite (IGraphicAttributeSuite, the
// active selection's 28210) through the host's apply command.
#pragma once

#include "host/sdk/CAttributeBossList.h"
#include "host/sdk/HostInterfaceIDs.h"
#include "host/sdk/IDataBase.h"
#include "host/sdk/INxUnknown.h"

class IGraphicAttributeSuite;

class IGraphicApplyUtils : public INxUnknown {
 public:
  // The database's graphic-state object (its workspace) as iid (257 for its
  // persistent identity), AddRef'd; nil when it lacks iid.
  virtual INxUnknown* QueryGraphicStateObject(IDataBase* db, const NxIID& iid) const = 0;
  // Whether the fill, not the stroke, is the active one of the two.
  virtual bool16 IsFillActive() const = 0;

  // The attributes to the suite's items, one host command ("Apply
  // Attributes"); 0 on success, kFailure when the suite has no item that
  // takes them.
  virtual ErrorCode ApplyAttributes(IGraphicAttributeSuite* suite, const CAttributeBossList* list) = 0;
  // The swatch (a UID of the suite's database) as the items' fill (fill
  // true) or stroke colour. cls is the host's name for the colour (28171,
  // 7941); the flag alone decides which.
  virtual ErrorCode ApplySwatch(IGraphicAttributeSuite* suite, const ClassID& cls, UID swatch, bool16 fill) = 0;
  // A flag attribute of the class to the suite's items.
  virtual ErrorCode ApplyFlag(IGraphicAttributeSuite* suite, const ClassID& cls, bool16 value) = 0;
};
