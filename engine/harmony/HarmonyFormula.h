// HarmonyEngine::HarmonyFormula: the schemes that rules have created into
// it, in order of creation. It holds them until it is released.
#pragma once

#include <utility>
#include <vector>

#include "engine/harmony/ColorScheme.h"
#include "engine/harmony/CountedObject.h"
#include "engine/harmony/CountedPtr.h"

namespace HarmonyEngine {

class HarmonyFormula : public VantuUtils::CountedObject {
 public:
  void AddScheme(VantuUtils::CountedPtr<ColorScheme> scheme) { schemes_.push_back(std::move(scheme)); }
  const std::vector<VantuUtils::CountedPtr<ColorScheme>>& GetSchemes() const { return schemes_; }

 private:
  std::vector<VantuUtils::CountedPtr<ColorScheme>> schemes_;
};

}  // namespace HarmonyEngine
