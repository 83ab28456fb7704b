// EyeGraphicStateTargetData: IEyeGraphicStateTargetData, 0 until set.
#pragma once

#include "eyedropper/IEyeGraphicStateTargetData.h"
#include "host/sdk/CNxUnknown.h"

// Carries the target type from SetUpTarget, which writes 1 or 2, to the apply calls, which run
// only on 2; the initial 0 therefore blocks them.
class EyeGraphicStateTargetData : public CNxUnknown<IEyeGraphicStateTargetData> {
 public:
  explicit EyeGraphicStateTargetData(INxUnknown* boss);

  void SetTargetType(uint32 type) override { fTargetType = type; }
  uint32 GetTargetType() const override { return fTargetType; }

 private:
  uint32 fTargetType = 0;
};
