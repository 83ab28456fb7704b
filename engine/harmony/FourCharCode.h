// Four-character codes of engine errors and messages: the first character
// goes in the most significant byte, so FourCharCode("PARM") is 0x5041524D.
#pragma once

#include "host/sdk/NxTypes.h"

namespace HarmonyEngine {

constexpr uint32 FourCharCode(const char (&code)[5]) {
  return (uint32{static_cast<uint8>(code[0])} << 24) | (uint32{static_cast<uint8>(code[1])} << 16) |
         (uint32{static_cast<uint8>(code[2])} << 8) | uint32{static_cast<uint8>(code[3])};
}

}  // namespace HarmonyEngine
