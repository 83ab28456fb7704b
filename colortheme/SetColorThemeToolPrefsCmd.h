// SetColorThemeToolPrefsCmd ("Set Color Theme Tool Preferences"): writes both
// values of its data into the session's IColorThemeToolPrefs through the
// preferences' own setters (so only real changes are announced). A session
// command.
#pragma once

#include "host/sdk/Command.h"

class SetColorThemeToolPrefsCmd : public Command {
 public:
  explicit SetColorThemeToolPrefsCmd(INxUnknown* boss) : Command(boss) {}

 protected:
  void Do() override;
  NxString* CreateName() override;
  void SetUpTarget() override;
};
