// Stand-in for the COM initialisation the module's worker threads make. COM
// state is per thread: each successful CoInitializeEx (0 the first time, 1 when
// already initialised in the same model) needs one CoUninitialize.
#pragma once

#include "win32/WinTypes.h"

constexpr DWORD COINIT_MULTITHREADED = 0x0;
constexpr DWORD COINIT_APARTMENTTHREADED = 0x2;
constexpr DWORD COINIT_DISABLE_OLE1DDE = 0x4;
constexpr DWORD COINIT_SPEED_OVER_MEMORY = 0x8;

constexpr HRESULT RPC_E_CHANGED_MODE = HRESULT(0x80010106u);

// A thread already initialised in the other model gets RPC_E_CHANGED_MODE and
// its count stays as it was. A non-null reserved argument is rejected.
HRESULT CoInitializeEx(LPVOID reserved, DWORD coInit);
// Extra calls on a thread that is not initialised do nothing.
void CoUninitialize();
