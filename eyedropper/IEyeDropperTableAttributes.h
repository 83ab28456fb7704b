// IEyeDropperTableAttributes: a carrier of table attributes between the
// host's concrete eyedropper suites: four cell-side strokes and three scalar
// values. Setters store, getters return copies; nothing is announced.
#pragma once

#include "host/sdk/INxUnknown.h"
#include "host/sdk/UID.h"

// One side of a cell.
struct TableSideStroke {
  // The initializers give a default-constructed side fixed values in every field, so two untouched
  // sides compare equal.
  uint32 firstValue = 0;
  uint32 secondValue = 0;
  NxReal thirdValue = 0.0;
  UID color = kInvalidUID;
  NxReal tint = 100.0;
  bool16 firstFlag = kFalse;
  UID secondColor = kInvalidUID;
  NxReal secondTint = 100.0;
  bool16 secondFlag = kFalse;
  ClassID strokeType = ClassID(23081);
  UID strokeTypeObject = kInvalidUID;

  // Compares every field, so a field added above must be added here too or differences in it go
  // unnoticed. The reals are compared exactly, without a tolerance: tints of 100.0 and 100.0001
  // make two sides unequal.
  friend bool operator==(const TableSideStroke& a, const TableSideStroke& b) noexcept {
    return a.firstValue == b.firstValue && a.secondValue == b.secondValue && a.thirdValue == b.thirdValue &&
           a.color == b.color && a.tint == b.tint && a.firstFlag == b.firstFlag && a.secondColor == b.secondColor &&
           a.secondTint == b.secondTint && a.secondFlag == b.secondFlag && a.strokeType == b.strokeType &&
           a.strokeTypeObject == b.strokeTypeObject;
  }
};

class IEyeDropperTableAttributes : public INxUnknown {
 public:
  // Each side is set as a whole. To change one field, read the stroke, alter the copy and pass it
  // back to the matching setter; altering the copy alone leaves the carrier as it was.
  virtual void SetStrokeA(const TableSideStroke& stroke) = 0;
  virtual void SetStrokeB(const TableSideStroke& stroke) = 0;
  virtual void SetStrokeC(const TableSideStroke& stroke) = 0;
  virtual void SetStrokeD(const TableSideStroke& stroke) = 0;
  virtual TableSideStroke GetStrokeA() const = 0;
  virtual TableSideStroke GetStrokeB() const = 0;
  virtual TableSideStroke GetStrokeC() const = 0;
  virtual TableSideStroke GetStrokeD() const = 0;
  virtual void SetIntValue(const int32& value) = 0;
  virtual void SetRealValue(const NxReal& value) = 0;
  virtual void SetFlag(bool16 flag) = 0;
  virtual int32 GetIntValue() const = 0;
  virtual NxReal GetRealValue() const = 0;
  virtual bool16 GetFlag() const = 0;
};
