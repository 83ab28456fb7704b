/*
 * Flattens class lists and filters into plain values that tests can compare directly, keeping list
 * order and duplicates.
 */
#include "eyedropper/EyeDropperTesting.h"

std::vector<uint32> ClassesOf(const IClassIDListData* list) {
  std::vector<uint32> ids;
  for (int32 i = 0; i < list->GetCount(); ++i) ids.push_back(list->GetClassAt(i).Get());
  return ids;
}

std::vector<uint32> Raw(const ClassIDList& ids) {
  std::vector<uint32> raw;
  for (ClassID id : ids) raw.push_back(id.Get());
  return raw;
}

// Compares addresses alone, so impl must be the very pointer the host recorded for the
// implementation.
std::size_t NoticesFor(const void* impl) {
  std::size_t count = 0;
  for (const PreDirtyRecord& r : HostRecords::PreDirties()) {
    if (r.impl == impl) ++count;
  }
  return count;
}

FilterState StateOf(const IEyeAttrFilter* filter) {
  return {ClassesOf(filter), filter->IsEnabled(), filter->IsStyleIncluded()};
}
