// The Windows scalar and handle types the module's Win32 calls use, with the
// widths they have on 64-bit Windows (LONG and ULONG are 32 bits, as there).
// Wide text is UTF-16: WCHAR is char16_t.
#pragma once

#include <cstdint>

using BOOL = std::int32_t;
using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using INT = std::int32_t;
using UINT = std::uint32_t;
using LONG = std::int32_t;
using ULONG = std::uint32_t;
using LONGLONG = std::int64_t;
using ULONGLONG = std::uint64_t;
using DWORD_PTR = std::uintptr_t;
using UINT_PTR = std::uintptr_t;
using LONG_PTR = std::intptr_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using HRESULT = std::int32_t;

using CHAR = char;
using WCHAR = char16_t;
using LPSTR = char*;
using LPCSTR = const char*;
using LPWSTR = WCHAR*;
using LPCWSTR = const WCHAR*;
using LPVOID = void*;
using LPCVOID = const void*;

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

// A point in whole pixels (window or screen coordinates).
struct tagPOINT {
  LONG x;
  LONG y;
};
using POINT = tagPOINT;

// Handles are opaque pointers; each kind is its own type so that they do not mix.
struct HWND__;
using HWND = HWND__*;
struct HINSTANCE__;
using HINSTANCE = HINSTANCE__*;
using HMODULE = HINSTANCE;
struct HRGN__;
using HRGN = HRGN__*;
using HGDIOBJ = void*;
using HANDLE = void*;

// Calling-convention markers have no meaning on this platform.
#define WINAPI
#define CALLBACK
#define STDMETHODCALLTYPE
