// Base of a persistent implementation that the host leaves out of its undo
// snapshots (preferences, caches).
#pragma once

#include "host/sdk/CPersistInterface.h"

template <class I>
class CPersistDontSnapshotInterface : public CPersistInterface<I> {
 public:
  using CPersistInterface<I>::CPersistInterface;
};
