// AttributeGroupID (kAttributeCategoryInterfaceID on an options-tree row): the
// category index of the node the row shows, set by the tree's widget manager.
// Main thread only.
#pragma once

#include "host/sdk/CNxUnknown.h"
#include "host/sdk/widget/IWidgetData.h"

class AttributeGroupID : public CNxUnknown<IIntData> {
 public:
  explicit AttributeGroupID(INxUnknown* boss) : CNxUnknown<IIntData>(boss) {}
  void Set(int32 value) override { fValue = value; }
  int32 Get() const override { return fValue; }

 private:
  int32 fValue = 0;
};
