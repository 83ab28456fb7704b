// CAttributeBossList: an ordered list of attribute objects (each an
// INxUnknown of an attribute boss, host/sdk/attr/IAttributeValue.h). The
// list holds one reference to each; copying a list shares its attributes.
// AttributeBossList keeps at most one attribute per class (applying one
// replaces the attribute of its class) and streams itself: written, each
// attribute goes as its class and its value, and read, each is made anew, so
// a list read from a copy stream lives in the stream's target database.
// ObjAttributeBossList is the list of a page item's graphic attributes;
// IGraphicStyleAttributeBossList the list a graphic-state command applies.
// Main thread only.
#pragma once

#include <utility>

#include "host/sdk/HostSdkApi.h"
#include "host/sdk/IDType.h"
#include "host/sdk/INxUnknown.h"
#include "host/sdk/TqVector.h"

class IDataBase;
class INxStream;

class CAttributeBossList {
 public:
  CAttributeBossList() = default;
  CAttributeBossList(const CAttributeBossList& other) : fAttributes(other.fAttributes) {
    for (INxUnknown* a : fAttributes) a->AddRef();
  }
  CAttributeBossList& operator=(const CAttributeBossList& other) {
    CAttributeBossList copy(other);
    std::swap(fAttributes, copy.fAttributes);
    return *this;
  }
  virtual ~CAttributeBossList() { Clear(); }

  // Takes a reference of its own; nil is ignored.
  void AddAttribute(INxUnknown* attribute) {
    if (!attribute) return;
    attribute->AddRef();
    fAttributes.push_back(attribute);
  }
  int32 GetAttributeCount() const { return static_cast<int32>(fAttributes.size()); }
  // Not AddRef'd; nil outside 0 .. count - 1.
  INxUnknown* GetAttributeAt(int32 index) const {
    return index >= 0 && index < GetAttributeCount() ? fAttributes[static_cast<std::size_t>(index)] : nullptr;
  }
  void Clear() {
    for (INxUnknown* a : fAttributes) a->Release();
    fAttributes.clear();
  }

 protected:
  TqVector<INxUnknown*> fAttributes;
};

class HOST_SDK_API AttributeBossList : public CAttributeBossList {
 public:
  AttributeBossList() = default;

  // A new list (the caller deletes it) holding copies of these attributes,
  // so that changing one changes nothing here.
  AttributeBossList* Duplicate() const;
  int32 CountBosses() const { return GetAttributeCount(); }
  // The class of the attribute at index; kInvalidClass outside the list.
  ClassID GetClassAt(int32 index) const;
  // The attribute of the class as iid, AddRef'd; nil when the list has none
  // or it lacks iid.
  INxUnknown* QueryByClassID(const ClassID& cls, const NxIID& iid) const;
  // Takes attribute in place of the one of its class, or at the end. With
  // replaces other than kInvalidClass the attribute of that class goes too.
  void ApplyAttribute(INxUnknown* attribute, const ClassID& replaces = kInvalidClass);
  // ApplyAttribute for each attribute of other, in its order.
  void ApplyAttributes(const AttributeBossList* other);
  // Removes the attribute of the class; whether there was one.
  bool16 ClearOverride(const ClassID& cls);
  // Removes the attributes of every class other holds.
  void ClearOverrides(const AttributeBossList* other);
  void ClearAllOverrides() { Clear(); }
  // Same classes in the same order with equal values.
  bool16 IsEqual(const AttributeBossList& other) const;

  // Writes the list, or reads it in place of this one. A read that fails
  // (truncated, an unknown class, more attributes than the data can hold)
  // leaves the list empty and marks the stream.
  void ReadWrite(INxStream* stream);
};

class HOST_SDK_API ObjAttributeBossList : public AttributeBossList {
 public:
  // capacity: attributes expected (a hint); the flag and the database are the
  // host's own and kept for the list's owner.
  ObjAttributeBossList(int32 capacity, bool16 flag, IDataBase* db);
  IDataBase* GetDataBase() const { return fDataBase; }
  bool16 GetFlag() const { return fFlag; }

 private:
  IDataBase* fDataBase;
  bool16 fFlag;
};

class IGraphicStyleAttributeBossList : public AttributeBossList {};
