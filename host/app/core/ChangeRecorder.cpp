/*
 * Counts recorded changes by protocol alone, whatever their change class.
 */
#include "host/app/core/ChangeRecorder.h"

std::size_t ChangeRecorder::Count(const NxIID& protocol) const {
  std::size_t n = 0;
  for (const ChangeRecord& r : fRecords)
    if (r.protocol == protocol) ++n;
  return n;
}
