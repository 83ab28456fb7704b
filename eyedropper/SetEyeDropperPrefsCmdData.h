// SetEyeDropperPrefsCmdData: ISetEyeDropperPrefsCmdData on the command boss
// of kSetEyeDropperPrefsCmdClass. Filled by the caller before the command runs.
#pragma once

#include "eyedropper/ISetEyeDropperPrefsCmdData.h"
#include "host/sdk/CNxUnknown.h"
#include "host/sdk/TqVector.h"

class SetEyeDropperPrefsCmdData : public CNxUnknown<ISetEyeDropperPrefsCmdData> {
 public:
  explicit SetEyeDropperPrefsCmdData(INxUnknown* boss);

  void Set(const NxIID& filter, bool16 enabled) override;
  void SetStyleIncluded(bool16 included) override { fStyleIncluded = included; }
  void AppendClass(const ClassID& id) override { fClasses.push_back(id); }
  NxIID GetFilterInterfaceID() const override { return fFilter; }
  bool16 IsEnabled() const override { return fEnabled; }
  bool16 IsStyleIncluded() const override { return fStyleIncluded; }
  ClassID GetClassAt(int32 index) const override;
  int32 GetClassCount() const override { return static_cast<int32>(fClasses.size()); }

 private:
  TqVector<ClassID, 4> fClasses;
  bool16 fEnabled = kFalse;
  NxIID fFilter = kInvalidInterfaceID;
  // Callers without a style group (stroke, fill) never set it; they then keep
  // the flag a new filter has.
  bool16 fStyleIncluded = kTrue;
};
