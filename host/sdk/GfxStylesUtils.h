// Making the host's graphic-state command.
#pragma once

#include "host/sdk/HostSdkApi.h"
#include "host/sdk/ICommand.h"

class IDataBase;

class HOST_SDK_API GfxStylesUtils {
 public:
  // A command of cls (AddRef'd) aimed at the graphic-state defaults of db; nil
  // for a class without ICommand or without a database. targetType and flag
  // are the host's; the stand-in records them on nothing else.
  static ICommand* CreateAndInitAttrGfxStateCommand(const ClassID& cls, int32 targetType, bool16 flag, IDataBase* db);
};
