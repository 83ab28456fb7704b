/*
 * Composes the message from the detail and the plain flag first, because the base class takes the
 * finished text together with the code.
 */
#include "engine/harmony/BadParameterError.h"

#include <string>

namespace HarmonyEngine {
namespace {

constexpr const char* kBadParameterText = "Bad parameter";

std::string BadParameterMessage(const char* detail, bool plain) {
  // Null counts as empty, as a std::string cannot be built from a null pointer.
  const std::string text = detail != nullptr ? detail : "";
  if (!plain) return std::string(kBadParameterText) + ": " + text;
  return text.empty() ? kBadParameterText : text;
}

}  // namespace

BadParameterError::BadParameterError(const char* detail, bool plain)
    : Error(BadParameterMessage(detail, plain), kBadParameterErrorCode) {}

}  // namespace HarmonyEngine
