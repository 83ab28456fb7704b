// IUIDListData (kUIDListDataImpl): an owned UID list, nil until set.
// Main thread only.
#pragma once

#include <memory>

#include "host/sdk/CNxUnknown.h"
#include "host/sdk/attr/IUIDListData.h"

class UIDListData final : public CNxUnknown<IUIDListData> {
 public:
  explicit UIDListData(INxUnknown* boss) : CNxUnknown<IUIDListData>(boss) {}
  const UIDList* GetList() const override { return fList.get(); }
  void Set(UIDList* list) override { fList.reset(list); }

 private:
  std::unique_ptr<UIDList> fList;
};
