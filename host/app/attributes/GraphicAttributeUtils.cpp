/*
 * Makes attribute objects with their value already set, and adds a whole set of transparency
 * attributes to a list. Creation goes through one template, which makes the object, checks the
 * kind of its value and then lets a lambda store it. The members of GraphicAttributeUtils and the
 * transparency code both build on that path, so a class of the wrong kind gives nullptr in either.
 */
#include "host/app/attributes/GraphicAttributeUtils.h"

#include "host/sdk/InterfacePtr.h"
#include "host/sdk/ObjectModel.h"
#include "host/sdk/attr/AttributeIDs.h"
#include "host/sdk/attr/IAttributeUID.h"
#include "host/sdk/attr/IAttributeValue.h"

namespace {

// A new attribute of cls whose kind is kind, set by set(value interface); nil otherwise.
template <class Set>
INxUnknown* NewAttribute(const ClassID& cls, IAttributeValue::Kind kind, Set set) {
  InterfacePtr<IAttributeValue> value(static_cast<IAttributeValue*>(CreateObject(cls, kAttributeValueInterfaceID)));
  // Checked before set runs, so a real number, for instance, is not written into an attribute that
  // holds an integer. The object just made is released on return.
  if (!value || value->GetKind() != kind) return nullptr;
  set(value.get());
  // This query adds the reference that the caller receives; the one held by value is dropped on
  // return.
  return value->QueryInterface(kNxUnknownInterfaceID);
}

}  // namespace

INxUnknown* NewIntAttribute(const ClassID& cls, int32 value, int32 position) {
  return NewAttribute(cls, IAttributeValue::kInt, [&](IAttributeValue* a) {
    a->SetInt(value);
    a->SetPosition(position);
  });
}

INxUnknown* NewRealAttribute(const ClassID& cls, NxReal value, int32 position) {
  return NewAttribute(cls, IAttributeValue::kReal, [&](IAttributeValue* a) {
    a->SetReal(value);
    a->SetPosition(position);
  });
}

// Takes the UID before the class, the reverse of CreateClassUID, which swaps them when it calls
// this. No position is set for this kind.
INxUnknown* NewUIDAttribute(const ClassID& cls, UID value, const ClassID& classValue) {
  return NewAttribute(cls, IAttributeValue::kUID, [&](IAttributeValue* a) {
    a->SetClassValue(classValue);
    InterfacePtr<IAttributeUID> uid(a, kAttributeUIDInterfaceID);
    uid->SetUIDValue(value);
  });
}

INxUnknown* GraphicAttributeUtils::CreateInt(const ClassID& cls, int32 value, int32 position) const {
  return NewIntAttribute(cls, value, position);
}

INxUnknown* GraphicAttributeUtils::CreateReal(const ClassID& cls, NxReal value, int32 position) const {
  return NewRealAttribute(cls, value, position);
}

INxUnknown* GraphicAttributeUtils::CreateClass(const ClassID& cls, const ClassID& value, int32 position) const {
  return NewAttribute(cls, IAttributeValue::kClass, [&](IAttributeValue* a) {
    a->SetClassValue(value);
    a->SetPosition(position);
  });
}

INxUnknown* GraphicAttributeUtils::CreateClassUID(const ClassID& cls, const ClassID& value, UID uid) const {
  return NewUIDAttribute(cls, uid, value);
}

// Returns how many attributes were added: 19 when all could be made, 0 for a null list.
int32 TransparencyUtils::AddTransparencyAttributes(CAttributeBossList* list, const TransparencyValues& v) const {
  if (!list) return 0;
  const TqVector<INxUnknown*> attributes{
      NewIntAttribute(ClassID(67606), v.blendMode),       NewRealAttribute(ClassID(67607), v.opacity),
      NewIntAttribute(ClassID(67608), v.knockoutGroup),   NewIntAttribute(ClassID(67609), v.isolateBlending),
      NewIntAttribute(ClassID(67610), v.shadowMode),      NewIntAttribute(ClassID(67611), v.shadowBlendMode),
      NewRealAttribute(ClassID(67612), v.shadowOpacity),  NewRealAttribute(ClassID(67614), v.shadowXOffset),
      NewRealAttribute(ClassID(67615), v.shadowYOffset),  NewRealAttribute(ClassID(67616), v.shadowRadius),
      NewUIDAttribute(ClassID(67617), v.shadowColor, ClassID(static_cast<uint32>(v.shadowColorSpace))),
      NewRealAttribute(ClassID(67618), v.shadowSpread),   NewRealAttribute(ClassID(67619), v.shadowNoise),
      NewIntAttribute(ClassID(67620), v.featherMode),     NewRealAttribute(ClassID(67621), v.featherWidth),
      NewRealAttribute(ClassID(67658), v.featherChoke),   NewRealAttribute(ClassID(67659), v.featherNoise),
      NewIntAttribute(ClassID(67639), v.featherCorners),  NewRealAttribute(ClassID(67728), v.featherAngle)};
  int32 added = 0;
  for (INxUnknown* attribute : attributes) {
    // An attribute that could not be made is skipped and not counted, so a result below 19 shows
    // that some are missing.
    if (!attribute) continue;
    list->AddAttribute(attribute);
    // Gives up the reference from creation; from here on the attribute lives by the list's own
    // reference.
    attribute->Release();
    ++added;
  }
  return added;
}
