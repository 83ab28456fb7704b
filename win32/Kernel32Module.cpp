/*
 * Maps module handles onto the dynamic linker. An HMODULE is the object's load address, and a
 * table keyed by it holds the dlopen handle and the number of loads. GetProcAddress and
 * FreeLibrary accept only modules in that table, while GetModuleFileNameW searches the linker's
 * own list.
 */
#include "win32/Kernel32Module.h"

#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>

#include "host/sdk/HostText.h"

namespace {

struct Loaded {
  void* handle;
  int count;
};

std::mutex gMutex;
std::map<HMODULE, Loaded> gLoaded;
thread_local std::string tLastLoadError;

struct Search {
  std::uintptr_t base;
  std::string name;
  bool found;
};

// Returning 1 ends dl_iterate_phdr's walk, 0 goes on to the next object. Entries without a name
// are passed over, as they give no path.
int MatchBase(dl_phdr_info* info, std::size_t, void* data) {
  auto* s = static_cast<Search*>(data);
  if (info->dlpi_addr != s->base || !info->dlpi_name || !info->dlpi_name[0]) return 0;
  s->name = info->dlpi_name;
  s->found = true;
  return 1;
}

std::string ProgramPath() {
  std::string path(PATH_MAX, '\0');
  const ssize_t n = readlink("/proc/self/exe", path.data(), path.size());
  if (n <= 0) return {};
  // readlink adds no terminator, so its count sets the length.
  path.resize(static_cast<std::size_t>(n));
  return path;
}

std::string ModulePath(HMODULE module) {
  if (!module) return ProgramPath();
  Search s{reinterpret_cast<std::uintptr_t>(module), {}, false};
  dl_iterate_phdr(MatchBase, &s);
  if (!s.found) return {};
  char* full = realpath(s.name.c_str(), nullptr);
  // When the path cannot be resolved, the linker's own name for the object is still returned.
  if (!full) return s.name;
  std::string result(full);
  std::free(full);
  return result;
}

}  // namespace

HMODULE LoadLibraryW(LPCWSTR fileName) {
  if (!fileName) {
    tLastLoadError = "no file name";
    return nullptr;
  }
  const std::string path = hosttext::Utf16ToUtf8(fileName);
  // RTLD_NOW makes unresolved functions fail here, with a message, instead of at their first call.
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* why = dlerror();
    tLastLoadError = why ? why : "cannot load " + path;
    return nullptr;
  }
  link_map* map = nullptr;
  if (dlinfo(handle, RTLD_DI_LINKMAP, &map) != 0 || !map) {
    // Gives back the reference just taken, since no table entry will own it.
    dlclose(handle);
    tLastLoadError = "cannot find where " + path + " is loaded";
    return nullptr;
  }
  HMODULE module = reinterpret_cast<HMODULE>(map->l_addr);
  std::lock_guard<std::mutex> lock(gMutex);
  // One dlopen reference per LoadLibraryW; FreeLibrary gives one back.
  ++gLoaded.try_emplace(module, Loaded{handle, 0}).first->second.count;
  return module;
}

FARPROC GetProcAddress(HMODULE module, LPCSTR procName) {
  if (!procName) return nullptr;
  void* handle = nullptr;
  {
    std::lock_guard<std::mutex> lock(gMutex);
    auto it = gLoaded.find(module);
    if (it == gLoaded.end()) return nullptr;
    handle = it->second.handle;
  }
  return reinterpret_cast<FARPROC>(dlsym(handle, procName));
}

BOOL FreeLibrary(HMODULE module) {
  void* handle = nullptr;
  {
    std::lock_guard<std::mutex> lock(gMutex);
    auto it = gLoaded.find(module);
    if (it == gLoaded.end()) return FALSE;
    handle = it->second.handle;
    if (--it->second.count == 0) gLoaded.erase(it);
  }
  // Called once per FreeLibrary to match each dlopen, and outside the lock, because unloading can
  // run the module's destructors, which may call back into these functions.
  dlclose(handle);
  return TRUE;
}

DWORD GetModuleFileNameW(HMODULE module, LPWSTR buffer, DWORD size) {
  if (!buffer || size == 0) return 0;
  const std::string path = ModulePath(module);
  if (path.empty()) {
    buffer[0] = 0;
    return 0;
  }
  const std::u16string wide = hosttext::Utf8ToUtf16(path);
  // The size includes the NUL: a 10-unit path with size 10 is cut to 9 units plus NUL, and
  // returning 10 signals the cut.
  if (wide.size() >= size) {
    wide.copy(buffer, size - 1);
    buffer[size - 1] = 0;
    return size;
  }
  wide.copy(buffer, wide.size());
  buffer[wide.size()] = 0;
  return static_cast<DWORD>(wide.size());
}

const char* LastLoadError() { return tLastLoadError.c_str(); }
