// HarmonyEngine::Error: the exception the harmony engine throws, with a
// message (what()) and a four-character code. Nothing in the engine catches
// its own errors; they reach the caller.
#pragma once

#include <exception>
#include <string>
#include <utility>

#include "host/sdk/NxTypes.h"

namespace HarmonyEngine {

class Error : public std::exception {
 public:
  Error(std::string message, uint32 code) : message_(std::move(message)), code_(code) {}

  const char* what() const noexcept override { return message_.c_str(); }
  uint32 GetCode() const { return code_; }

 private:
  std::string message_;
  uint32 code_;
};

}  // namespace HarmonyEngine
