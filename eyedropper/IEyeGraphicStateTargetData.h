// IEyeGraphicStateTargetData: the target type the graphic target suite
// decided (1: the graphic-state defaults are not the target; 2: they are).
#pragma once

#include "host/sdk/INxUnknown.h"

class IEyeGraphicStateTargetData : public INxUnknown {
 public:
  virtual void SetTargetType(uint32 type) = 0;
  virtual uint32 GetTargetType() const = 0;
};
