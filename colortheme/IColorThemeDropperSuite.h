// IColorThemeDropperSuite: applying the selected theme colour to what lies
// under the pointer, as a fill or a stroke. The module's suite sits on the
// host's abstract selection and forwards each call to the selection's
// concrete suites of the same interface (host code, one per kind of target),
// combining their answers; the begin, continue, end and abort calls bracket
// a drag-apply. Main thread only.
#pragma once

#include "host/sdk/INxUnknown.h"
#include "host/sdk/NxPoint.h"

class IEvent;

class IColorThemeDropperSuite : public INxUnknown {
 public:
  virtual bool16 CanApplyStroke(const NxPoint& point) = 0;
  virtual bool16 CanApplyFill(const NxPoint& point) = 0;
  virtual bool16 CanBeginApply() const = 0;
  virtual bool16 IsApplyTracking() const = 0;
  // 0 on success, else the error code of the first target that failed.
  virtual ErrorCode ApplyStroke(const NxPoint& point, const ClassID* hitClass) = 0;
  virtual ErrorCode ApplyFill(const NxPoint& point, const ClassID* hitClass) = 0;
  virtual bool16 BeginApply(IEvent* event, const ClassID* hitClass) = 0;
  virtual void ContinueApply(const NxPoint& point, bool16 moved) = 0;
  virtual void AutoScrollApply(const NxPoint& point) = 0;
  virtual bool16 EndApply(IEvent* event) = 0;
  virtual void AbortApply(IEvent* event) = 0;
};
