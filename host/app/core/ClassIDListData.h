// IClassIDListData (kClassIDListDataImpl): a plain list of class ids.
#pragma once

#include "host/sdk/CNxUnknown.h"
#include "host/sdk/IClassIDListData.h"
#include "host/sdk/TqVector.h"

// Holds class ids in order and allows duplicates. Positions outside the list are tolerated: reads
// give kInvalidClass, while removals and replacements do nothing. Inserting has its own position
// rule, kept in InsertClass.
class ClassIDListData : public CNxUnknown<IClassIDListData> {
 public:
  explicit ClassIDListData(INxUnknown* boss) : CNxUnknown<IClassIDListData>(boss) {}

  void InsertClass(const ClassID& id, int32 at) override;
  void RemoveClassAt(int32 index) override;
  void Clear() override;
  ClassID GetClassAt(int32 index) const override;
  void ReplaceClassAt(uint32 index, const ClassID& id) override;
  int32 FindClass(const ClassID& id) const override;
  int32 GetCount() const override;

 private:
  TqVector<ClassID> fClasses;
};
