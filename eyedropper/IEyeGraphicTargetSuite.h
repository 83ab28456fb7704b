// IEyeGraphicTargetSuite: on a selection's graphic-attribute suite boss.
// Decides whether picked-up graphic attributes go to the graphic-state
// defaults (target type 2) or not (1), records that on a data boss
// (IEyeGraphicStateTargetData), and applies attributes there through the
// host's graphic-state commands. Main thread only.
#pragma once

#include "host/sdk/CAttributeBossList.h"
#include "host/sdk/UID.h"

class IEyeGraphicTargetSuite : public INxUnknown {
 public:
  // Type 2 unless the selection can take value as its target and then has no
  // item (left) that takes graphic attributes, which gives 1.
  virtual void SetUpTarget(INxUnknown* dataBoss, uint32 value) = 0;
  // Both act only while the data boss's type is 2; nil arguments do nothing.
  virtual void ApplyGraphicAttributes(INxUnknown* dataBoss, IGraphicStyleAttributeBossList* list) = 0;
  // Also nothing for kInvalidUID.
  virtual void ApplyAttributeUID(INxUnknown* dataBoss, const ClassID* attributeClass, const UID* value,
                                 bool16 flag) = 0;
};
