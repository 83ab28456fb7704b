// EyeDropperSuite: IEyeDropperSuite on the host's abstract selection. Every
// call goes to the selection's concrete suites of the same interface, last to
// first, by a rule per operation (EyeDropperSuite.cpp). An empty list answers
// false to the questions and to GetCursor, 0 to the pick-up and apply, and
// true to BeginApply and EndApply. Main thread only.
#pragma once

#include "eyedropper/IEyeDropperSuite.h"
#include "host/sdk/CNxUnknown.h"

class EyeDropperSuite : public CNxUnknown<IEyeDropperSuite> {
 public:
  explicit EyeDropperSuite(INxUnknown* boss) : CNxUnknown<IEyeDropperSuite>(boss) {}

  bool16 CanPickupAttributes(bool16 shift, const NxPoint& point) override;
  bool16 CanApplyAttributes(IGenericAttributes* store, bool16 shift, const NxPoint& point) override;
  bool16 CanBeginApply() const override;
  bool16 IsApplyTracking() const override;
  ErrorCode PickupAttributes(IGenericAttributes* store, bool16 shift, const NxPoint& point, const ClassID* hitClass,
                             INxUnknown* target) override;
  ErrorCode ApplyAttributes(IGenericAttributes* store, bool16 shift, const NxPoint& point, const ClassID* hitClass,
                            INxUnknown* target) override;
  bool16 GetCursor(CursorSpec& spec, bool16 shift, const ClassID* hitClass) override;
  bool16 BeginApply(IEvent* event, IGenericAttributes* store, const ClassID* hitClass, INxUnknown* target) override;
  void ContinueApply(const NxPoint& point, bool16 moved, IGenericAttributes* store) override;
  void AutoScrollApply(const tagPOINT& windowPoint, IGenericAttributes* store) override;
  bool16 EndApply(IEvent* event, IGenericAttributes* store) override;
  void AbortApply(IEvent* event, IGenericAttributes* store) override;
};
