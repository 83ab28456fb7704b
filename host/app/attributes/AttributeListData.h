// IAttributeListData (539, kAttributeListDataImpl): a list of attributes
// the holder owns. Main thread only.
#pragma once

#include "host/sdk/CNxUnknown.h"
#include "host/sdk/attr/IAttributeListData.h"

class AttributeListData final : public CNxUnknown<IAttributeListData> {
 public:
  explicit AttributeListData(INxUnknown* boss) : CNxUnknown<IAttributeListData>(boss) {}
  const AttributeBossList* GetList() const override { return &fList; }
  AttributeBossList* GetList() override { return &fList; }
  void SetList(const AttributeBossList* list) override {
    AttributeBossList copy;
    if (list) copy.ApplyAttributes(list);
    fList = copy;
  }

 private:
  AttributeBossList fList;
};
