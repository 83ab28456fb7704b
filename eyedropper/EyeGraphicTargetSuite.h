// EyeGraphicTargetSuite: IEyeGraphicTargetSuite over its boss's selection
// target (386) and item list (495).
#pragma once

#include "eyedropper/IEyeGraphicTargetSuite.h"
#include "host/sdk/CNxUnknown.h"

class IDataBase;

class EyeGraphicTargetSuite : public CNxUnknown<IEyeGraphicTargetSuite> {
 public:
  explicit EyeGraphicTargetSuite(INxUnknown* boss);

  void SetUpTarget(INxUnknown* dataBoss, uint32 value) override;
  void ApplyGraphicAttributes(INxUnknown* dataBoss, IGraphicStyleAttributeBossList* list) override;
  void ApplyAttributeUID(INxUnknown* dataBoss, const ClassID* attributeClass, const UID* value,
                         bool16 flag) override;

 private:
  // Whether the data boss says the graphic-state defaults are the target.
  static bool TargetsGraphicState(INxUnknown* dataBoss);
  // The database the selection's changes go to; nil when none.
  IDataBase* TargetDataBase() const;
};
