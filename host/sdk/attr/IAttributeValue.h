// IAttributeValue (on every attribute boss): the value of one formatting
// attribute. An attribute's class says what it formats (28264 a fill colour,
// 6915 a point size, ...); its value is a number, a flag or integer, a class,
// or an object of its database (IAttributeUID, 6913), and some carry a
// position (which corner or side they apply to; 0 for none). Attributes are
// not persistent objects: lists hold them and stream them. Main thread only.
#pragma once

#include "host/sdk/INxUnknown.h"
#include "host/sdk/NxTypes.h"

class IAttributeValue : public INxUnknown {
 public:
  enum Kind : int32 { kInt = 0, kReal = 1, kClass = 2, kUID = 3 };
  virtual Kind GetKind() const = 0;
  // The integer or flag of a kInt attribute, else 0.
  virtual int32 GetInt() const = 0;
  virtual void SetInt(int32 value) = 0;
  // The number of a kReal attribute, else 0.0.
  virtual NxReal GetReal() const = 0;
  virtual void SetReal(NxReal value) = 0;
  // The class value of a kClass or kUID attribute (a stroke type's class), else kInvalidClass.
  virtual ClassID GetClassValue() const = 0;
  virtual void SetClassValue(const ClassID& value) = 0;
  virtual int32 GetPosition() const = 0;
  virtual void SetPosition(int32 position) = 0;
  // Same class, kind, value and position.
  virtual bool16 IsEqual(const IAttributeValue* other) const = 0;
};
