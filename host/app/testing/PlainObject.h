// PlainObject<I>: an implementation of I that is no boss, for tests that hand
// the host an object of their own (a watcher, an observer). It answers 306
// and the interface ids it is made with by itself; counting does nothing, so
// it lives as long as the test keeps it (it must outlive its registrations).
#pragma once

#include <initializer_list>
#include <vector>

#include "host/sdk/HostInterfaceIDs.h"
#include "host/sdk/INxUnknown.h"

template <class I>
class PlainObject : public I {
 public:
  explicit PlainObject(std::initializer_list<NxIID> iids) : fIIDs(iids) {}
  virtual ~PlainObject() = default;

  INxUnknown* QueryInterface(const NxIID& iid) override {
    if (iid == kNxUnknownInterfaceID) return this;
    for (const NxIID& mine : fIIDs)
      if (mine == iid) return this;
    return nullptr;
  }
  void AddRef() override {}
  void Release() override {}

 private:
  std::vector<NxIID> fIIDs;
};
