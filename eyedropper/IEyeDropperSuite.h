// IEyeDropperSuite: picking up attributes from what lies under the pointer
// into the eyedropper's store, and applying the store to it, by a click or a
// drag. The module's suite sits on the host's abstract selection and forwards
// each call to the selection's concrete suites of the same interface (host
// code, one per kind of target: text, page item, table cell), last to first,
// with one rule per operation. An ErrorCode of 0 is success. BeginApply ..
// EndApply (or AbortApply) bracket a drag-apply, during which ContinueApply
// follows the pointer. Main thread only.
#pragma once

#include "host/sdk/INxUnknown.h"
#include "host/sdk/NxPoint.h"
#include "host/sdk/tool/CursorSpec.h"
#include "host/sdk/tool/ITracker.h"

class IEvent;
class IGenericAttributes;

class IEyeDropperSuite : public INxUnknown {
 public:
  virtual bool16 CanPickupAttributes(bool16 shift, const NxPoint& point) = 0;
  virtual bool16 CanApplyAttributes(IGenericAttributes* store, bool16 shift, const NxPoint& point) = 0;
  virtual bool16 CanBeginApply() const = 0;
  virtual bool16 IsApplyTracking() const = 0;
  // target: the hit target's IEyeDropperState, or nil.
  virtual ErrorCode PickupAttributes(IGenericAttributes* store, bool16 shift, const NxPoint& point,
                                     const ClassID* hitClass, INxUnknown* target) = 0;
  virtual ErrorCode ApplyAttributes(IGenericAttributes* store, bool16 shift, const NxPoint& point,
                                    const ClassID* hitClass, INxUnknown* target) = 0;
  // A suite that wants its own cursor over what it handles sets spec and
  // answers true.
  virtual bool16 GetCursor(CursorSpec& spec, bool16 shift, const ClassID* hitClass) = 0;
  virtual bool16 BeginApply(IEvent* event, IGenericAttributes* store, const ClassID* hitClass,
                            INxUnknown* target) = 0;
  virtual void ContinueApply(const NxPoint& point, bool16 moved, IGenericAttributes* store) = 0;
  virtual void AutoScrollApply(const tagPOINT& windowPoint, IGenericAttributes* store) = 0;
  virtual bool16 EndApply(IEvent* event, IGenericAttributes* store) = 0;
  virtual void AbortApply(IEvent* event, IGenericAttributes* store) = 0;
};
