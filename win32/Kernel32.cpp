/*
 * Implements these calls over pthreads and the standard library. Thread ids and the last error are
 * thread-local, while thread names and the reported version are process-wide, each behind its own
 * mutex. Both text conversions run through Convert, VerifyVersionInfoW reads the conditions that
 * VerSetConditionMask packs, and RaiseException either records a thread name or throws.
 */
#include "win32/Kernel32.h"

#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <map>
#include <mutex>
#include <string_view>

#include "win32/Utf8.h"

namespace {

std::atomic<DWORD> gLastThreadId{0};
// Pre-increment hands out 1 first, which keeps 0 unused; the atomic counter gives threads that
// start together different ids.
thread_local const DWORD tThreadId = ++gLastThreadId;
thread_local DWORD tLastError = ERROR_SUCCESS;

// TlsAlloc returns the pthread key itself as the slot index, and the other Tls calls cast it back.
static_assert(sizeof(pthread_key_t) <= sizeof(DWORD), "a slot index holds a key");

// Counts the terminator too, so a length of -1 converts it and includes it in the result: "ab"
// gives 3.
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
  // An explicit length is taken as it is, so the output ends in a NUL only if the input range
  // does.
  const std::size_t length = inputLength == -1 ? TerminatedLength(input) : std::size_t(inputLength);
  // The whole text is converted before the output size is looked at, so a size query and the real
  // call agree, and a buffer that is too small is left untouched.
  const auto converted = convert(std::basic_string_view<In>(input, length));
  const std::size_t needed = converted.size();
  // The result is returned as an int, so a longer one cannot be reported.
  if (needed > std::size_t(INT32_MAX)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  if (outputLength == 0) return int(needed);
  if (needed > std::size_t(outputLength)) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  std::copy(converted.begin(), converted.end(), output);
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
  // Runs at thread exit through the thread-local entry in RecordThreadName. The id is a plain
  // integer without a destructor, so it can still be read here.
  ~ThreadNameEntry() {
    std::lock_guard<std::mutex> lock(Names().mutex);
    Names().names.erase(tThreadId);
  }
};

// For the calling thread this also sets the system name; for another thread only the table
// changes.
void RecordThreadName(DWORD threadId, const char* name) {
  const bool self = threadId == 0xFFFFFFFF || threadId == tThreadId;
  if (self) {
    // Passing this line for the first time registers the cleanup, so only threads that name
    // themselves pay for it.
    static thread_local ThreadNameEntry entry;
    static thread_local std::string current;
    (void)entry;
    if (current == name) return;  // a worker renamed after each task mostly keeps its name
    current = name;
    threadId = tThreadId;
    // Linux keeps 15 bytes; cut at a character boundary.
    std::size_t cut = std::min<std::size_t>(std::strlen(name), 15);
    while (cut > 0 && cut < std::strlen(name) && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
    // The call rejects longer names instead of cutting them. Ten two-byte characters make 20
    // bytes: the cut starts at 15, inside the eighth character, and steps back to 14.
    pthread_setname_np(pthread_self(), std::string(name, cut).c_str());
  }
  std::lock_guard<std::mutex> lock(Names().mutex);
  Names().names[threadId] = name;
}

std::mutex gVersionMutex;
StandInWindowsVersion gVersion;

// An unknown condition, 0 included, does not match.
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

// Position of the highest set bit: VER_SERVICEPACKMAJOR (0x20) gives 5.
int BitIndex(DWORD typeBit) {
  int index = 0;
  while (typeBit > 1) typeBit >>= 1, ++index;
  return index;
}

// Each version type owns three bits of the mask, placed by its bit index: VER_MAJORVERSION (0x02)
// has index 1 and so uses bits 3 to 5.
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
                 [](std::string_view in) { return utf8::ToUtf16(in); });
}

DWORD TlsAlloc() {
  pthread_key_t key;
  // No destructor is given, so whatever a thread leaves in its slot is not released when the
  // thread ends; that is up to the slot's user.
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
  // Null is also what an unset slot returns, so the error is cleared to tell the two apart. A
  // caller that still needs an earlier error must read it before this call.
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
                 [](std::u16string_view in) { return utf8::FromUtf16(in); });
}

ULONGLONG VerSetConditionMask(ULONGLONG conditionMask, DWORD typeMask, BYTE condition) {
  for (DWORD bit = 1; bit <= VER_SERVICEPACKMAJOR; bit <<= 1) {
    if (typeMask & bit) {
      const int shift = 3 * BitIndex(bit);
      // Clears the field first, so a second call for the same type replaces its condition instead
      // of mixing bits. VER_GREATER_EQUAL (3) for major and minor on an empty mask gives 3 << 3 |
      // 3 = 27.
      conditionMask = (conditionMask & ~(ULONGLONG(0x7) << shift)) | (ULONGLONG(condition & 0x7) << shift);
    }
  }
  return conditionMask;
}

BOOL VerifyVersionInfoW(LPOSVERSIONINFOEXW versionInfo, DWORD typeMask, DWORDLONG conditionMask) {
  constexpr DWORD kKnown = VER_MINORVERSION | VER_MAJORVERSION | VER_BUILDNUMBER | VER_PLATFORMID |
                           VER_SERVICEPACKMINOR | VER_SERVICEPACKMAJOR;
  // Type bits outside the six known ones are refused rather than ignored.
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
    // Shifts even for types not asked for, which stay 0 in both keys and so do not affect the
    // comparison. With major and minor, 10.0 against a wanted 6.1 passes VER_GREATER_EQUAL,
    // because the major number sits in higher bits than the minor one.
    haveKey <<= 16, wantKey <<= 16;
    if (typeMask & order[k]) {
      haveKey |= have[k] & 0xFFFF;
      wantKey |= want[k] & 0xFFFF;
      if (condition == 0) condition = ConditionOf(conditionMask, order[k]);
    }
  }
  // When only the build number or platform id is asked for, condition stays 0 and the combined key
  // decides nothing.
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
  // Returns a copy made under the lock, so a caller does not see a version half replaced by
  // another thread.
  std::lock_guard<std::mutex> lock(gVersionMutex);
  return gVersion;
}

RaisedException::RaisedException(DWORD code) : std::runtime_error("structured exception"), code_(code) {}

void RaiseException(DWORD code, DWORD /*flags*/, DWORD argumentCount, const ULONG_PTR* arguments) {
  // The size check keeps the read within the caller's arguments: with 8-byte pointers the record
  // takes 24 bytes, so at least three are needed. A naming exception that fails these checks is
  // thrown like the others.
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

// Looks the id up as given; 0xFFFFFFFF does not stand for the caller here, since names are stored
// under real ids.
std::string GetDebuggerThreadName(DWORD threadId) {
  std::lock_guard<std::mutex> lock(Names().mutex);
  const auto found = Names().names.find(threadId);
  return found == Names().names.end() ? std::string() : found->second;
}
