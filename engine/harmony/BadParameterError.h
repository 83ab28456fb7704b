// HarmonyEngine::BadParameterError: a call the engine cannot serve (a rule
// kind it cannot make, a region that is not in the scheme). Code 'PARM'.
#pragma once

#include "engine/harmony/Error.h"
#include "engine/harmony/FourCharCode.h"

namespace HarmonyEngine {

constexpr uint32 kBadParameterErrorCode = FourCharCode("PARM");

class BadParameterError : public Error {
 public:
  // Not plain: "Bad parameter: " and the detail. Plain: the detail alone, or
  // "Bad parameter" when the detail is empty.
  BadParameterError(const char* detail, bool plain);
};

}  // namespace HarmonyEngine
