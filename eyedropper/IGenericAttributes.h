// IGenericAttributes: the eyedropper's store of picked-up attributes, on the
// eyedropper tool's boss. Each entry is keyed by a tag and a kind and holds a
// block of bytes, a real number or a counted interface reference (AddRef'd
// while stored). Kind 0 is a wildcard on either side of a lookup: the earliest
// entry with the tag matches. Not persistent; main thread only.
//
// Missing entries read as length 0, nil data, false and type 1; by-index reads
// past GetCount() read the same, with tag and kind 0.
#pragma once

#include "host/sdk/INxUnknown.h"

// Entry types the store knows; every other type is a byte block whose meaning
// belongs to its writer.
enum GenericTagType : uint8 {
  kGenericTagTypeReal = 5,
  kGenericTagTypeInterface = 6,
};

// The type answered for a missing entry.
constexpr uint32 kGenericTagTypeAbsent = 1;

class IGenericAttributes : public INxUnknown {
 public:
  // Each setter replaces the first matching entry (which then moves to the
  // end) or adds one. Only the low byte of type is kept.
  virtual bool16 SetData(const void* data, uint32 tag, uint32 length, uint32 type, uint32 kind) = 0;
  // A nil real is stored as 0.
  virtual bool16 SetReal(const NxReal* real, uint32 tag, uint32 kind) = 0;
  virtual bool16 SetInterface(INxUnknown* ref, uint32 tag, uint32 kind) = 0;

  virtual uint32 GetLength(uint32 tag, uint32 kind) const = 0;
  // Copies the entry's bytes into buffer when one is given; returns the
  // entry's own bytes, valid until the entry changes.
  virtual const void* GetData(uint32 tag, void* buffer, uint32 kind) const = 0;
  virtual bool16 GetReal(uint32 tag, NxReal* out, uint32 kind) const = 0;
  // The stored reference, not AddRef'd; false without an out.
  virtual bool16 GetInterface(uint32 tag, INxUnknown** out, uint32 kind) const = 0;
  virtual uint32 GetType(uint32 tag, uint32 kind) const = 0;

  // Removes every entry, releasing their references.
  virtual void Clear() = 0;
  // Removes the first matching entry, if any; always kTrue.
  virtual bool16 Remove(uint32 tag, uint32 kind) = 0;
  virtual bool16 Has(uint32 tag, uint32 kind) const = 0;
  // Adds (or replaces) every entry of source, in source order, each with its
  // own values; source itself or nil changes nothing. Always kTrue.
  virtual bool16 CopyFrom(IGenericAttributes* source) = 0;

  virtual uint32 GetCount() const = 0;
  virtual uint32 GetLengthAt(uint32 index) const = 0;
  virtual uint32 GetTagAt(uint32 index) const = 0;
  virtual uint32 GetKindAt(uint32 index) const = 0;
  virtual uint32 GetTypeAt(uint32 index) const = 0;
  virtual const void* GetDataAt(uint32 index) const = 0;

  // Replaces or adds one entry from the arguments, which may be the store's
  // own bytes or reference. Always kTrue.
  virtual bool16 Set(uint32 tag, uint32 kind, uint32 length, const void* data, const NxReal* real,
                     INxUnknown* ref, uint8 type) = 0;

  // The real and the reference (not AddRef'd) of entry index: 0 and nil past GetCount().
  virtual NxReal GetRealAt(uint32 index) const = 0;
  virtual INxUnknown* GetInterfaceAt(uint32 index) const = 0;
};
