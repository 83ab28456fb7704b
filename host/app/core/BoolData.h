// The host's IBoolData (kBoolDataImpl): a value and nothing else.
// Main thread only.
#pragma once

#include "host/sdk/CNxUnknown.h"
#include "host/sdk/IBoolData.h"

class BoolData : public CNxUnknown<IBoolData> {
 public:
  explicit BoolData(INxUnknown* boss) : CNxUnknown<IBoolData>(boss) {}
  bool16 GetBool() const override { return fValue; }
  void Set(bool16 value) override { fValue = value ? kTrue : kFalse; }

 private:
  bool16 fValue = kFalse;
};
