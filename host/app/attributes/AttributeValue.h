// The implementations of an attribute boss: its value (IAttributeValue,
// kAttributeValueImpl; the kind comes from the attribute class table) and,
// on classes that refer to an object, the object (IAttributeUID,
// kAttributeUIDImpl). Attribute lists stream their values (see
// CAttributeBossList.h). Main thread only.
#pragma once

#include "host/sdk/CNxUnknown.h"
#include "host/sdk/attr/IAttributeUID.h"
#include "host/sdk/attr/IAttributeValue.h"

class AttributeValue final : public CNxUnknown<IAttributeValue> {
 public:
  explicit AttributeValue(INxUnknown* boss);
  Kind GetKind() const override { return fKind; }
  int32 GetInt() const override { return fInt; }
  void SetInt(int32 value) override { fInt = value; }
  NxReal GetReal() const override { return fReal; }
  void SetReal(NxReal value) override { fReal = value; }
  ClassID GetClassValue() const override { return fClass; }
  void SetClassValue(const ClassID& value) override { fClass = value; }
  int32 GetPosition() const override { return fPosition; }
  void SetPosition(int32 position) override { fPosition = position; }
  bool16 IsEqual(const IAttributeValue* other) const override;

 private:
  Kind fKind;
  int32 fInt = 0;
  NxReal fReal = 0.0;
  ClassID fClass = kInvalidClass;
  int32 fPosition = 0;
};

class AttributeUID final : public CNxUnknown<IAttributeUID> {
 public:
  explicit AttributeUID(INxUnknown* boss) : CNxUnknown<IAttributeUID>(boss) {}
  UID GetUIDValue() const override { return fUID; }
  void SetUIDValue(UID value) override { fUID = value; }

 private:
  UID fUID = kInvalidUID;
};

// Defines a class per row of the attribute class table and registers both implementations.
void DefineAttributeValueClasses();
