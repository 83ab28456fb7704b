/*
 * Gives attribute objects their kind, compares them, and defines a class for each row of the
 * attribute class table.
 */
#include "host/app/attributes/AttributeValue.h"

#include "host/app/attributes/AttributeClassTable.h"
#include "host/app/attributes/AttributeHostIDs.h"
#include "host/app/core/HostClasses.h"
#include "host/sdk/InterfacePtr.h"
#include "host/sdk/PersistUtils.h"
#include "host/sdk/runtime/ClassTable.h"

// The kind comes from the class of the owning boss; a class outside the table falls back to kInt.
AttributeValue::AttributeValue(INxUnknown* boss) : CNxUnknown<IAttributeValue>(boss) {
  const AttributeClassRow* row = FindAttributeClass(GetClass(boss));
  fKind = row ? row->kind : kInt;
}

bool16 AttributeValue::IsEqual(const IAttributeValue* other) const {
  if (!other) return kFalse;
  INxUnknown* self = const_cast<AttributeValue*>(this);
  INxUnknown* that = const_cast<IAttributeValue*>(other);
  if (GetClass(self) != GetClass(that) || other->GetKind() != fKind || other->GetInt() != fInt ||
      other->GetReal() != fReal || other->GetClassValue() != fClass || other->GetPosition() != fPosition)
    return kFalse;
  // The UID lives in a separate interface. If neither side has one, the values compared above
  // decide; if only one has it, they differ.
  InterfacePtr<IAttributeUID> a(self, kAttributeUIDInterfaceID), b(that, kAttributeUIDInterfaceID);
  if (!a || !b) return !a && !b ? kTrue : kFalse;
  return a->GetUIDValue() == b->GetUIDValue() ? kTrue : kFalse;
}

// A new table row is enough to get a class.
void DefineAttributeValueClasses() {
  RegisterHost<AttributeValue>(kAttributeValueImpl);
  RegisterHost<AttributeUID>(kAttributeUIDImpl);
  for (std::size_t i = 0; i < kAttributeClassRowCount; ++i) {
    const AttributeClassRow& row = kAttributeClassRows[i];
    ClassDefinition definition{ClassID(row.cls), row.name, kInvalidClass,
                               {{kAttributeValueInterfaceID, kAttributeValueImpl}}};
    // UID kinds carry both interfaces, so they can hold a class value beside the UID.
    if (row.kind == IAttributeValue::kUID) definition.interfaces.push_back({kAttributeUIDInterfaceID, kAttributeUIDImpl});
    ClassTable::Define(definition);
  }
}
