// EyeDropperRIDXReplaceStyleCmd: puts the replacing style (its 51714 data)
// in place of one of the two styles the eyedropper's store has loaded (its
// bool data: false the first, true the second). Run by
// EyeDropperRIDXHandler inside the host's delete-and-replace. Main thread only.
#pragma once

#include "host/sdk/Command.h"

class EyeDropperRIDXReplaceStyleCmd : public Command {
 public:
  explicit EyeDropperRIDXReplaceStyleCmd(INxUnknown* boss) : Command(boss) {}

 protected:
  void Do() override;
  NxString* CreateName() override { return new NxString(); }
};
