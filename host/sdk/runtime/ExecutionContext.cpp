/*
 * Keeps the session and utils pointers in two process-wide variables, null until set, and returns
 * them without adding a reference.
 */
#include "host/sdk/runtime/ExecutionContext.h"

namespace {
ISession* gSession = nullptr;
INxUnknown* gUtils = nullptr;
}  // namespace

void ExecutionContext::SetSession(ISession* session) { gSession = session; }

ISession* ExecutionContext::GetSession() { return gSession; }

void ExecutionContext::SetUtilsBoss(INxUnknown* utils) { gUtils = utils; }

INxUnknown* ExecutionContext::GetUtilsBoss() { return gUtils; }
