// Names a thread for Windows debuggers (the thread-name exception convention).
// Without a debugger it has no effect; it never throws.
#pragma once

#include "win32/WinTypes.h"

namespace qorvia {
namespace thread {

// The thread id that names the calling thread.
constexpr DWORD kCurrentThread = 0xFFFFFFFF;

void SetThreadName(DWORD threadId, const char* name);

}  // namespace thread
}  // namespace qorvia
