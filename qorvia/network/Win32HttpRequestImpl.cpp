#include "qorvia/network/Win32HttpRequestImpl.h"

#include "qorvia/Utf.h"
#include "qorvia/network/HttpResponseImpl.h"
#include "qorvia/network/HttpStream.h"
#include "win32/Kernel32.h"

#include <boost/make_shared.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace qorvia {
namespace network {
namespace {

constexpr std::uint32_t kMinimumChunkSize = 512;
constexpr DWORD kOpenRequestFlags = WINHTTP_FLAG_REFRESH | WINHTTP_FLAG_ESCAPE_DISABLE_QUERY | WINHTTP_FLAG_ESCAPE_DISABLE;
constexpr int kConnectTimeoutMs = 60000;
constexpr DWORD kErrorNotSupported = 50;  // a body above 4 GB on a system before 6.0
constexpr std::size_t kContentLengthUnits = 128;
constexpr const char* kHeaderTransferEncoding = "Transfer-Encoding";

// A reference on a stream for the length of one send.
class StreamRef {
 public:
  StreamRef() = default;
  StreamRef(const StreamRef&) = delete;
  StreamRef& operator=(const StreamRef&) = delete;
  ~StreamRef() {
    if (stream_ != nullptr) stream_->Release();
  }
  // Holds stream, taking a reference of its own unless it was given one.
  void Hold(HttpStream* stream, bool addRef) {
    if (stream != nullptr && addRef) stream->AddRef();
    if (stream_ != nullptr) stream_->Release();
    stream_ = stream;
  }
  HttpStream* get() const { return stream_; }
  HttpStream* operator->() const { return stream_; }
  explicit operator bool() const { return stream_ != nullptr; }

 private:
  HttpStream* stream_ = nullptr;
};

bool IsCleanHeaderText(const std::string& text) {
  return text.find_first_of(std::string("\r\n\0", 3)) == std::string::npos;
}

// Seconds to the transport's 32-bit millisecond time-outs; 0 leaves WinHTTP's
// own. Values that do not fit are clamped rather than overflowing.
int TimeoutMilliseconds(double seconds) {
  if (!(seconds >= 1.0)) return 0;  // below a second, negative or NaN
  constexpr int kMaxSeconds = std::numeric_limits<int>::max() / 1000;
  const double whole = std::trunc(seconds);
  return (whole >= kMaxSeconds ? kMaxSeconds : static_cast<int>(whole)) * 1000;
}

// Content-Length as written: decimal digits only, within 64 bits; else 0.
std::uint64_t ParseContentLength(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t");
  const std::size_t last = text.find_last_not_of(" \t");
  if (first == std::string::npos) return 0;
  std::uint64_t value = 0;
  for (std::size_t i = first; i <= last; ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') return 0;
    const std::uint64_t digit = static_cast<std::uint64_t>(c - '0');
    if (value > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) return 0;
    value = value * 10 + digit;
  }
  return value;
}

bool IsWindowsVistaOrLater() {
  OSVERSIONINFOEXW info{};
  info.dwOSVersionInfoSize = sizeof info;
  info.dwMajorVersion = 6;
  info.dwMinorVersion = 0;
  info.wServicePackMajor = 0;
  ULONGLONG mask = 0;
  mask = VerSetConditionMask(mask, VER_MAJORVERSION, VER_GREATER_EQUAL);
  mask = VerSetConditionMask(mask, VER_MINORVERSION, VER_GREATER_EQUAL);
  mask = VerSetConditionMask(mask, VER_SERVICEPACKMAJOR, VER_GREATER_EQUAL);
  return VerifyVersionInfoW(&info, VER_MAJORVERSION | VER_MINORVERSION | VER_SERVICEPACKMAJOR, mask) != FALSE;
}

// The raw CR LF header block into a map; the status line becomes an entry
// named by the protocol version. Of repeated names the first value stays.
bool ParseResponseHeaders(HINTERNET request, HttpHeaderMap& headers) {
  DWORD size = 0;
  if (!WinHttpQueryHeaders(request, WINHTTP_QUERY_RAW_HEADERS_CRLF, nullptr, nullptr, &size, nullptr)) {
    if (GetLastError() != ERROR_INSUFFICIENT_BUFFER) return false;
  } else if (size == 0) {
    return true;
  }
  std::u16string text(size / 2, u'\0');
  if (!WinHttpQueryHeaders(request, WINHTTP_QUERY_RAW_HEADERS_CRLF, nullptr, text.data(), &size, nullptr)) return false;
  text.resize(size / 2);
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = std::min(text.find_first_of(u"\r\n", at), text.size());
    if (end == at) {
      ++at;
      continue;
    }
    const std::u16string line = text.substr(at, end - at);
    at = end;
    while (at < text.size() && (text[at] == u'\r' || text[at] == u'\n')) ++at;
    const std::size_t nameEnd = line.find_first_of(u": ");
    if (nameEnd == std::u16string::npos) continue;
    const std::size_t valueStart = line.find_first_not_of(u": ", nameEnd);
    const std::u16string value = valueStart == std::u16string::npos ? std::u16string() : line.substr(valueStart);
    headers.emplace(Utf16ToUtf8(line.substr(0, nameEnd)), Utf16ToUtf8(value));  // keeps the first
  }
  return true;
}

std::string QueryFinalUrl(HINTERNET request) {
  DWORD size = 0;
  if (WinHttpQueryOption(request, WINHTTP_OPTION_URL, nullptr, &size) || GetLastError() != ERROR_INSUFFICIENT_BUFFER)
    return std::string();
  SetLastError(0);
  std::u16string url(size / 2 + 1, u'\0');
  DWORD bytes = static_cast<DWORD>(url.size() * sizeof(char16_t));
  if (!WinHttpQueryOption(request, WINHTTP_OPTION_URL, url.data(), &bytes)) return std::string();
  return Utf16ToUtf8(url.data(), size / 2);
}

std::uint64_t QueryContentLength(HINTERNET request) {
  std::u16string text(kContentLengthUnits, u'\0');
  DWORD size = static_cast<DWORD>(text.size() * sizeof(char16_t));
  if (!WinHttpQueryHeaders(request, WINHTTP_QUERY_CONTENT_LENGTH, nullptr, text.data(), &size, nullptr)) return 0;
  text.resize(size / 2);
  return ParseContentLength(Utf16ToUtf8(text));
}

// A failure that WinHTTP did not report: it maps to kHttpResultFailed.
bool FailWithoutError() {
  SetLastError(0);
  return false;
}

bool AddHeaderLines(HINTERNET request, const std::string& lines) {
  const std::u16string wide = Utf8ToUtf16(lines);
  return WinHttpAddRequestHeaders(request, wide.c_str(), static_cast<DWORD>(wide.size()), WINHTTP_ADDREQ_FLAG_ADD) !=
         FALSE;
}

// "Name: value" lines in map order, joined by CR LF with none after the last.
std::string HeaderBlock(const HttpHeaderMap& headers) {
  std::string block;
  for (const auto& header : headers) {
    if (!block.empty()) block += "\r\n";
    block += header.first + ": " + header.second;
  }
  return block;
}

HttpResult ResultOfError(DWORD error) {
  switch (error) {
    case ERROR_WINHTTP_TIMEOUT:
    case ERROR_WINHTTP_CONNECTION_ERROR: return kHttpResultTimeout;
    case ERROR_WINHTTP_NAME_NOT_RESOLVED:
    case ERROR_WINHTTP_CANNOT_CONNECT: return kHttpResultCannotConnect;
    case ERROR_WINHTTP_RESEND_REQUEST: return kHttpResultResendRequest;
    default: return kHttpResultFailed;
  }
}

}  // namespace

// What one send works with: taken under the lock, then used without it.
struct Win32HttpRequestImpl::Exchange {
  std::string method;
  std::string url;
  double timeout = 0;
  boost::shared_ptr<HttpRequestImpl> self;
  boost::shared_ptr<Win32HttpRequestOptions> options;
  HttpHeaderMap headers;
  std::string proxy;
  std::string proxyBypass;
  std::vector<char> bytes;  // the response body when the request has no sink
  StreamRef body;
  StreamRef response;
  boost::shared_ptr<Win32HttpResponseImpl> made;
  std::uint64_t expected = 0;  // the body's announced size; 0 for none
  bool succeeded = false;
  DWORD error = 0;
};

// Owns the WinHTTP handles of one send and closes each exactly once, on every
// path, when the exchange ends. The request handle is also published in
// requestHandle_, where Cancel may close it from another thread: whoever takes
// it out of the field closes it.
class Win32HttpRequestImpl::SendHandles {
 public:
  explicit SendHandles(Win32HttpRequestImpl& owner) : owner_(owner) {}
  SendHandles(const SendHandles&) = delete;
  SendHandles& operator=(const SendHandles&) = delete;
  ~SendHandles() {
    HINTERNET request = request_;
    {
      auto lock = owner_.Lock();
      if (owner_.requestHandle_ != request) request = nullptr;  // Cancel closed it already
      owner_.requestHandle_ = nullptr;
    }
    for (HINTERNET handle : {request, connection, session}) {
      if (handle != nullptr) WinHttpCloseHandle(handle);
    }
  }

  // Takes the new request handle; from now on Cancel can close it.
  void SetRequest(HINTERNET request) {
    auto lock = owner_.Lock();
    owner_.requestHandle_ = request_ = request;
  }
  HINTERNET Request() const { return request_; }

  HINTERNET session = nullptr;
  HINTERNET connection = nullptr;

 private:
  Win32HttpRequestImpl& owner_;
  HINTERNET request_ = nullptr;
};

boost::shared_ptr<HttpRequest> Win32HttpRequestImpl::Create() {
  boost::shared_ptr<Win32HttpRequestImpl> request(new Win32HttpRequestImpl());
  request->SetSelf(request);
  return request;
}

Win32HttpRequestImpl::~Win32HttpRequestImpl() {
  for (HttpStream* stream : {responseStream_, bodyStream_}) {
    try {
      if (stream != nullptr) stream->Release();
    } catch (...) {
    }
  }
}

void Win32HttpRequestImpl::Cancel() {
  HttpRequestImpl::Cancel();
  HINTERNET handle;
  {
    auto lock = Lock();
    handle = requestHandle_;
    requestHandle_ = nullptr;
  }
  // The send's blocked call fails at once; the close itself does not wait.
  if (handle != nullptr) WinHttpCloseHandle(handle);
}

void Win32HttpRequestImpl::InstallStream(HttpStream* stream, HttpStream*& field) {
  HttpStream* old;
  {
    auto lock = Lock();
    old = field;
    field = stream;
  }
  if (old != nullptr && old != stream) old->Release();
}

void Win32HttpRequestImpl::CreateBodyFileStream(const std::string& path) {
  InstallStream(new HttpRequestFileStream(self_, Utf8ToUtf16(path)), bodyStream_);
}

void Win32HttpRequestImpl::CreateBodyStringStream(const std::string& text) {
  InstallStream(new HttpRequestStringStream(self_, text), bodyStream_);
}

void Win32HttpRequestImpl::CreateBodyDataStream(const void* data, std::uint64_t length) {
  InstallStream(new HttpRequestMemoryStream(self_, data, length), bodyStream_);
}

void Win32HttpRequestImpl::CreateBodyIssStream(ISequentialStream* stream, std::uint64_t length) {
  if (stream != nullptr) stream->AddRef();
  InstallStream(new HttpRequestIssStream(self_, stream, length), bodyStream_);
  if (stream != nullptr) stream->Release();
}

void Win32HttpRequestImpl::CreateResponseIssStream(ISequentialStream* stream) {
  InstallStream(new HttpResponseIssStream(self_, stream), responseStream_);
}

void Win32HttpRequestImpl::CreateResponseFileStream(const std::string& path) {
  InstallStream(new HttpResponseFileStream(self_, Utf8ToUtf16(path)), responseStream_);
}

HttpResult Win32HttpRequestImpl::Send() {
  Exchange exchange;
  {
    auto lock = Lock();
    exchange.method = method_;
    exchange.url = url_;
    exchange.options = options_;
    exchange.timeout = options_->GetTimeout();
    exchange.self = self_.lock();
    exchange.headers = headers_;
    exchange.body.Hold(bodyStream_, true);
    exchange.proxy = options_->GetProxy();
    exchange.proxyBypass = options_->GetProxyBypass();
    if (responseStream_ != nullptr) {
      exchange.response.Hold(responseStream_, true);
    } else {
      exchange.response.Hold(new HttpResponseMemoryStream(self_, &exchange.bytes), false);
    }
  }
  if (!exchange.self) return kHttpResultFailed;  // not made by Create

  PerformRequest(exchange);

  if (exchange.made && !exchange.bytes.empty()) exchange.made->SetBodyData(exchange.bytes);
  if (exchange.body) exchange.body->EndTransfer();
  exchange.response->EndTransfer();
  HttpResult result = kHttpResultFailed;
  if (IsCancelled()) {
    result = kHttpResultCancelled;
  } else if (exchange.succeeded) {
    result = exchange.made->GetStatus();
  } else {
    result = ResultOfError(exchange.error);
  }
  if (exchange.made) exchange.made->SetStatus(result);
  return result;
}

void Win32HttpRequestImpl::PerformRequest(Exchange& exchange) {
  {
    SendHandles handles(*this);
    SetLastError(0);
    exchange.succeeded = CheckRequest(exchange) && OpenSession(exchange, handles) &&
                         OpenRequest(exchange, handles) && SendRequest(exchange, handles.Request()) &&
                         UploadBody(exchange, handles.Request()) && ReceiveResponse(exchange, handles.Request()) &&
                         DownloadBody(exchange, handles.Request());
    if (!exchange.succeeded) exchange.error = GetLastError();  // before closing can change it
  }
  if (!IsCancelled()) NotifyRequestComplete();
}

bool Win32HttpRequestImpl::CheckRequest(const Exchange& exchange) {
  for (const auto& header : exchange.headers) {
    if (header.first.empty() || !IsCleanHeaderText(header.first) || !IsCleanHeaderText(header.second) ||
        header.first.find(':') != std::string::npos) {
      return false;  // would let text into the header block unchecked
    }
  }
  if (exchange.body && exchange.body->Failed()) return false;  // the body file cannot be read
  // A response sink serves one send: counting on from an earlier one, it
  // would close at a wrong byte and reopen (cut) a file in mid-body.
  return exchange.response->GetTransferred() == 0;
}

bool Win32HttpRequestImpl::OpenSession(const Exchange& exchange, SendHandles& handles) {
  const bool named = !exchange.proxy.empty() || !exchange.proxyBypass.empty();
  const std::u16string proxy = Utf8ToUtf16(exchange.proxy);
  const std::u16string bypass = Utf8ToUtf16(exchange.proxyBypass);
  handles.session = WinHttpOpen(u"", named ? WINHTTP_ACCESS_TYPE_NAMED_PROXY : WINHTTP_ACCESS_TYPE_NO_PROXY,
                                named ? proxy.c_str() : nullptr, named ? bypass.c_str() : nullptr, 0);
  if (handles.session == nullptr) return false;
  DWORD protocols = exchange.options->GetSecureProtocols();
  if (!WinHttpSetOption(handles.session, WINHTTP_OPTION_SECURE_PROTOCOLS, &protocols, sizeof protocols)) return false;
  DWORD policy = exchange.options->GetRedirectPolicy();
  return WinHttpSetOption(handles.session, WINHTTP_OPTION_REDIRECT_POLICY, &policy, sizeof policy) != FALSE;
}

// Cracks the URL, connects and opens the request handle, ready to send.
bool Win32HttpRequestImpl::OpenRequest(const Exchange& exchange, SendHandles& handles) {
  const std::u16string url = Utf8ToUtf16(exchange.url);
  URL_COMPONENTS parts{};
  parts.dwStructSize = sizeof parts;
  parts.dwHostNameLength = static_cast<DWORD>(-1);
  parts.dwUrlPathLength = static_cast<DWORD>(-1);
  if (url.empty() || !WinHttpCrackUrl(url.c_str(), static_cast<DWORD>(url.size()), 0, &parts)) return false;
  if (parts.lpszHostName == nullptr || parts.dwHostNameLength == 0) return false;
  const std::u16string host(parts.lpszHostName, parts.dwHostNameLength);
  // The port written in the URL (cracking gives 443 or 80 when none is).
  handles.connection = WinHttpConnect(handles.session, host.c_str(), parts.nPort, 0);
  if (handles.connection == nullptr) return false;

  std::u16string object(parts.lpszUrlPath, parts.dwUrlPathLength);
  object = object.substr(0, object.find(u'#'));  // a fragment stays with the client
  const std::u16string method = Utf8ToUtf16(exchange.method);
  const DWORD flags = kOpenRequestFlags | (parts.nScheme == INTERNET_SCHEME_HTTPS ? WINHTTP_FLAG_SECURE : 0);
  const HINTERNET request =
      WinHttpOpenRequest(handles.connection, method.c_str(), object.c_str(), nullptr, nullptr, nullptr, flags);
  if (request == nullptr) return false;
  handles.SetRequest(request);
  if (IsCancelled()) return false;  // a Cancel before the handle was there only set the flag

  const int timeout = TimeoutMilliseconds(exchange.timeout);
  return timeout <= 0 || WinHttpSetTimeouts(request, 0, kConnectTimeoutMs, timeout, timeout);
}

// Adds the caller's headers and the body's length, then sends the request head.
bool Win32HttpRequestImpl::SendRequest(const Exchange& exchange, HINTERNET request) {
  if (!exchange.headers.empty() && !AddHeaderLines(request, HeaderBlock(exchange.headers))) return false;
  const std::uint64_t total = exchange.body ? exchange.body->GetTotal() : 0;
  DWORD totalArgument = 0;
  if (total > 0) {
    if (!AddHeaderLines(request, std::string(kHttpHeaderContentLength) + ": " + std::to_string(total))) return false;
    if (total <= 0xFFFFFFFFu) {
      totalArgument = static_cast<DWORD>(total);
    } else if (!IsWindowsVistaOrLater()) {
      SetLastError(kErrorNotSupported);
      return false;
    }
  }
  NotifySendRequest();
  return WinHttpSendRequest(request, nullptr, 0, nullptr, 0, totalArgument, 0) != FALSE;
}

bool Win32HttpRequestImpl::UploadBody(const Exchange& exchange, HINTERNET request) {
  const std::uint64_t total = exchange.body ? exchange.body->GetTotal() : 0;
  if (total == 0) return true;
  const std::uint32_t chunk = std::max(exchange.options->GetBufferSize(), kMinimumChunkSize);
  std::vector<char> buffer(chunk);
  std::uint64_t uploaded = 0;
  for (;;) {
    ULONG count = 0;
    if (exchange.body->Read(buffer.data(), chunk, &count) == E_ABORT) return false;
    if (count == 0) break;
    DWORD written = 0;
    if (!WinHttpWriteData(request, buffer.data(), count, &written)) return false;
    uploaded += count;
  }
  // A source that ends early (or was used up by an earlier send), or fails,
  // must not pass for the whole body it announced.
  if (uploaded < total || exchange.body->Failed()) return FailWithoutError();
  return true;
}

// Waits for the answer, hands the response (status, headers, final URL) to
// the listener before any body byte is read, and learns the body's size.
bool Win32HttpRequestImpl::ReceiveResponse(Exchange& exchange, HINTERNET request) {
  if (!WinHttpReceiveResponse(request, nullptr)) return false;
  DWORD status = 0xFFFFFFFF;
  DWORD statusSize = sizeof status;
  if (!WinHttpQueryHeaders(request, WINHTTP_QUERY_STATUS_CODE | WINHTTP_QUERY_FLAG_NUMBER, nullptr, &status,
                           &statusSize, nullptr)) {
    return false;
  }
  auto headers = boost::make_shared<HttpHeaderMap>();
  if (!ParseResponseHeaders(request, *headers)) return false;
  exchange.made = boost::make_shared<Win32HttpResponseImpl>(status, QueryFinalUrl(request), headers);
  SetResponse(exchange.made);
  // A chunked body overrides a Content-Length beside it; counting to that
  // length would close the sink in mid-body.
  exchange.expected = headers->count(kHeaderTransferEncoding) != 0 ? 0 : QueryContentLength(request);
  return true;
}

bool Win32HttpRequestImpl::DownloadBody(const Exchange& exchange, HINTERNET request) {
  HttpStream& sink = *exchange.response.get();
  sink.SetTotal(exchange.expected);
  const std::uint32_t chunk = std::max(exchange.options->GetBufferSize(), kMinimumChunkSize);
  std::vector<char> buffer(chunk);
  for (;;) {
    DWORD available = 0;
    if (!WinHttpQueryDataAvailable(request, &available)) return false;
    if (available == 0) {
      // Closing flushes a response file: bytes that cannot be stored fail the send.
      sink.EndTransfer();
      return sink.Failed() ? FailWithoutError() : true;
    }
    while (available > 0) {
      DWORD read = 0;
      if (!WinHttpReadData(request, buffer.data(), std::min<DWORD>(chunk, available), &read)) return false;
      if (read == 0) return FailWithoutError();
      if (sink.Write(buffer.data(), read, nullptr) == E_ABORT) return false;
      // The sink cannot take the bytes, or the memory cap was passed.
      if (sink.Failed()) return FailWithoutError();
      available -= read;
    }
  }
}

}  // namespace network
}  // namespace qorvia
