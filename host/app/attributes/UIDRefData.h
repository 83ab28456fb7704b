// IUIDRefData (kUIDRefDataImpl, under 51714 or 7972): one UIDRef.
// Main thread only.
#pragma once

#include "host/sdk/CNxUnknown.h"
#include "host/sdk/attr/IUIDRefData.h"

class UIDRefData final : public CNxUnknown<IUIDRefData> {
 public:
  explicit UIDRefData(INxUnknown* boss) : CNxUnknown<IUIDRefData>(boss) {}
  using IUIDRefData::Set;
  UIDRef GetRef() const override { return fRef; }
  void Set(IDataBase* db, UID uid) override { fRef = UIDRef(db, uid); }

 private:
  UIDRef fRef;
};
