// ITrackerRegister: a plug-in's tracker installation. The host makes one
// object of each class that carries it at start-up and calls Register once
// with the session's tracker factory. Main thread.
#pragma once

#include "host/sdk/INxUnknown.h"
#include "host/sdk/tool/ITrackerFactory.h"

class ITrackerRegister : public INxUnknown {
 public:
  // Answers the factory's result.
  virtual bool16 Register(ITrackerFactory* factory) = 0;
};
