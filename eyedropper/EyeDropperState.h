// EyeDropperState: IEyeDropperState on the hit-target class. The state travels
// through the boss's data hooks as one 32-bit value; the reset hook returns it
// to 0, announcing the change only when it was not 0 already.
#pragma once

#include "eyedropper/IEyeDropperState.h"
#include "host/sdk/CViewInterface.h"
#include "host/sdk/INxStream.h"

class EyeDropperState : public CViewInterface<IEyeDropperState> {
 public:
  explicit EyeDropperState(INxUnknown* boss);

  void SetState(uint32 state) override;
  uint32 GetState() const override { return fState; }

  // The data hooks. Reading keeps the state when the stream fails.
  void ReadWriteData(INxStream* stream);
  void ResetData();

 private:
  uint32 fState = 0;
};
