/*
 * Keeps an ordered list of class IDs, duplicates allowed, together with two flags, and streams all
 * three. The editing methods share one order: refuse what cannot apply, announce the change, then
 * touch the members, so the notice goes out while the old state is still in place. Reading from a
 * stream announces nothing. The stored form is the enabled flag, the style flag, the count and
 * then the IDs, and Write and Read must keep to the same sequence.
 */
#include "eyedropper/EyeAttrFilter.h"

#include "host/sdk/PersistUtils.h"

EyeAttrFilter::EyeAttrFilter(INxUnknown* boss) : CPersistDontSnapshotInterface<IEyeAttrFilter>(boss) {}

void EyeAttrFilter::AnnounceChange() { PreDirtyWithMonitorDisabled(fBoss, this); }

void EyeAttrFilter::InsertClass(const ClassID& id, int32 at) {
  AnnounceChange();
  // -2 appends and 0 prepends; other positions insert nothing, although the notice has gone out by
  // then.
  if (at == -2) {
    fClasses.push_back(id);
  } else if (at == 0) {
    fClasses.insert(fClasses.begin(), id);
  }
}

void EyeAttrFilter::RemoveClassAt(int32 index) {
  if (index < 0 || index >= GetCount()) return;
  AnnounceChange();
  fClasses.erase(fClasses.begin() + index);
}

void EyeAttrFilter::Clear() {
  AnnounceChange();
  fClasses.clear();
}

ClassID EyeAttrFilter::GetClassAt(int32 index) const {
  if (index < 0 || index >= GetCount()) return kInvalidClass;
  return fClasses[static_cast<std::size_t>(index)];
}

void EyeAttrFilter::ReplaceClassAt(uint32 index, const ClassID& id) {
  // The index is unsigned, so a -1 from a caller arrives as 4294967295 and this one comparison
  // turns it away.
  if (index >= fClasses.size()) return;
  AnnounceChange();
  fClasses[index] = id;
}

int32 EyeAttrFilter::FindClass(const ClassID& id) const {
  for (std::size_t i = 0; i < fClasses.size(); ++i) {
    if (fClasses[i] == id) return static_cast<int32>(i);
  }
  return -1;
}

int32 EyeAttrFilter::GetCount() const { return static_cast<int32>(fClasses.size()); }

void EyeAttrFilter::CopyFrom(IEyeAttrFilter* other) {
  if (other == nullptr) return;
  AnnounceChange();
  // Gathered apart first: other may be this filter.
  TqVector<ClassID> copy;
  const int32 count = other->GetCount();
  // A negative count would become a huge size in the cast, so only a positive one reserves.
  if (count > 0) copy.reserve(static_cast<std::size_t>(count));
  for (int32 i = 0; i < count; ++i) copy.push_back(other->GetClassAt(i));
  fClasses = std::move(copy);
  fStyleIncluded = other->IsStyleIncluded();
  fEnabled = other->IsEnabled();
}

void EyeAttrFilter::AppendClasses(IClassIDListData* other) {
  if (other == nullptr) return;
  AnnounceChange();
  // The count is taken once, so appending the filter to itself ends.
  const int32 count = other->GetCount();
  for (int32 i = 0; i < count; ++i) {
    const ClassID id = other->GetClassAt(i);
    fClasses.push_back(id);
  }
}

void EyeAttrFilter::SetEnabled(bool enabled) {
  if (enabled == fEnabled) return;
  AnnounceChange();
  fEnabled = enabled;
}

// A disabled filter answers false for every class but keeps its list, so enabling it brings the
// same classes back.
bool EyeAttrFilter::IsClassActive(const ClassID& id) const { return IsEnabled() && FindClass(id) >= 0; }

void EyeAttrFilter::SetStyleIncluded(bool included) {
  if (included == fStyleIncluded) return;
  AnnounceChange();
  fStyleIncluded = included;
}

void EyeAttrFilter::ReadWrite(INxStream* stream, const ImplementationID&) {
  if (stream == nullptr) return;
  if (stream->IsReading()) {
    Read(stream);
  } else {
    Write(stream);
  }
}

void EyeAttrFilter::Write(INxStream* stream) const {
  // The Xfer calls take references because they serve both directions, so a const method has to
  // pass locals.
  bool enabled = fEnabled;
  bool styleIncluded = fStyleIncluded;
  stream->XferBool(enabled);
  stream->XferBool(styleIncluded);
  int32 count = GetCount();
  stream->XferInt32(count);
  for (int32 i = 0; i < count; ++i) {
    ClassID id = GetClassAt(i);
    stream->XferID(id);
  }
}

void EyeAttrFilter::Read(INxStream* stream) {
  // Everything is read aside and taken only when the whole filter was read:
  // stored data is never trusted with a half-read list. The claimed count
  // reserves nothing; the list grows only as ids really arrive.
  bool enabled = false;
  bool styleIncluded = false;
  int32 count = 0;
  stream->XferBool(enabled);
  stream->XferBool(styleIncluded);
  stream->XferInt32(count);
  // Without this a negative count would skip the loop and pass for an empty list.
  if (stream->IsGood() && count < 0) stream->SetBadData();
  TqVector<ClassID> classes;
  // The stream is checked before each ID, so a count of INT32_MAX with one ID behind it stops
  // after the first failed read.
  for (int32 i = 0; i < count && stream->IsGood(); ++i) {
    ClassID id;
    stream->XferID(id);
    classes.push_back(id);
  }
  if (!stream->IsGood()) return;
  fEnabled = enabled;
  fStyleIncluded = styleIncluded;
  fClasses = std::move(classes);
}

// The casts here and below are unchecked: register these functions only for classes derived from
// EyeAttrFilter.
void DestroyEyeAttrFilter(INxUnknown* object) { static_cast<EyeAttrFilter*>(object)->~EyeAttrFilter(); }

void ReadWriteEyeAttrFilter(INxUnknown* object, INxStream* stream, const ImplementationID& implID) {
  static_cast<EyeAttrFilter*>(object)->ReadWrite(stream, implID);
}
