// EyeDropperRIDXReplaceTextAttrsCmd: puts the attributes of its list (539
// data) in place of those of the same classes among the text attributes the
// eyedropper's store has loaded. Run by EyeDropperRIDXHandler inside the
// host's delete-and-replace. Main thread only.
#pragma once

#include "host/sdk/Command.h"

class EyeDropperRIDXReplaceTextAttrsCmd : public Command {
 public:
  explicit EyeDropperRIDXReplaceTextAttrsCmd(INxUnknown* boss) : Command(boss) {}

 protected:
  void Do() override;
  NxString* CreateName() override { return new NxString(); }
};
