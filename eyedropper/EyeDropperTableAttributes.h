// EyeDropperTableAttributes: IEyeDropperTableAttributes, a plain holder.
#pragma once

#include "eyedropper/IEyeDropperTableAttributes.h"
#include "host/sdk/CNxUnknown.h"

// Each setter overwrites one field and each getter returns a copy of it. Nothing is range-checked
// and no notice is sent, so a reader cannot tell a field that was never set from one set to its
// default.
class EyeDropperTableAttributes : public CNxUnknown<IEyeDropperTableAttributes> {
 public:
  explicit EyeDropperTableAttributes(INxUnknown* boss);

  void SetStrokeA(const TableSideStroke& stroke) override { fStrokeA = stroke; }
  void SetStrokeB(const TableSideStroke& stroke) override { fStrokeB = stroke; }
  void SetStrokeC(const TableSideStroke& stroke) override { fStrokeC = stroke; }
  void SetStrokeD(const TableSideStroke& stroke) override { fStrokeD = stroke; }
  TableSideStroke GetStrokeA() const override { return fStrokeA; }
  TableSideStroke GetStrokeB() const override { return fStrokeB; }
  TableSideStroke GetStrokeC() const override { return fStrokeC; }
  TableSideStroke GetStrokeD() const override { return fStrokeD; }
  // Takes a reference but stores the value, so the caller's variable may change afterwards.
  void SetIntValue(const int32& value) override { fIntValue = value; }
  void SetRealValue(const NxReal& value) override { fRealValue = value; }
  void SetFlag(bool16 flag) override { fFlag = flag; }
  int32 GetIntValue() const override { return fIntValue; }
  NxReal GetRealValue() const override { return fRealValue; }
  bool16 GetFlag() const override { return fFlag; }

 private:
  // The strokes start as TableSideStroke's own default construction leaves them; the three fields
  // after them have explicit starting values.
  TableSideStroke fStrokeA;
  TableSideStroke fStrokeB;
  TableSideStroke fStrokeC;
  TableSideStroke fStrokeD;
  int32 fIntValue = 0;
  NxReal fRealValue = 0.0;
  bool16 fFlag = kFalse;
};
