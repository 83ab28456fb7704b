/*
 * Manages what one entry owns: its bytes, inline or on the heap, and one counted reference. The
 * main constructor acquires both and the destructor gives them up; copying goes through that
 * constructor, while moving and assigning only swap members.
 */
#include "eyedropper/GenericTag.h"

#include <cstring>
#include <utility>

GenericTag::GenericTag(uint32 tag, uint32 kind, uint32 length, const void* data, NxReal real, INxUnknown* ref,
                       uint8 type)
    : fTag(tag), fKind(kind), fLength(data != nullptr ? length : 0), fReal(real), fRef(ref), fType(type) {
  if (fLength > kInlineBytes) {
    fHeap = new unsigned char[fLength];
    fCapacity = fLength;
  }
  if (fLength > 0) std::memcpy(fLength <= kInlineBytes ? fInline : fHeap, data, fLength);
  if (fRef) fRef->AddRef();
}

GenericTag::GenericTag(const GenericTag& other)
    : GenericTag(other.fTag, other.fKind, other.fLength, other.GetData(), other.fReal, other.fRef, other.fType) {}

GenericTag::GenericTag(GenericTag&& other) noexcept
    : fTag(0), fKind(0), fLength(0), fReal(0.0), fRef(nullptr), fType(0) {
  // The source is left with the empty state set above, so its destructor has nothing to free or
  // release.
  Swap(other);
}

GenericTag& GenericTag::operator=(GenericTag other) noexcept {
  // The parameter is already a separate object, so the old contents leave with it when it is
  // destroyed, and self-assignment works too.
  Swap(other);
  return *this;
}

GenericTag::~GenericTag() {
  delete[] fHeap;
  if (fRef) fRef->Release();
}

void GenericTag::CopyData(void* buffer) const {
  if (fLength > 0) std::memcpy(buffer, GetData(), fLength);
}

void GenericTag::Swap(GenericTag& other) noexcept {
  std::swap(fTag, other.fTag);
  std::swap(fKind, other.fKind);
  std::swap(fLength, other.fLength);
  std::swap(fCapacity, other.fCapacity);
  std::swap(fHeap, other.fHeap);
  // Inline bytes live inside the object, so they must be exchanged themselves; swapping fHeap does
  // not carry them.
  std::swap(fInline, other.fInline);
  std::swap(fReal, other.fReal);
  std::swap(fRef, other.fRef);
  std::swap(fType, other.fType);
}
