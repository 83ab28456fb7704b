// SetEyeDropperPrefsCmd ("Set EyeDropper Preferences"): writes the state its
// data carries into the session filter of the data's interface id, through
// the filter's own operations (so the filter announces each change). An
// unknown filter id, or a boss without data, changes nothing; the command
// still completes. It announces nothing of its own.
#pragma once

#include "host/sdk/Command.h"

class SetEyeDropperPrefsCmd : public Command {
 public:
  explicit SetEyeDropperPrefsCmd(INxUnknown* boss);

 protected:
  void Do() override;
  void DoNotify() override {}
  NxString* CreateName() override;

 private:
  // The filter last written.
  NxIID fFilter = kInvalidInterfaceID;
};
