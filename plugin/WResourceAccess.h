// WResourceAccess: the plug-in's resource access, over gResourceFileInfo
// (which DllMain fills with the module's own file).
#pragma once

#include "host/sdk/WBaseResourceAccess.h"

extern WBaseResourceAccess::ResourceFileInfo gResourceFileInfo;

class WResourceAccess : public WBaseResourceAccess {
 public:
  WResourceAccess() : WBaseResourceAccess(gResourceFileInfo) {}
  ~WResourceAccess() override = default;
};
