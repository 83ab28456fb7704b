// Host side: what answers the identity client's connections
// (FvZelosConnection). The host installs one (nil: none) before any
// connection is made and removes it after the last is gone; connections
// register with it while they live, so that it can update their sign-in state
// and call their callbacks. Any thread.
#pragma once

#include "host/sdk/FvZelosConnection.h"

class HOST_SDK_API ZelosIdentityService {
 public:
  virtual ~ZelosIdentityService() = default;
  static void Install(ZelosIdentityService* service);
  static ZelosIdentityService* Installed();

  virtual void Connect(FvZelosConnection* connection) = 0;
  virtual void Disconnect(FvZelosConnection* connection) = 0;
  virtual void SetCallback(FvZelosConnection* connection,
                           const boost::shared_ptr<ZelosTokenStatusCallback>& callback) = 0;
  virtual ZELOS_STATUS StartFetch(FvZelosConnection* connection) = 0;
  virtual std::string AccessToken() = 0;
  virtual bool LastUserValid() = 0;
  virtual bool EnterpriseID() = 0;
};
