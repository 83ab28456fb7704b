// GenericTag: one entry of the attribute store. Holds its bytes inline when
// there are 4 or fewer, else in a heap buffer of exactly that length, and one
// AddRef'd reference (or nil). Copies duplicate the bytes and AddRef again.
#pragma once

#include <cstddef>

#include "host/sdk/INxUnknown.h"

class GenericTag {
 public:
  static constexpr uint32 kInlineBytes = 4;

  GenericTag(uint32 tag, uint32 kind, uint32 length, const void* data, NxReal real, INxUnknown* ref, uint8 type);
  GenericTag(const GenericTag& other);
  GenericTag(GenericTag&& other) noexcept;
  GenericTag& operator=(GenericTag other) noexcept;
  ~GenericTag();

  uint32 GetTag() const noexcept { return fTag; }
  uint32 GetKind() const noexcept { return fKind; }
  uint32 GetLength() const noexcept { return fLength; }
  uint32 GetCapacity() const noexcept { return fCapacity; }
  const void* GetData() const noexcept { return fLength <= kInlineBytes ? fInline : fHeap; }
  uint8 GetType() const noexcept { return fType; }
  NxReal GetReal() const noexcept { return fReal; }
  // Not AddRef'd.
  INxUnknown* GetInterface() const noexcept { return fRef; }
  // Copies length bytes into buffer.
  void CopyData(void* buffer) const;

 private:
  void Swap(GenericTag& other) noexcept;

  uint32 fTag;
  uint32 fKind;
  uint32 fLength;
  uint32 fCapacity = 0;
  unsigned char* fHeap = nullptr;
  unsigned char fInline[kInlineBytes] = {};
  NxReal fReal;
  INxUnknown* fRef;
  uint8 fType;
};
