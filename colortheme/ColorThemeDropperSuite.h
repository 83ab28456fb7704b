// ColorThemeDropperSuite: IColorThemeDropperSuite on the host's abstract
// selection. Every call goes to the selection's concrete suites of the same
// interface, last to first, by a rule per operation (ColorThemeDropperSuite.cpp).
// An empty list answers false to the questions, 0 to the applies and true to
// BeginApply and EndApply.
#pragma once

#include "colortheme/IColorThemeDropperSuite.h"
#include "host/sdk/CNxUnknown.h"

class ColorThemeDropperSuite : public CNxUnknown<IColorThemeDropperSuite> {
 public:
  explicit ColorThemeDropperSuite(INxUnknown* boss) : CNxUnknown<IColorThemeDropperSuite>(boss) {}

  bool16 CanApplyStroke(const NxPoint& point) override;
  bool16 CanApplyFill(const NxPoint& point) override;
  bool16 CanBeginApply() const override;
  bool16 IsApplyTracking() const override;
  ErrorCode ApplyStroke(const NxPoint& point, const ClassID* hitClass) override;
  ErrorCode ApplyFill(const NxPoint& point, const ClassID* hitClass) override;
  bool16 BeginApply(IEvent* event, const ClassID* hitClass) override;
  void ContinueApply(const NxPoint& point, bool16 moved) override;
  void AutoScrollApply(const NxPoint& point) override;
  bool16 EndApply(IEvent* event) override;
  void AbortApply(IEvent* event) override;
};
