// Base of an implementation holding view state: persistent with its boss but
// not a document change of its own.
#pragma once

#include "host/sdk/CPersistInterface.h"

template <class I>
class CViewInterface : public CPersistInterface<I> {
 public:
  using CPersistInterface<I>::CPersistInterface;
};
