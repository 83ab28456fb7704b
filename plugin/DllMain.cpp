#include "plugin/DllMain.h"

#include <algorithm>
#include <string>

#include "plugin/AnchorImplementationRegistrations.h"
#include "plugin/WResourceAccess.h"
#include "win32/Kernel32Module.h"

WBaseResourceAccess::ResourceFileInfo gResourceFileInfo;

namespace {

// Windows' traditional limit; paths may be longer, up to the extended limit.
constexpr DWORD kFirstPathCapacity = 260;
constexpr DWORD kLongestPath = 32768;

// The module's full path, or empty when it cannot be had.
std::u16string ModulePath(HINSTANCE module) {
  for (DWORD capacity = kFirstPathCapacity;; capacity = std::min(capacity * 2, kLongestPath)) {
    std::u16string buffer(capacity, u'\0');
    const DWORD length = GetModuleFileNameW(module, buffer.data(), capacity);
    if (length == 0) return {};
    if (length < capacity) {
      buffer.resize(length);
      return buffer;
    }
    // A full buffer means the path was cut: try again with more room, up to the limit.
    if (capacity == kLongestPath) return {};
  }
}

}  // namespace

BOOL DllMain(HINSTANCE module, DWORD reason, LPVOID) {
  if (reason != DLL_PROCESS_ATTACH) return TRUE;
  AnchorImplementationRegistrations();
  const std::u16string path = ModulePath(module);
  if (path.empty()) return FALSE;
  FvFile file;
  file.SetTString(path.c_str());
  gResourceFileInfo.fLanguage = 0;
  gResourceFileInfo.fRegion = 0;
  gResourceFileInfo.fOffset = 0;
  gResourceFileInfo.fFile = file;
  return TRUE;
}
