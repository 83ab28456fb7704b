// IResourceAccess: tells the host where a plug-in's resources are.
#pragma once

#include "host/sdk/FvFile.h"

class IResourceAccess {
 public:
  virtual ~IResourceAccess() = default;
  virtual FvFile GetResourceFile() const = 0;
};
