// CNxUnknown<I>: base of an implementation of interface I. The implementation
// belongs to a boss: QueryInterface, AddRef and Release go to that boss, and
// asking for kNxUnknownInterfaceID (306) gives the boss itself. The host
// constructs the implementation in memory it owns and destroys it in place,
// through the functions the implementation registered.
#pragma once

#include "host/sdk/INxUnknown.h"

template <class I>
class CNxUnknown : public I {
 public:
  explicit CNxUnknown(INxUnknown* boss) noexcept : fBoss(boss) {}
  virtual ~CNxUnknown() = default;

  CNxUnknown(const CNxUnknown&) = delete;
  CNxUnknown& operator=(const CNxUnknown&) = delete;

  INxUnknown* QueryInterface(const NxIID& iid) override { return fBoss->QueryInterface(iid); }
  void AddRef() override { fBoss->AddRef(); }
  void Release() override { fBoss->Release(); }

 protected:
  // The owning boss; not counted (the boss owns this implementation).
  INxUnknown* fBoss;
};
