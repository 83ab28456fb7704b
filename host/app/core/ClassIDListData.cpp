/*
 * Edits and searches the list by position, checking bounds before each access.
 */
#include "host/app/core/ClassIDListData.h"

// Only two positions work: -2 appends and 0 inserts at the front; other values leave the list
// unchanged.
void ClassIDListData::InsertClass(const ClassID& id, int32 at) {
  if (at == -2) fClasses.push_back(id);
  else if (at == 0) fClasses.insert(fClasses.begin(), id);
}

void ClassIDListData::RemoveClassAt(int32 index) {
  if (index >= 0 && index < GetCount()) fClasses.erase(fClasses.begin() + index);
}

void ClassIDListData::Clear() { fClasses.clear(); }

ClassID ClassIDListData::GetClassAt(int32 index) const {
  return index >= 0 && index < GetCount() ? fClasses[static_cast<std::size_t>(index)] : kInvalidClass;
}

// The index is unsigned, so a negative argument becomes a huge one and is ignored.
void ClassIDListData::ReplaceClassAt(uint32 index, const ClassID& id) {
  if (index < fClasses.size()) fClasses[index] = id;
}

// Returns the first match among duplicates, or -1.
int32 ClassIDListData::FindClass(const ClassID& id) const {
  for (std::size_t i = 0; i < fClasses.size(); ++i)
    if (fClasses[i] == id) return static_cast<int32>(i);
  return -1;
}

int32 ClassIDListData::GetCount() const { return static_cast<int32>(fClasses.size()); }
