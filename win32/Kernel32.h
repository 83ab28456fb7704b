// Stand-in for the kernel32 calls the module makes: thread ids, the per-thread
// last error, UTF-8 <-> UTF-16 conversion (code page 65001 only), the version
// check and the exception that names a thread for a debugger.
//
// Every function may be called from any thread. Thread ids are never reused
// within a process, and 0 is never a valid id.
#pragma once

#include "win32/WinTypes.h"

#include <stdexcept>
#include <string>

using LPBOOL = BOOL*;
using DWORDLONG = ULONGLONG;
using ULONG_PTR = std::uintptr_t;

constexpr DWORD ERROR_SUCCESS = 0;
constexpr DWORD ERROR_ACCESS_DENIED = 5;
constexpr DWORD ERROR_INVALID_HANDLE = 6;
constexpr DWORD ERROR_NOT_ENOUGH_MEMORY = 8;
constexpr DWORD ERROR_INVALID_PARAMETER = 87;
constexpr DWORD ERROR_INSUFFICIENT_BUFFER = 122;
constexpr DWORD ERROR_BAD_ARGUMENTS = 160;
constexpr DWORD ERROR_INVALID_FLAGS = 1004;
constexpr DWORD ERROR_OLD_WIN_VERSION = 1150;
constexpr DWORD ERROR_INVALID_WINDOW_HANDLE = 1400;
constexpr DWORD ERROR_INVALID_INDEX = 1413;
constexpr DWORD ERROR_NOT_ENOUGH_QUOTA = 1816;
constexpr DWORD ERROR_CANNOT_FIND_WND_CLASS = 1407;

DWORD GetCurrentThreadId();
DWORD GetLastError();
void SetLastError(DWORD error);

// ---- Thread-local storage slots ---------------------------------------------
// One pointer per thread and slot, null until set. Unlike thread_local data of
// a module, a slot stays valid for the threads when the module that made it is
// unloaded (it frees the slot first).
constexpr DWORD TLS_OUT_OF_INDEXES = 0xFFFFFFFF;
DWORD TlsAlloc();
BOOL TlsFree(DWORD index);
LPVOID TlsGetValue(DWORD index);
BOOL TlsSetValue(DWORD index, LPVOID value);

// ---- Text conversion --------------------------------------------------------
constexpr UINT CP_UTF8 = 65001;

// Only CP_UTF8 with flags 0 is supported; anything else fails with
// ERROR_INVALID_PARAMETER (code page) or ERROR_INVALID_FLAGS. A length of -1
// means "up to and including the terminating NUL"; 0 is rejected. With an
// output size of 0 the needed size is returned. Ill-formed input is not an
// error: each maximal ill-formed subsequence (UTF-8) or unpaired surrogate
// (UTF-16) becomes one U+FFFD.
int MultiByteToWideChar(UINT codePage, DWORD flags, LPCSTR multiByte, int multiByteLength, LPWSTR wide,
                        int wideLength);
// For CP_UTF8, defaultChar and usedDefaultChar must be null.
int WideCharToMultiByte(UINT codePage, DWORD flags, LPCWSTR wide, int wideLength, LPSTR multiByte,
                        int multiByteLength, LPCSTR defaultChar, LPBOOL usedDefaultChar);

// ---- Version check ----------------------------------------------------------
struct OSVERSIONINFOEXW {
  DWORD dwOSVersionInfoSize;
  DWORD dwMajorVersion;
  DWORD dwMinorVersion;
  DWORD dwBuildNumber;
  DWORD dwPlatformId;
  WCHAR szCSDVersion[128];
  WORD wServicePackMajor;
  WORD wServicePackMinor;
  WORD wSuiteMask;
  BYTE wProductType;
  BYTE wReserved;
};
using LPOSVERSIONINFOEXW = OSVERSIONINFOEXW*;

constexpr DWORD VER_MINORVERSION = 0x01;
constexpr DWORD VER_MAJORVERSION = 0x02;
constexpr DWORD VER_BUILDNUMBER = 0x04;
constexpr DWORD VER_PLATFORMID = 0x08;
constexpr DWORD VER_SERVICEPACKMINOR = 0x10;
constexpr DWORD VER_SERVICEPACKMAJOR = 0x20;

constexpr BYTE VER_EQUAL = 1;
constexpr BYTE VER_GREATER = 2;
constexpr BYTE VER_GREATER_EQUAL = 3;
constexpr BYTE VER_LESS = 4;
constexpr BYTE VER_LESS_EQUAL = 5;

constexpr DWORD VER_PLATFORM_WIN32_NT = 2;

ULONGLONG VerSetConditionMask(ULONGLONG conditionMask, DWORD typeMask, BYTE condition);
// Major, minor and service-pack numbers are compared together, most
// significant first, with the condition of the most significant one named in
// typeMask; build number and platform id are compared on their own. FALSE with
// ERROR_OLD_WIN_VERSION when the running system does not match.
BOOL VerifyVersionInfoW(LPOSVERSIONINFOEXW versionInfo, DWORD typeMask, DWORDLONG conditionMask);

// The version this stand-in reports (10.0, build 19045, no service pack, by
// default). Tests set an older one to reach the paths for old systems.
struct StandInWindowsVersion {
  DWORD major = 10;
  DWORD minor = 0;
  DWORD build = 19045;
  WORD servicePackMajor = 0;
  WORD servicePackMinor = 0;
};
void SetStandInWindowsVersion(const StandInWindowsVersion& version);
StandInWindowsVersion GetStandInWindowsVersion();

// ---- Structured exceptions and debugger thread names -------------------------
// The exception code a debugger watches to learn a thread's name (thread id
// 0xFFFFFFFF names the calling thread).
constexpr DWORD kSetThreadNameException = 0x406D1388;
constexpr DWORD kThreadNameInfoType = 0x1000;
// The record a thread-name exception carries, passed as
// sizeof(THREADNAME_INFO) / sizeof(ULONG_PTR) pointer-sized arguments.
struct THREADNAME_INFO {
  DWORD dwType;
  LPCSTR szName;
  DWORD dwThreadID;
  DWORD dwFlags;
};

// What RaiseException throws for an exception no debugger handles: the
// caller's handler catches it as a C++ exception, as a __try/__except block
// would catch the structured one.
class RaisedException : public std::runtime_error {
 public:
  explicit RaisedException(DWORD code);
  DWORD code() const noexcept { return code_; }

 private:
  DWORD code_;
};

// The stand-in acts as an attached debugger: it handles a thread-name
// exception by recording the full name (and setting the system name of the
// calling thread, which Linux cuts to 15 bytes) and continues, so the call
// returns. Every other exception is thrown to the caller.
void RaiseException(DWORD code, DWORD flags, DWORD argumentCount, const ULONG_PTR* arguments);

// The full name last given to a live thread through the debugger convention,
// or "" when it has none (or has ended).
std::string GetDebuggerThreadName(DWORD threadId);
