// IGraphicApplyUtils (5850, kGraphicApplyUtilsImpl) on the utilities boss.
#pragma once

#include "host/sdk/CNxUnknown.h"
#include "host/sdk/IGraphicApplyUtils.h"

class GraphicApplyUtils : public CNxUnknown<IGraphicApplyUtils> {
 public:
  explicit GraphicApplyUtils(INxUnknown* boss) : CNxUnknown<IGraphicApplyUtils>(boss) {}

  // A document database's object is its workspace; any other database's, its root.
  INxUnknown* QueryGraphicStateObject(IDataBase* db, const NxIID& iid) const override;
  bool16 IsFillActive() const override { return fFillActive; }
  ErrorCode ApplyAttributes(IGraphicAttributeSuite* suite, const CAttributeBossList* list) override;
  ErrorCode ApplySwatch(IGraphicAttributeSuite* suite, const ClassID& cls, UID swatch, bool16 fill) override;
  ErrorCode ApplyFlag(IGraphicAttributeSuite* suite, const ClassID& cls, bool16 value) override;
  void Script(bool16 fillActive) { fFillActive = fillActive; }

 private:
  bool16 fFillActive = kTrue;
};
