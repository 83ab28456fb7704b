/*
 * Holds one unlocked error code; each set replaces it, even with kSuccess.
 */
#include "host/sdk/ErrorUtils.h"

namespace {
ErrorCode gGlobalErrorCode = kSuccess;
}

void ErrorUtils::NxSetGlobalErrorCode(ErrorCode code) { gGlobalErrorCode = code; }

ErrorCode ErrorUtils::NxGetGlobalErrorCode() { return gGlobalErrorCode; }
