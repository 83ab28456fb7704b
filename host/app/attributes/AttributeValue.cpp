#include "host/app/attributes/AttributeValue.h"

#include "host/app/attributes/AttributeClassTable.h"
#include "host/app/attributes/AttributeHostIDs.h"
#include "host/sdk/HostImplementationIDs.h"
#include "host/sdk/ImplementationFunctions.h"
#include "host/sdk/InterfacePtr.h"
#include "host/sdk/PersistUtils.h"
#include "host/sdk/runtime/ClassTable.h"
#include "host/sdk/runtime/ImplementationTable.h"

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
  InterfacePtr<IAttributeUID> a(self, kAttributeUIDInterfaceID), b(that, kAttributeUIDInterfaceID);
  if (!a || !b) return !a && !b ? kTrue : kFalse;
  return a->GetUIDValue() == b->GetUIDValue() ? kTrue : kFalse;
}

void AttributeValue::ReadWrite(INxStream* stream, const ImplementationID&) {
  stream->XferInt32(fInt);
  stream->XferReal(fReal);
  stream->XferID(fClass);
  stream->XferInt32(fPosition);
}

namespace {

template <class T>
void RegisterPersistent(const ImplementationID& id) {
  ImplementationTable::Register({kHostPluginID, id, &CreateImplementation<T>, &DestroyImplementation<T>,
                                 &SizeOfImplementation<T>, &ReadWriteImplementation<T>, nullptr, nullptr});
}

}  // namespace

void DefineAttributeValueClasses() {
  RegisterPersistent<AttributeValue>(kAttributeValueImpl);
  RegisterPersistent<AttributeUID>(kAttributeUIDImpl);
  for (std::size_t i = 0; i < kAttributeClassRowCount; ++i) {
    const AttributeClassRow& row = kAttributeClassRows[i];
    ClassDefinition definition{ClassID(row.cls), row.name, kInvalidClass,
                               {{kAttributeValueInterfaceID, kAttributeValueImpl}}};
    if (row.kind == IAttributeValue::kUID) definition.interfaces.push_back({kAttributeUIDInterfaceID, kAttributeUIDImpl});
    ClassTable::Define(definition);
  }
}
