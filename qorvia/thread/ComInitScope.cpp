/*
 * Ties one COM initialisation of the calling thread to an object's lifetime.
 */
#include "qorvia/thread/ComInitScope.h"

#include "win32/Ole32.h"

namespace qorvia {

ComInitScope::ComInitScope(DWORD coInit) : result_(CoInitializeEx(nullptr, coInit)) {}

ComInitScope::~ComInitScope() {
  // S_FALSE, 1, counts as success and needs its own CoUninitialize.
  if (result_ >= 0) CoUninitialize();
}

}  // namespace qorvia
