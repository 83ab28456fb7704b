// CAttributeBossList: an ordered list of attribute objects (each an
// INxUnknown of an attribute boss). The list holds one reference to each.
// IGraphicStyleAttributeBossList is the list of graphic attributes a
// graphic-state command applies.
#pragma once

#include <utility>

#include "host/sdk/INxUnknown.h"
#include "host/sdk/TqVector.h"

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

 private:
  TqVector<INxUnknown*> fAttributes;
};

class IGraphicStyleAttributeBossList : public CAttributeBossList {};
