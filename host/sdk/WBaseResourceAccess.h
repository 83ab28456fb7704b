// WBaseResourceAccess: the host's resource access over a ResourceFileInfo,
// which names the plug-in's file. A plug-in keeps one ResourceFileInfo and
// makes the access object over it when the host asks.
#pragma once

#include "host/sdk/HostSdkApi.h"
#include "host/sdk/IResourceAccess.h"
#include "host/sdk/NxTypes.h"

class HOST_SDK_API WBaseResourceAccess : public IResourceAccess {
 public:
  struct ResourceFileInfo {
    int16 fLanguage = 0;
    int16 fRegion = 0;
    int64 fOffset = 0;
    FvFile fFile;
  };

  explicit WBaseResourceAccess(const ResourceFileInfo& info);
  ~WBaseResourceAccess() override;
  // The file of the info (a copy).
  FvFile GetResourceFile() const override;

 private:
  const ResourceFileInfo& fInfo;
};
