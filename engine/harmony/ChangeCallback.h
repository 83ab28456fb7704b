// HarmonyEngine::ChangeCallback: an observer that a region or a scheme calls
// with a counted pointer to itself when it changes. The caller holds the
// callback; it runs on the caller's thread, inside the changing operation.
#pragma once

#include "engine/harmony/CountedObject.h"
#include "engine/harmony/CountedPtr.h"

namespace HarmonyEngine {

class ChangeCallback : public VantuUtils::CountedObject {
 public:
  virtual void Changed(VantuUtils::CountedPtr<VantuUtils::CountedObject> changed) = 0;
};

}  // namespace HarmonyEngine
