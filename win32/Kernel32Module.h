// kernel32's module calls, over the dynamic loader. As on Windows, a module
// handle (HMODULE) is the address the module is loaded at; nil names the
// program itself. Thread-safe.
#pragma once

#include "win32/WinTypes.h"

using FARPROC = void (*)();

// Loads a shared library (counted: a second load gives the same handle).
// Nil when it cannot be loaded; LastLoadError() tells why.
HMODULE LoadLibraryW(LPCWSTR fileName);
// The address of an exported symbol of a module loaded with LoadLibraryW; nil otherwise.
FARPROC GetProcAddress(HMODULE module, LPCSTR procName);
// Undoes one LoadLibraryW; FALSE for a handle that is not loaded.
BOOL FreeLibrary(HMODULE module);
// The full path of the module (of the program for nil) as UTF-16, copied into
// buffer with a terminating 0. Returns the length without the 0; when the
// buffer is too small, copies what fits (terminated) and returns size, as
// Windows does. 0 for an unknown handle or a size of 0.
DWORD GetModuleFileNameW(HMODULE module, LPWSTR buffer, DWORD size);

// The loader's message for the last failed LoadLibraryW on this thread.
const char* LastLoadError();
