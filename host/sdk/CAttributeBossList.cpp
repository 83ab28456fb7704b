#include "host/sdk/CAttributeBossList.h"

#include "host/sdk/INxStream.h"
#include "host/sdk/InterfacePtr.h"
#include "host/sdk/MemoryStream.h"
#include "host/sdk/ObjectModel.h"
#include "host/sdk/PersistUtils.h"
#include "host/sdk/attr/AttributeIDs.h"
#include "host/sdk/attr/IAttributeUID.h"
#include "host/sdk/attr/IAttributeValue.h"

namespace {

// The most attributes a list is read with: a guard against a count that
// bad data makes up, far above the few hundred attribute classes there are.
constexpr uint32 kMaxStreamedAttributes = 4096;

// The value of an attribute, both ways; the object it refers to goes as a
// reference, which a copy stream carries into its target database.
void XferValue(IAttributeValue* value, INxStream* stream) {
  int32 i = value->GetInt(), position = value->GetPosition();
  NxReal real = value->GetReal();
  ClassID cls = value->GetClassValue();
  stream->XferInt32(i);
  stream->XferReal(real);
  stream->XferID(cls);
  stream->XferInt32(position);
  value->SetInt(i);
  value->SetReal(real);
  value->SetClassValue(cls);
  value->SetPosition(position);
  // Writer and reader are of one class, so both have 6913 or neither.
  InterfacePtr<IAttributeUID> object(value, kAttributeUIDInterfaceID);
  if (!object) return;
  UID uid = object->GetUIDValue();
  stream->XferReference(uid);
  object->SetUIDValue(uid);
}

// A new attribute of cls whose value is read from stream; nil (the stream
// marked) when the class has no attribute.
INxUnknown* ReadAttribute(const ClassID& cls, INxStream* stream) {
  InterfacePtr<IAttributeValue> value(static_cast<IAttributeValue*>(CreateObject(cls, kAttributeValueInterfaceID)));
  if (!value) {
    stream->SetBadData();
    return nullptr;
  }
  XferValue(value.get(), stream);
  return value->QueryInterface(kNxUnknownInterfaceID);
}

void WriteAttribute(INxUnknown* attribute, INxStream* stream) {
  ClassID cls = GetClass(attribute);
  stream->XferID(cls);
  InterfacePtr<IAttributeValue> value(attribute, kAttributeValueInterfaceID);
  if (value) XferValue(value.get(), stream);
}

}  // namespace

AttributeBossList* AttributeBossList::Duplicate() const {
  // A copy through the stream is a copy of every value, whatever its kind.
  MemoryStream out;
  const_cast<AttributeBossList*>(this)->ReadWrite(&out);
  MemoryStream in(out.GetBytes());
  auto* copy = new AttributeBossList;
  copy->ReadWrite(&in);
  return copy;
}

ClassID AttributeBossList::GetClassAt(int32 index) const {
  INxUnknown* attribute = GetAttributeAt(index);
  return attribute ? GetClass(attribute) : kInvalidClass;
}

INxUnknown* AttributeBossList::QueryByClassID(const ClassID& cls, const NxIID& iid) const {
  for (INxUnknown* attribute : fAttributes)
    if (GetClass(attribute) == cls) return attribute->QueryInterface(iid);
  return nullptr;
}

void AttributeBossList::ApplyAttribute(INxUnknown* attribute, const ClassID& replaces) {
  if (!attribute) return;
  if (replaces != kInvalidClass) ClearOverride(replaces);
  const ClassID cls = GetClass(attribute);
  attribute->AddRef();
  for (INxUnknown*& held : fAttributes)
    if (GetClass(held) == cls) {
      held->Release();
      held = attribute;
      return;
    }
  fAttributes.push_back(attribute);
}

void AttributeBossList::ApplyAttributes(const AttributeBossList* other) {
  if (!other || other == this) return;
  for (INxUnknown* attribute : other->fAttributes) ApplyAttribute(attribute);
}

bool16 AttributeBossList::ClearOverride(const ClassID& cls) {
  for (std::size_t i = 0; i < fAttributes.size(); ++i)
    if (GetClass(fAttributes[i]) == cls) {
      fAttributes[i]->Release();
      fAttributes.erase(fAttributes.begin() + static_cast<std::ptrdiff_t>(i));
      return kTrue;
    }
  return kFalse;
}

void AttributeBossList::ClearOverrides(const AttributeBossList* other) {
  if (!other) return;
  if (other == this) return Clear();
  for (INxUnknown* attribute : other->fAttributes) ClearOverride(GetClass(attribute));
}

bool16 AttributeBossList::IsEqual(const AttributeBossList& other) const {
  if (other.CountBosses() != CountBosses()) return kFalse;
  for (int32 i = 0; i < CountBosses(); ++i) {
    MemoryStream a, b;
    WriteAttribute(GetAttributeAt(i), &a);
    WriteAttribute(other.GetAttributeAt(i), &b);
    if (a.GetBytes() != b.GetBytes()) return kFalse;
  }
  return kTrue;
}

void AttributeBossList::ReadWrite(INxStream* stream) {
  if (!stream) return;
  if (stream->IsWriting()) {
    uint32 count = static_cast<uint32>(fAttributes.size());
    stream->XferUInt32(count);
    for (INxUnknown* attribute : fAttributes) WriteAttribute(attribute, stream);
    return;
  }
  Clear();
  uint32 count = 0;
  stream->XferUInt32(count);
  if (count > kMaxStreamedAttributes) {
    stream->SetBadData();
    return;
  }
  AttributeBossList read;
  for (uint32 i = 0; i < count && stream->IsGood(); ++i) {
    ClassID cls;
    stream->XferID(cls);
    INxUnknown* attribute = stream->IsGood() ? ReadAttribute(cls, stream) : nullptr;
    if (!attribute) break;
    read.fAttributes.push_back(attribute);
  }
  // Kept only when the whole list was read.
  if (stream->IsGood()) std::swap(fAttributes, read.fAttributes);
}

ObjAttributeBossList::ObjAttributeBossList(int32 capacity, bool16 flag, IDataBase* db)
    : fDataBase(db), fFlag(flag) {
  if (capacity > 0) fAttributes.reserve(static_cast<std::size_t>(capacity));
}
