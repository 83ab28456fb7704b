/*
 * Keeps attribute entries in two parallel vectors, where the key at an index belongs to the value
 * at the same index. Keyed calls find that index with IndexOf, which scans from the front and
 * stops at the first match, while by-index calls only check it against GetCount. The setters all
 * end in Set, which drops the first matching entry and appends the new one, so the order is that
 * of the latest writes. Any code that adds or removes entries must touch both vectors, because
 * GetCount looks at the keys alone.
 */
#include "eyedropper/GenericAttributes.h"

#include "eyedropper/EyeDropperIDs.h"
#include "plugin/ImplementationRegistration.h"

GenericAttributes::GenericAttributes(INxUnknown* boss) : CNxUnknown<IGenericAttributes>(boss) {}

GenericAttributes::~GenericAttributes() { Clear(); }

uint32 GenericAttributes::IndexOf(uint32 tag, uint32 kind) const {
  const uint32 count = GetCount();
  for (uint32 i = 0; i < count; ++i) {
    const auto& key = fKeys[i];
    // Kind 0 matches from either side. With keys (10, 3) and (10, 4), asking for (10, 0) gives
    // index 0, and asking for (10, 5) falls through to the count, 2.
    if (key.first == tag && (key.second == kind || key.second == 0 || kind == 0)) return i;
  }
  return count;
}

const GenericTag* GenericAttributes::At(uint32 index) const {
  return index < GetCount() ? &fEntries[index] : nullptr;
}

const GenericTag* GenericAttributes::Find(uint32 tag, uint32 kind) const { return At(IndexOf(tag, kind)); }

bool16 GenericAttributes::Set(uint32 tag, uint32 kind, uint32 length, const void* data, const NxReal* real,
                              INxUnknown* ref, uint8 type) {
  // Built before the old entry goes: data and ref may be that entry's own.
  GenericTag entry(tag, kind, length, data, real != nullptr ? *real : 0.0, ref, type);
  // The entry dropped can have another kind than the new one. Storing (4, 0) over (4, 1) and (4,
  // 2) removes (4, 1) and leaves (4, 2) followed by (4, 0).
  Remove(tag, kind);
  fKeys.push_back({tag, kind});
  fEntries.push_back(std::move(entry));
  return kTrue;
}

bool16 GenericAttributes::SetData(const void* data, uint32 tag, uint32 length, uint32 type, uint32 kind) {
  const NxReal zero = 0.0;
  return Set(tag, kind, length, data, &zero, nullptr, static_cast<uint8>(type));
}

bool16 GenericAttributes::SetReal(const NxReal* real, uint32 tag, uint32 kind) {
  return Set(tag, kind, 0, nullptr, real, nullptr, kGenericTagTypeReal);
}

bool16 GenericAttributes::SetInterface(INxUnknown* ref, uint32 tag, uint32 kind) {
  const NxReal zero = 0.0;
  return Set(tag, kind, 0, nullptr, &zero, ref, kGenericTagTypeInterface);
}

uint32 GenericAttributes::GetLength(uint32 tag, uint32 kind) const {
  const GenericTag* entry = Find(tag, kind);
  return entry ? entry->GetLength() : 0;
}

const void* GenericAttributes::GetData(uint32 tag, void* buffer, uint32 kind) const {
  const GenericTag* entry = Find(tag, kind);
  if (entry == nullptr) return nullptr;
  // The buffer must have room for the entry's full length, since no size is passed in. Callers can
  // ask GetLength first or pass nil to get only the pointer.
  if (buffer != nullptr) entry->CopyData(buffer);
  return entry->GetData();
}

bool16 GenericAttributes::GetReal(uint32 tag, NxReal* out, uint32 kind) const {
  const GenericTag* entry = Find(tag, kind);
  if (entry == nullptr) return kFalse;
  if (out != nullptr) *out = entry->GetReal();
  return kTrue;
}

bool16 GenericAttributes::GetInterface(uint32 tag, INxUnknown** out, uint32 kind) const {
  if (out == nullptr) return kFalse;
  const GenericTag* entry = Find(tag, kind);
  // On a miss *out keeps the caller's value, so the result must be checked before it is used.
  if (entry == nullptr) return kFalse;
  *out = entry->GetInterface();
  return kTrue;
}

uint32 GenericAttributes::GetType(uint32 tag, uint32 kind) const {
  const GenericTag* entry = Find(tag, kind);
  return entry ? entry->GetType() : kGenericTagTypeAbsent;
}

void GenericAttributes::Clear() {
  while (!fEntries.empty()) {
    // Dropping the value runs its destructor, which releases the reference it holds.
    fEntries.pop_back();
    fKeys.pop_back();
  }
}

bool16 GenericAttributes::Remove(uint32 tag, uint32 kind) {
  const uint32 index = IndexOf(tag, kind);
  if (index < GetCount()) {
    fKeys.erase(fKeys.begin() + index);
    fEntries.erase(fEntries.begin() + index);
  }
  return kTrue;
}

bool16 GenericAttributes::Has(uint32 tag, uint32 kind) const { return Find(tag, kind) ? kTrue : kFalse; }

bool16 GenericAttributes::CopyFrom(IGenericAttributes* source) {
  // Copying from itself would make Set move entries to the end while the loop index advances over
  // them, so that case stops here.
  if (source == nullptr || source == this) return kTrue;
  const uint32 count = source->GetCount();
  for (uint32 i = 0; i < count; ++i) {
    // Values are read by index because a keyed read could stop at an earlier entry that matches
    // through kind 0.
    const uint32 tag = source->GetTagAt(i);
    const uint32 kind = source->GetKindAt(i);
    const uint32 type = source->GetTypeAt(i);
    if (type == kGenericTagTypeReal) {
      const NxReal real = source->GetRealAt(i);
      SetReal(&real, tag, kind);
    } else if (type == kGenericTagTypeInterface) {
      SetInterface(source->GetInterfaceAt(i), tag, kind);
    } else {
      SetData(source->GetDataAt(i), tag, source->GetLengthAt(i), type, kind);
    }
  }
  // The count can grow by less than the source's. Copying (4, 2) and then (4, 0) leaves one entry,
  // as the second write matches and replaces the first.
  return kTrue;
}

uint32 GenericAttributes::GetLengthAt(uint32 index) const {
  const GenericTag* entry = At(index);
  return entry ? entry->GetLength() : 0;
}

uint32 GenericAttributes::GetTagAt(uint32 index) const { return index < GetCount() ? fKeys[index].first : 0; }

uint32 GenericAttributes::GetKindAt(uint32 index) const { return index < GetCount() ? fKeys[index].second : 0; }

uint32 GenericAttributes::GetTypeAt(uint32 index) const {
  const GenericTag* entry = At(index);
  return entry ? entry->GetType() : kGenericTagTypeAbsent;
}

const void* GenericAttributes::GetDataAt(uint32 index) const {
  const GenericTag* entry = At(index);
  return entry ? entry->GetData() : nullptr;
}

NxReal GenericAttributes::GetRealAt(uint32 index) const {
  const GenericTag* entry = At(index);
  return entry ? entry->GetReal() : 0.0;
}

INxUnknown* GenericAttributes::GetInterfaceAt(uint32 index) const {
  const GenericTag* entry = At(index);
  return entry ? entry->GetInterface() : nullptr;
}

DEFINE_IMPLEMENTATION(GenericAttributes, kGenericAttributesImpl)
