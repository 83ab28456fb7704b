#include "qorvia/thread/ThreadName.h"

#include "win32/Kernel32.h"

namespace qorvia {
namespace thread {

void SetThreadName(DWORD threadId, const char* name) {
  THREADNAME_INFO info{kThreadNameInfoType, name, threadId, 0};
  try {
    RaiseException(kSetThreadNameException, 0, sizeof(info) / sizeof(ULONG_PTR),
                   reinterpret_cast<const ULONG_PTR*>(&info));
  } catch (...) {
    // Raised only for a debugger to see.
  }
}

}  // namespace thread
}  // namespace qorvia
