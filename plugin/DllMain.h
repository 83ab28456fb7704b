// DllMain: the module's entry for the loader. On process attach it stores the
// module's own file in gResourceFileInfo; it refuses the attach (FALSE) when
// that path cannot be had, rather than leave the host a wrong resource file.
// Every other reason answers TRUE.
#pragma once

#include "win32/WinTypes.h"

constexpr DWORD DLL_PROCESS_DETACH = 0;
constexpr DWORD DLL_PROCESS_ATTACH = 1;

extern "C" __attribute__((visibility("default"))) BOOL DllMain(HINSTANCE module, DWORD reason, LPVOID reserved);
