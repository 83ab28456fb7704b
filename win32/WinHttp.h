// Stand-in for the WinHTTP calls the module's transport makes, over libcurl.
//
// What it keeps of WinHTTP: every call is synchronous and blocks the calling
// thread; one request is driven by one thread at a time. Requests speak
// HTTP/1.1; the raw header block (status line first, CR LF line ends), the
// numeric status, Content-Length and the final URL can be queried. Bodies are
// uploaded and downloaded in the caller's chunks; once the peer has answered,
// further body writes succeed without sending, so that an early answer (such
// as 413) is what WinHttpReceiveResponse reports. Send and receive time-outs
// bound each wait for progress. Redirect policies 0 (never), 1 (not from
// HTTPS to HTTP) and 2 (always); a redirect past the tenth fails with
// ERROR_WINHTTP_REDIRECT_FAILED. Bodies are never decompressed: a response
// whose Transfer-Encoding is anything but "chunked" alone, or whose
// Content-Length copies are not one plain decimal number, fails
// WinHttpReceiveResponse with ERROR_WINHTTP_INVALID_SERVER_RESPONSE before any
// body byte. No proxy is taken from the environment: only the named proxy of
// WINHTTP_ACCESS_TYPE_NAMED_PROXY.
// TLS peers are always verified, against the system's roots or the roots
// given to WinHttpStandInSetTrustedRoots.
//
// Beyond WinHTTP: a redirect to another origin (scheme, host or port) drops
// the credential headers (Authorization, Proxy-Authorization, X-API-Key,
// Cookie); user information in a Location is dropped, never sent as
// credentials nor kept in the final URL; and a redirect that would need an
// already streamed body again fails with ERROR_WINHTTP_RESEND_REQUEST.
//
// WinHttpCloseHandle may be called from any thread. Closing a request handle
// that another thread is blocked on makes that call fail promptly with
// ERROR_WINHTTP_OPERATION_CANCELLED; the close itself never waits.
#pragma once

#include "win32/Kernel32.h"
#include "win32/WinTypes.h"

#include <cstddef>
#include <string>

using HINTERNET = void*;
using INTERNET_PORT = WORD;
using LPDWORD = DWORD*;

constexpr DWORD WINHTTP_ACCESS_TYPE_NO_PROXY = 1;
constexpr DWORD WINHTTP_ACCESS_TYPE_NAMED_PROXY = 3;

constexpr DWORD WINHTTP_OPTION_URL = 34;
constexpr DWORD WINHTTP_OPTION_SECURE_PROTOCOLS = 84;
constexpr DWORD WINHTTP_OPTION_REDIRECT_POLICY = 88;

constexpr DWORD WINHTTP_FLAG_SECURE_PROTOCOL_SSL3 = 0x20;
constexpr DWORD WINHTTP_FLAG_SECURE_PROTOCOL_TLS1 = 0x80;
constexpr DWORD WINHTTP_FLAG_SECURE_PROTOCOL_TLS1_1 = 0x200;
constexpr DWORD WINHTTP_FLAG_SECURE_PROTOCOL_TLS1_2 = 0x800;
constexpr DWORD WINHTTP_FLAG_SECURE_PROTOCOL_TLS1_3 = 0x2000;

constexpr DWORD WINHTTP_OPTION_REDIRECT_POLICY_NEVER = 0;
constexpr DWORD WINHTTP_OPTION_REDIRECT_POLICY_DISALLOW_HTTPS_TO_HTTP = 1;
constexpr DWORD WINHTTP_OPTION_REDIRECT_POLICY_ALWAYS = 2;

constexpr DWORD WINHTTP_FLAG_ESCAPE_DISABLE = 0x40;
constexpr DWORD WINHTTP_FLAG_ESCAPE_DISABLE_QUERY = 0x80;
constexpr DWORD WINHTTP_FLAG_REFRESH = 0x100;
constexpr DWORD WINHTTP_FLAG_SECURE = 0x800000;

constexpr DWORD WINHTTP_ADDREQ_FLAG_ADD = 0x20000000;

constexpr DWORD WINHTTP_QUERY_CONTENT_LENGTH = 5;
constexpr DWORD WINHTTP_QUERY_STATUS_CODE = 19;
constexpr DWORD WINHTTP_QUERY_RAW_HEADERS_CRLF = 22;
constexpr DWORD WINHTTP_QUERY_FLAG_NUMBER = 0x20000000;

constexpr INTERNET_PORT INTERNET_DEFAULT_PORT = 0;
constexpr INTERNET_PORT INTERNET_DEFAULT_HTTP_PORT = 80;
constexpr INTERNET_PORT INTERNET_DEFAULT_HTTPS_PORT = 443;

using INTERNET_SCHEME = INT;
constexpr INTERNET_SCHEME INTERNET_SCHEME_HTTP = 1;
constexpr INTERNET_SCHEME INTERNET_SCHEME_HTTPS = 2;

constexpr DWORD ERROR_WINHTTP_TIMEOUT = 12002;
constexpr DWORD ERROR_WINHTTP_INTERNAL_ERROR = 12004;
constexpr DWORD ERROR_WINHTTP_INVALID_URL = 12005;
constexpr DWORD ERROR_WINHTTP_UNRECOGNIZED_SCHEME = 12006;
constexpr DWORD ERROR_WINHTTP_NAME_NOT_RESOLVED = 12007;
constexpr DWORD ERROR_WINHTTP_INVALID_OPTION = 12009;
constexpr DWORD ERROR_WINHTTP_OPERATION_CANCELLED = 12017;
constexpr DWORD ERROR_WINHTTP_INCORRECT_HANDLE_TYPE = 12018;
constexpr DWORD ERROR_WINHTTP_INCORRECT_HANDLE_STATE = 12019;
constexpr DWORD ERROR_WINHTTP_CANNOT_CONNECT = 12029;
constexpr DWORD ERROR_WINHTTP_CONNECTION_ERROR = 12030;
constexpr DWORD ERROR_WINHTTP_RESEND_REQUEST = 12032;
constexpr DWORD ERROR_WINHTTP_HEADER_NOT_FOUND = 12150;
constexpr DWORD ERROR_WINHTTP_INVALID_SERVER_RESPONSE = 12152;
constexpr DWORD ERROR_WINHTTP_REDIRECT_FAILED = 12156;
constexpr DWORD ERROR_WINHTTP_SECURE_FAILURE = 12175;

struct URL_COMPONENTS {
  DWORD dwStructSize;
  LPWSTR lpszScheme;
  DWORD dwSchemeLength;
  INTERNET_SCHEME nScheme;
  LPWSTR lpszHostName;
  DWORD dwHostNameLength;
  INTERNET_PORT nPort;
  LPWSTR lpszUserName;
  DWORD dwUserNameLength;
  LPWSTR lpszPassword;
  DWORD dwPasswordLength;
  LPWSTR lpszUrlPath;
  DWORD dwUrlPathLength;
  LPWSTR lpszExtraInfo;
  DWORD dwExtraInfoLength;
};
static_assert(sizeof(URL_COMPONENTS) == 104, "URL_COMPONENTS as on 64-bit Windows");

HINTERNET WinHttpOpen(LPCWSTR agent, DWORD accessType, LPCWSTR proxy, LPCWSTR proxyBypass, DWORD flags);
BOOL WinHttpSetOption(HINTERNET handle, DWORD option, LPVOID buffer, DWORD length);
// Points the components whose length is not 0 into url (a length of -1 asks
// for the component); with lpszExtraInfo not asked for, the path includes the
// query and fragment. Only http and https URLs crack.
BOOL WinHttpCrackUrl(LPCWSTR url, DWORD length, DWORD flags, URL_COMPONENTS* components);
// Port 0 chooses 443 for secure requests and 80 otherwise.
HINTERNET WinHttpConnect(HINTERNET session, LPCWSTR serverName, INTERNET_PORT port, DWORD reserved);
HINTERNET WinHttpOpenRequest(HINTERNET connection, LPCWSTR verb, LPCWSTR objectName, LPCWSTR version,
                             LPCWSTR referrer, LPCWSTR* acceptTypes, DWORD flags);
BOOL WinHttpSetTimeouts(HINTERNET request, int resolveTimeout, int connectTimeout, int sendTimeout,
                        int receiveTimeout);
// headers: lines "Name: value" separated by CR LF; length in UTF-16 units, or
// (DWORD)-1 for a NUL-terminated block.
BOOL WinHttpAddRequestHeaders(HINTERNET request, LPCWSTR headers, DWORD length, DWORD modifiers);
BOOL WinHttpSendRequest(HINTERNET request, LPCWSTR headers, DWORD headersLength, LPVOID optional,
                        DWORD optionalLength, DWORD totalLength, DWORD_PTR context);
BOOL WinHttpWriteData(HINTERNET request, LPCVOID buffer, DWORD toWrite, LPDWORD written);
BOOL WinHttpReceiveResponse(HINTERNET request, LPVOID reserved);
// Sizes are in bytes; a buffer too small (or null) fails with
// ERROR_INSUFFICIENT_BUFFER and sets the size needed, the terminator included.
BOOL WinHttpQueryHeaders(HINTERNET request, DWORD infoLevel, LPCWSTR name, LPVOID buffer, LPDWORD bufferLength,
                         LPDWORD index);
BOOL WinHttpQueryOption(HINTERNET handle, DWORD option, LPVOID buffer, LPDWORD bufferLength);
BOOL WinHttpQueryDataAvailable(HINTERNET request, LPDWORD available);
BOOL WinHttpReadData(HINTERNET request, LPVOID buffer, DWORD toRead, LPDWORD read);
BOOL WinHttpCloseHandle(HINTERNET handle);

// The machine's trusted roots, as a PEM file; empty restores the system's.
// Peers are verified either way.
void WinHttpStandInSetTrustedRoots(const std::string& pemFile);
// How many handles are open now, for tests that check nothing is left open.
std::size_t WinHttpStandInOpenHandles();
