// GenericAttributes: IGenericAttributes on the eyedropper tool's boss. Keys
// and entries live in two parallel vectors of equal count; lookups scan the
// keys from the first. Emptied with the boss; never streamed.
#pragma once

#include <utility>

#include "eyedropper/GenericTag.h"
#include "eyedropper/IGenericAttributes.h"
#include "host/sdk/CNxUnknown.h"
#include "host/sdk/TqVector.h"

class GenericAttributes : public CNxUnknown<IGenericAttributes> {
 public:
  explicit GenericAttributes(INxUnknown* boss);
  ~GenericAttributes() override;

  bool16 SetData(const void* data, uint32 tag, uint32 length, uint32 type, uint32 kind) override;
  bool16 SetReal(const NxReal* real, uint32 tag, uint32 kind) override;
  bool16 SetInterface(INxUnknown* ref, uint32 tag, uint32 kind) override;

  uint32 GetLength(uint32 tag, uint32 kind) const override;
  const void* GetData(uint32 tag, void* buffer, uint32 kind) const override;
  bool16 GetReal(uint32 tag, NxReal* out, uint32 kind) const override;
  bool16 GetInterface(uint32 tag, INxUnknown** out, uint32 kind) const override;
  uint32 GetType(uint32 tag, uint32 kind) const override;

  void Clear() override;
  bool16 Remove(uint32 tag, uint32 kind) override;
  bool16 Has(uint32 tag, uint32 kind) const override;
  bool16 CopyFrom(IGenericAttributes* source) override;

  uint32 GetCount() const override { return static_cast<uint32>(fKeys.size()); }
  uint32 GetLengthAt(uint32 index) const override;
  uint32 GetTagAt(uint32 index) const override;
  uint32 GetKindAt(uint32 index) const override;
  uint32 GetTypeAt(uint32 index) const override;
  const void* GetDataAt(uint32 index) const override;

  bool16 Set(uint32 tag, uint32 kind, uint32 length, const void* data, const NxReal* real, INxUnknown* ref,
             uint8 type) override;

  NxReal GetRealAt(uint32 index) const override;
  INxUnknown* GetInterfaceAt(uint32 index) const override;

 private:
  // The first matching entry, or nil.
  const GenericTag* Find(uint32 tag, uint32 kind) const;
  // Index of the first matching entry, or GetCount().
  uint32 IndexOf(uint32 tag, uint32 kind) const;
  // Entry index, or nil past the count.
  const GenericTag* At(uint32 index) const;

  TqVector<std::pair<uint32, uint32>, 4> fKeys;
  TqVector<GenericTag> fEntries;
};
