// Scalar types of the host SDK as every module sees them.
#pragma once

#include <cstdint>

using int8 = std::int8_t;
using uint8 = std::uint8_t;
using int16 = std::int16_t;
using uint16 = std::uint16_t;
using int32 = std::int32_t;
using uint32 = std::uint32_t;
using int64 = std::int64_t;
using uint64 = std::uint64_t;

// The host's boolean is 16 bits wide; kTrue and kFalse are its two values.
using bool16 = std::int16_t;
constexpr bool16 kTrue = 1;
constexpr bool16 kFalse = 0;

// The host's real number.
using NxReal = double;

// Result of host operations: 0 (kSuccess) is success, anything else a failure code.
using ErrorCode = int32;
constexpr ErrorCode kSuccess = 0;
// The generic failure code, for failures without a code of their own.
constexpr ErrorCode kFailure = 1;
