// Stand-in for the user32 calls the module makes: registered messages,
// message-only windows with properties and subclassing, and a message queue
// per thread.
//
// Guarantees kept from Windows:
// - A window belongs to the thread that created it; its procedure runs only on
//   that thread, from SendMessageW on that thread or from that thread's pump.
// - A send from another thread blocks until the owner thread handles it; while
//   blocked, the sender handles messages sent to itself. The send is released
//   (result 0) when the window is destroyed or its thread ends.
// - Posted messages wait in the owner thread's queue (at most 10,000) until
//   GetMessageW or PeekMessageW takes them; both first deliver pending sends.
// - When a thread ends its windows are destroyed without messages and its
//   queue is dropped.
// Registered message names and property names compare case-insensitively.
#pragma once

#include "win32/WinTypes.h"

#include <cstddef>

struct HMENU__;
using HMENU = HMENU__*;
using LPDWORD = DWORD*;
using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);

struct MSG {
  HWND hwnd;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  DWORD time;
  POINT pt;
};
using LPMSG = MSG*;

constexpr UINT WM_NULL = 0x0000;
constexpr UINT WM_DESTROY = 0x0002;
constexpr UINT WM_CLOSE = 0x0010;
constexpr UINT WM_QUIT = 0x0012;
constexpr UINT WM_NCDESTROY = 0x0082;
constexpr UINT WM_USER = 0x0400;

constexpr int GWLP_WNDPROC = -4;
constexpr DWORD WS_DISABLED = 0x08000000;
inline const HWND HWND_MESSAGE = reinterpret_cast<HWND>(LONG_PTR(-3));

constexpr UINT PM_NOREMOVE = 0x0000;
constexpr UINT PM_REMOVE = 0x0001;

constexpr DWORD QS_ALLINPUT = 0x04FF;
constexpr DWORD WAIT_OBJECT_0 = 0;
constexpr DWORD WAIT_TIMEOUT = 258;
constexpr DWORD WAIT_FAILED = 0xFFFFFFFF;
constexpr DWORD INFINITE = 0xFFFFFFFF;

// The most messages one thread's queue holds; a post beyond fails.
constexpr std::size_t kPostedMessageLimit = 10000;

// Process-wide ids from 0xC000; the same name (any case) gives the same id.
UINT RegisterWindowMessageA(LPCSTR name);

// Only the "Static" class exists. The parent is null, HWND_MESSAGE or a window.
HWND CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x, int y, int width,
                     int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param);
// Owner thread only (ERROR_ACCESS_DENIED elsewhere): sends WM_DESTROY and
// WM_NCDESTROY, then removes the window with its properties, its posted
// messages and the sends waiting for it.
BOOL DestroyWindow(HWND window);
BOOL IsWindow(HWND window);
// Windows with a parent (a dialog's window in the application frame), their
// regions and redraws. SetWindowRgn hands the region to the system (deleted
// with the window or the next region); GetWindowRgn copies it into region and
// answers its kind (ERROR when the window has none).
HWND GetParent(HWND window);
int GetWindowRgn(HWND window, HRGN region);
int SetWindowRgn(HWND window, HRGN region, BOOL redraw);
BOOL UpdateWindow(HWND window);
// Test side: how often UpdateWindow ran for the window.
int GetWindowUpdateCount(HWND window);
DWORD GetWindowThreadProcessId(HWND window, LPDWORD processId);

// Only GWLP_WNDPROC is supported; the previous procedure is returned.
LONG_PTR SetWindowLongPtrW(HWND window, int index, LONG_PTR value);
LONG_PTR GetWindowLongPtrW(HWND window, int index);
LRESULT CallWindowProcW(WNDPROC procedure, HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// WM_CLOSE destroys the window; everything else gives 0.
LRESULT DefWindowProcW(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

BOOL SetPropA(HWND window, LPCSTR name, HANDLE data);
HANDLE GetPropA(HWND window, LPCSTR name);
HANDLE RemovePropA(HWND window, LPCSTR name);

// A null window posts to the calling thread's queue.
BOOL PostMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT SendMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Like SendMessageW on the owner thread; from another thread it queues the
// message as a send and returns at once.
BOOL SendNotifyMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Lets the sender of the message being handled go on, with result as the
// send's result, before the window procedure returns. TRUE when the calling
// thread is handling a message sent from another thread (the innermost one);
// otherwise nothing happens.
BOOL ReplyMessage(LRESULT result);

// Filters: a null window takes every message of the thread; first = last = 0
// takes every message number. GetMessageW returns 0 for WM_QUIT, -1 for a
// window filter that is not a window.
BOOL GetMessageW(LPMSG message, HWND window, UINT first, UINT last);
BOOL PeekMessageW(LPMSG message, HWND window, UINT first, UINT last, UINT remove);
LRESULT DispatchMessageW(const MSG* message);
void PostQuitMessage(int exitCode);

// Waits until the calling thread's queue holds a posted or sent message (or a
// quit request), or the time passes. Only count 0 is supported: the stand-in
// has no kernel objects. WAIT_OBJECT_0 means input is waiting.
DWORD MsgWaitForMultipleObjects(DWORD count, const HANDLE* handles, BOOL waitAll, DWORD milliseconds,
                                DWORD wakeMask);
