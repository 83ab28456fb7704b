// IAttributeListData (539, kAttributeListDataImpl): a list of attributes
// the holder owns. Main thread only.
#pragma once

#include <memory>

#include "host/sdk/CNxUnknown.h"
#include "host/sdk/attr/IAttributeListData.h"

class AttributeListData final : public CNxUnknown<IAttributeListData> {
 public:
  explicit AttributeListData(INxUnknown* boss) : CNxUnknown<IAttributeListData>(boss) {}
  const AttributeBossList* GetList() const override { return &fList; }
  AttributeBossList* GetList() override { return &fList; }
  // Copies of the attributes, so that changing the caller's changes nothing here.
  void SetList(const AttributeBossList* list) override {
    std::unique_ptr<AttributeBossList> copy(list ? list->Duplicate() : new AttributeBossList);
    fList = *copy;
  }

 private:
  AttributeBossList fList;
};
