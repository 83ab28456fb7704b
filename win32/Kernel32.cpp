#include "win32/Kernel32.h"

#include <pthread.h>

#include <atomic>
#include <cstring>
#include <map>
#include <mutex>

namespace {

std::atomic<DWORD> gLastThreadId{0};
thread_local const DWORD tThreadId = ++gLastThreadId;
thread_local DWORD tLastError = ERROR_SUCCESS;

constexpr char32_t kReplacement = 0xFFFD;

static_assert(sizeof(pthread_key_t) <= sizeof(DWORD), "a slot index holds a key");

// Decodes UTF-8, handing each code point to emit; every maximal ill-formed
// subsequence becomes one U+FFFD.
template <class Emit>
void DecodeUtf8(const unsigned char* text, std::size_t length, Emit emit) {
  std::size_t i = 0;
  while (i < length) {
    const unsigned char lead = text[i++];
    if (lead < 0x80) {
      emit(lead);
      continue;
    }
    int trail = 0;
    unsigned char low = 0x80, high = 0xBF;  // range of the first trail byte
    char32_t cp = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
      trail = 1, cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      trail = 2, cp = lead & 0x0F;
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;  // no encoded surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      trail = 3, cp = lead & 0x07;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
    } else {
      emit(kReplacement);
      continue;
    }
    bool complete = true;
    for (int k = 0; k < trail; ++k) {
      if (i >= length || text[i] < low || text[i] > high) {
        complete = false;
        break;
      }
      cp = (cp << 6) | (text[i++] & 0x3F);
      low = 0x80, high = 0xBF;
    }
    emit(complete ? cp : kReplacement);
  }
}

// Decodes UTF-16; an unpaired surrogate becomes U+FFFD.
template <class Emit>
void DecodeUtf16(const char16_t* text, std::size_t length, Emit emit) {
  std::size_t i = 0;
  while (i < length) {
    const char32_t unit = text[i++];
    if (unit >= 0xD800 && unit <= 0xDBFF && i < length && text[i] >= 0xDC00 && text[i] <= 0xDFFF) {
      emit(0x10000 + ((unit - 0xD800) << 10) + (text[i++] - 0xDC00));
    } else if (unit >= 0xD800 && unit <= 0xDFFF) {
      emit(kReplacement);
    } else {
      emit(unit);
    }
  }
}

template <class Unit>
std::size_t TerminatedLength(const Unit* text) {
  std::size_t n = 0;
  while (text[n] != 0) ++n;
  return n + 1;
}

// The common frame of both conversions: argument checks, the size query and
// the "buffer too small" rule.
template <class In, class Out, class Transcode>
int Convert(UINT codePage, DWORD flags, const In* input, int inputLength, Out* output, int outputLength,
            Transcode convert) {
  if (codePage != CP_UTF8 || input == nullptr || inputLength == 0 || inputLength < -1 || outputLength < 0 ||
      (outputLength > 0 && output == nullptr)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  if (flags != 0) {
    SetLastError(ERROR_INVALID_FLAGS);
    return 0;
  }
  const std::size_t length = inputLength == -1 ? TerminatedLength(input) : std::size_t(inputLength);
  std::size_t needed = 0;
  convert(input, length, [&](Out) { ++needed; });
  if (needed > std::size_t(INT32_MAX)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  if (outputLength == 0) return int(needed);
  if (needed > std::size_t(outputLength)) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  Out* cursor = output;
  convert(input, length, [&](Out unit) { *cursor++ = unit; });
  return int(needed);
}

// ---- Debugger thread names ----
struct ThreadNames {
  std::mutex mutex;
  std::map<DWORD, std::string> names;
};

ThreadNames& Names() {
  static ThreadNames* names = new ThreadNames;  // outlives every thread's exit
  return *names;
}

// Forgets the thread's name when the thread ends.
struct ThreadNameEntry {
  ~ThreadNameEntry() {
    std::lock_guard<std::mutex> lock(Names().mutex);
    Names().names.erase(tThreadId);
  }
};

void RecordThreadName(DWORD threadId, const char* name) {
  const bool self = threadId == 0xFFFFFFFF || threadId == tThreadId;
  if (self) {
    static thread_local ThreadNameEntry entry;
    static thread_local std::string current;
    (void)entry;
    if (current == name) return;  // a worker renamed after each task mostly keeps its name
    current = name;
    threadId = tThreadId;
    // Linux keeps 15 bytes; cut at a character boundary.
    std::size_t cut = std::min<std::size_t>(std::strlen(name), 15);
    while (cut > 0 && cut < std::strlen(name) && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
    pthread_setname_np(pthread_self(), std::string(name, cut).c_str());
  }
  std::lock_guard<std::mutex> lock(Names().mutex);
  Names().names[threadId] = name;
}

std::mutex gVersionMutex;
StandInWindowsVersion gVersion;

bool Compare(ULONGLONG actual, ULONGLONG wanted, BYTE condition) {
  switch (condition) {
    case VER_EQUAL: return actual == wanted;
    case VER_GREATER: return actual > wanted;
    case VER_GREATER_EQUAL: return actual >= wanted;
    case VER_LESS: return actual < wanted;
    case VER_LESS_EQUAL: return actual <= wanted;
    default: return false;
  }
}

int BitIndex(DWORD typeBit) {
  int index = 0;
  while (typeBit > 1) typeBit >>= 1, ++index;
  return index;
}

BYTE ConditionOf(ULONGLONG conditionMask, DWORD typeBit) {
  return BYTE((conditionMask >> (3 * BitIndex(typeBit))) & 0x7);
}

}  // namespace

DWORD GetCurrentThreadId() { return tThreadId; }
DWORD GetLastError() { return tLastError; }
void SetLastError(DWORD error) { tLastError = error; }

int MultiByteToWideChar(UINT codePage, DWORD flags, LPCSTR multiByte, int multiByteLength, LPWSTR wide,
                        int wideLength) {
  return Convert(codePage, flags, multiByte, multiByteLength, wide, wideLength,
                 [](const char* in, std::size_t n, auto put) {
                   DecodeUtf8(reinterpret_cast<const unsigned char*>(in), n, [&](char32_t cp) {
                     if (cp >= 0x10000) {
                       put(char16_t(0xD800 + ((cp - 0x10000) >> 10)));
                       put(char16_t(0xDC00 + ((cp - 0x10000) & 0x3FF)));
                     } else {
                       put(char16_t(cp));
                     }
                   });
                 });
}

DWORD TlsAlloc() {
  pthread_key_t key;
  if (pthread_key_create(&key, nullptr) != 0) {
    tLastError = ERROR_NOT_ENOUGH_MEMORY;
    return TLS_OUT_OF_INDEXES;
  }
  return static_cast<DWORD>(key);
}

BOOL TlsFree(DWORD index) {
  if (index == TLS_OUT_OF_INDEXES || pthread_key_delete(static_cast<pthread_key_t>(index)) != 0) {
    tLastError = ERROR_INVALID_PARAMETER;
    return FALSE;
  }
  return TRUE;
}

LPVOID TlsGetValue(DWORD index) {
  tLastError = ERROR_SUCCESS;
  return index == TLS_OUT_OF_INDEXES ? nullptr : pthread_getspecific(static_cast<pthread_key_t>(index));
}

BOOL TlsSetValue(DWORD index, LPVOID value) {
  if (index == TLS_OUT_OF_INDEXES || pthread_setspecific(static_cast<pthread_key_t>(index), value) != 0) {
    tLastError = ERROR_INVALID_PARAMETER;
    return FALSE;
  }
  return TRUE;
}

int WideCharToMultiByte(UINT codePage, DWORD flags, LPCWSTR wide, int wideLength, LPSTR multiByte,
                        int multiByteLength, LPCSTR defaultChar, LPBOOL usedDefaultChar) {
  if (defaultChar != nullptr || usedDefaultChar != nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  return Convert(codePage, flags, wide, wideLength, multiByte, multiByteLength,
                 [](const char16_t* in, std::size_t n, auto put) {
                   DecodeUtf16(in, n, [&](char32_t cp) {
                     if (cp < 0x80) {
                       put(char(cp));
                     } else if (cp < 0x800) {
                       put(char(0xC0 | (cp >> 6)));
                       put(char(0x80 | (cp & 0x3F)));
                     } else if (cp < 0x10000) {
                       put(char(0xE0 | (cp >> 12)));
                       put(char(0x80 | ((cp >> 6) & 0x3F)));
                       put(char(0x80 | (cp & 0x3F)));
                     } else {
                       put(char(0xF0 | (cp >> 18)));
                       put(char(0x80 | ((cp >> 12) & 0x3F)));
                       put(char(0x80 | ((cp >> 6) & 0x3F)));
                       put(char(0x80 | (cp & 0x3F)));
                     }
                   });
                 });
}

ULONGLONG VerSetConditionMask(ULONGLONG conditionMask, DWORD typeMask, BYTE condition) {
  for (DWORD bit = 1; bit <= VER_SERVICEPACKMAJOR; bit <<= 1) {
    if (typeMask & bit) {
      const int shift = 3 * BitIndex(bit);
      conditionMask = (conditionMask & ~(ULONGLONG(0x7) << shift)) | (ULONGLONG(condition & 0x7) << shift);
    }
  }
  return conditionMask;
}

BOOL VerifyVersionInfoW(LPOSVERSIONINFOEXW versionInfo, DWORD typeMask, DWORDLONG conditionMask) {
  constexpr DWORD kKnown = VER_MINORVERSION | VER_MAJORVERSION | VER_BUILDNUMBER | VER_PLATFORMID |
                           VER_SERVICEPACKMINOR | VER_SERVICEPACKMAJOR;
  if (versionInfo == nullptr || typeMask == 0 || conditionMask == 0 || (typeMask & ~kKnown) != 0) {
    SetLastError(ERROR_BAD_ARGUMENTS);
    return FALSE;
  }
  const StandInWindowsVersion actual = GetStandInWindowsVersion();
  // Major, minor, service-pack major and minor, most significant first.
  const DWORD order[] = {VER_MAJORVERSION, VER_MINORVERSION, VER_SERVICEPACKMAJOR, VER_SERVICEPACKMINOR};
  const ULONGLONG have[] = {actual.major, actual.minor, actual.servicePackMajor, actual.servicePackMinor};
  const ULONGLONG want[] = {versionInfo->dwMajorVersion, versionInfo->dwMinorVersion,
                            versionInfo->wServicePackMajor, versionInfo->wServicePackMinor};
  ULONGLONG haveKey = 0, wantKey = 0;
  BYTE condition = 0;
  for (int k = 0; k < 4; ++k) {
    haveKey <<= 16, wantKey <<= 16;
    if (typeMask & order[k]) {
      haveKey |= have[k] & 0xFFFF;
      wantKey |= want[k] & 0xFFFF;
      if (condition == 0) condition = ConditionOf(conditionMask, order[k]);
    }
  }
  bool match = condition == 0 || Compare(haveKey, wantKey, condition);
  if (typeMask & VER_BUILDNUMBER)
    match = match && Compare(actual.build, versionInfo->dwBuildNumber, ConditionOf(conditionMask, VER_BUILDNUMBER));
  if (typeMask & VER_PLATFORMID)
    match = match && Compare(VER_PLATFORM_WIN32_NT, versionInfo->dwPlatformId,
                             ConditionOf(conditionMask, VER_PLATFORMID));
  if (!match) {
    SetLastError(ERROR_OLD_WIN_VERSION);
    return FALSE;
  }
  return TRUE;
}

void SetStandInWindowsVersion(const StandInWindowsVersion& version) {
  std::lock_guard<std::mutex> lock(gVersionMutex);
  gVersion = version;
}

StandInWindowsVersion GetStandInWindowsVersion() {
  std::lock_guard<std::mutex> lock(gVersionMutex);
  return gVersion;
}

RaisedException::RaisedException(DWORD code) : std::runtime_error("structured exception"), code_(code) {}

void RaiseException(DWORD code, DWORD /*flags*/, DWORD argumentCount, const ULONG_PTR* arguments) {
  if (code == kSetThreadNameException && arguments != nullptr &&
      argumentCount * sizeof(ULONG_PTR) >= sizeof(THREADNAME_INFO)) {
    const auto* info = reinterpret_cast<const THREADNAME_INFO*>(arguments);
    if (info->dwType == kThreadNameInfoType && info->szName != nullptr) {
      RecordThreadName(info->dwThreadID, info->szName);
      return;
    }
  }
  throw RaisedException(code);
}

std::string GetDebuggerThreadName(DWORD threadId) {
  std::lock_guard<std::mutex> lock(Names().mutex);
  const auto found = Names().names.find(threadId);
  return found == Names().names.end() ? std::string() : found->second;
}
