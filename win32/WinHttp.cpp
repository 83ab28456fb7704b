/*
 * Implements the WinHTTP calls on top of libcurl's multi interface, all of them blocking. Handles
 * are keys in one mutex-guarded table of shared objects, and a request keeps its connection alive,
 * which in turn keeps its session, so closing a parent first does no harm to its children. Callers
 * open a session, a connection and a request, set options and headers, then send, write the body,
 * receive the response and read. A transfer moves forward while a caller sits in one of these
 * calls: Drive runs curl, whose callbacks fill or drain the request's buffers and set its flags
 * until the awaited condition holds. Redirects are followed here, one fresh curl transfer each,
 * and failures are reported through SetLastError.
 */
#include "win32/WinHttp.h"

#include "win32/Kernel32.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Response bytes buffered ahead of the reader before the transfer pauses.
constexpr std::size_t kMaxBufferedDownload = 1 << 20;
// As WinHTTP: at most this many redirects are followed.
constexpr int kMaxRedirects = 10;
// Headers that carry the caller's credentials; dropped on a cross-origin redirect.
const char* const kCredentialHeaders[] = {"Authorization", "Proxy-Authorization", "X-API-Key", "Cookie"};
// Longest single wait inside a blocking call, so that time-outs are checked.
constexpr long kPollSliceMs = 50;

// Time-out defaults of a new request, in milliseconds (0 = none).
constexpr long kDefaultConnectTimeoutMs = 60000;
// The send and receive limits are idle limits: Drive counts them from the last callback that
// showed progress, so a slow but steady transfer may take longer in total.
constexpr long kDefaultSendTimeoutMs = 30000;
constexpr long kDefaultReceiveTimeoutMs = 30000;

constexpr DWORD kDefaultSecureProtocols = WINHTTP_FLAG_SECURE_PROTOCOL_TLS1_2 | WINHTTP_FLAG_SECURE_PROTOCOL_TLS1_3;

// Converts in two passes, first asking for the size and then filling the string. The explicit
// length means text needs no terminator and none ends up in the result. Length 0 is answered early
// because the API treats a size of 0 as an error; a failed conversion gives an empty string.
std::string Narrow(LPCWSTR text, std::size_t length) {
  if (length == 0) return std::string();
  const int size = static_cast<int>(length);
  const int needed = WideCharToMultiByte(CP_UTF8, 0, text, size, nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(needed > 0 ? needed : 0), '\0');
  if (needed > 0) WideCharToMultiByte(CP_UTF8, 0, text, size, out.data(), needed, nullptr, nullptr);
  return out;
}

// Counts UTF-16 units, not characters. The text must be non-null and terminated.
std::size_t WideLength(LPCWSTR text) {
  std::size_t n = 0;
  while (text[n] != 0) ++n;
  return n;
}

std::string Narrow(LPCWSTR text) { return text == nullptr ? std::string() : Narrow(text, WideLength(text)); }

std::u16string Widen(const std::string& text) {
  // UTF-16 never needs more units than UTF-8 needs bytes (a 3-byte character takes one unit, a
  // 4-byte one takes two), so one pass into a buffer of this size is enough; the resize below cuts
  // it to what was written.
  std::u16string out(text.size() + 1, u'\0');
  const int n = text.empty() ? 0
                             : MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                                   out.data(), static_cast<int>(out.size()));
  out.resize(static_cast<std::size_t>(n > 0 ? n : 0));
  return out;
}

// The size check must come first, since std::equal reads as many characters from b as a has. The
// casts to unsigned char are needed because tolower is undefined for negative values.
bool EqualNoCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// Sets the error and yields FALSE in one expression, so that a caller can write return Fail(code).
BOOL Fail(DWORD error) {
  SetLastError(error);
  return FALSE;
}

// ---- handles ------------------------------------------------------------------

struct Handle {
  // The virtual function is also what makes the dynamic_pointer_cast in Find and WinHttpSetOption
  // possible.
  virtual ~Handle() = default;
  // Set by WinHttpCloseHandle, possibly on another thread while Drive is looping, hence atomic.
  std::atomic<bool> closed{false};
};

// The protocol and redirect settings are copied into a request when it is opened, so a later
// change here leaves existing requests alone. The proxy settings are read through the connection
// each time a transfer is launched.
struct Session : Handle {
  bool namedProxy = false;
  std::string proxy;
  std::string proxyBypass;
  DWORD secureProtocols = kDefaultSecureProtocols;
  DWORD redirectPolicy = WINHTTP_OPTION_REDIRECT_POLICY_DISALLOW_HTTPS_TO_HTTP;
};

struct Connection : Handle {
  std::shared_ptr<Session> session;
  std::string host;
  // May hold INTERNET_DEFAULT_PORT; WinHttpOpenRequest replaces that by the scheme's port, which
  // is not known before then.
  INTERNET_PORT port = 0;
};

// Builds a lower-case scheme, host and port string that two URLs can be compared by. The default
// port is filled in, so an https URL without a port and one with port 443 give the same origin. A
// URL that curl cannot parse gives an empty string.
std::string OriginOf(const std::string& url) {
  CURLU* parsed = curl_url();
  std::string origin;
  if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
    char *scheme = nullptr, *host = nullptr, *port = nullptr;
    curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0);
    curl_url_get(parsed, CURLUPART_HOST, &host, 0);
    curl_url_get(parsed, CURLUPART_PORT, &port, CURLU_DEFAULT_PORT);
    origin = std::string(scheme ? scheme : "") + "://" + (host ? host : "") + ":" + (port ? port : "");
    for (char& c : origin) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    curl_free(scheme);
    curl_free(host);
    curl_free(port);
  }
  curl_url_cleanup(parsed);
  return origin;
}

// The absolute target of a Location, without user information: curl would
// send that as credentials, and the URL is handed out as the final one.
std::string ResolveLocation(const std::string& base, const std::string& location) {
  CURLU* parsed = curl_url();
  std::string out;
  char* text = nullptr;
  // Setting a URL on a handle that already holds one resolves it against the first, so a relative
  // Location works: with a base path of /x/y, the location z becomes /x/z on the same host. If a
  // step fails the result is empty, and OnHeaderBlockEnd then does not follow.
  if (curl_url_set(parsed, CURLUPART_URL, base.c_str(), 0) == CURLUE_OK &&
      curl_url_set(parsed, CURLUPART_URL, location.c_str(), 0) == CURLUE_OK &&
      curl_url_set(parsed, CURLUPART_USER, nullptr, 0) == CURLUE_OK &&
      curl_url_set(parsed, CURLUPART_PASSWORD, nullptr, 0) == CURLUE_OK &&
      curl_url_set(parsed, CURLUPART_OPTIONS, nullptr, 0) == CURLUE_OK &&
      curl_url_get(parsed, CURLUPART_URL, &text, 0) == CURLUE_OK) {
    out = text;
  }
  curl_free(text);
  curl_url_cleanup(parsed);
  return out;
}

std::string Trimmed(const std::string& text) {
  // Finding any other character here guarantees that the search for the last one below succeeds
  // too.
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return std::string();
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Every value of the named header in a header block (status line first), in order.
std::vector<std::string> HeaderValues(const std::string& block, const std::string& name) {
  std::vector<std::string> values;
  // Starting at the first line break skips the status line, which could otherwise be taken for a
  // header if it held a colon.
  std::size_t start = block.find("\r\n");
  while (start != std::string::npos && start + 2 < block.size()) {
    start += 2;
    const std::size_t end = block.find("\r\n", start);
    // On a last line without a line break end is npos; the length is then larger than what is
    // left, substr stops at the end of the block, and the loop ends.
    const std::string line = block.substr(start, end - start);
    const std::size_t colon = line.find(':');
    if (colon != std::string::npos && EqualNoCase(line.substr(0, colon), name))
      values.push_back(Trimmed(line.substr(colon + 1)));
    start = end;
  }
  return values;
}

// Gives the first value when the header is repeated. The output stays untouched when the header is
// missing, which OnHeaderBlockEnd relies on for its empty location.
bool FindHeader(const std::string& block, const std::string& name, std::string& value) {
  const std::vector<std::string> values = HeaderValues(block, name);
  if (values.empty()) return false;
  value = values.front();
  return true;
}

// Plain decimal digits within curl's signed 64-bit sizes.
bool ParseLength(const std::string& text, std::uint64_t& value) {
  constexpr std::uint64_t kMax = static_cast<std::uint64_t>(INT64_MAX);
  value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
    const std::uint64_t digit = static_cast<std::uint64_t>(c - '0');
    // Tests before multiplying, so the value cannot overflow. The limit is 9223372036854775807:
    // after 922337203685477580 a digit 7 still fits, while for 8 the right side drops to
    // 922337203685477579 and the text is refused.
    if (value > (kMax - digit) / 10) return false;
    value = value * 10 + digit;
  }
  // An empty text has passed the loop without a digit, so it is refused here.
  return !text.empty();
}

// Whether a response's body framing can be trusted. A Transfer-Encoding must
// be "chunked" alone: curl would decode other codings, and bodies are never
// decoded here. Without one, every Content-Length must be one plain number:
// of two different lengths one is wrong, and a length read another way than
// the server meant it frames another body.
bool HasSoundFraming(const std::string& block) {
  const std::vector<std::string> codings = HeaderValues(block, "Transfer-Encoding");
  if (!codings.empty()) return codings.size() == 1 && EqualNoCase(codings.front(), "chunked");
  const std::vector<std::string> lengths = HeaderValues(block, "Content-Length");
  std::uint64_t previous = 0;
  for (std::size_t i = 0; i < lengths.size(); ++i) {
    std::uint64_t length = 0;
    // Values are compared as numbers: 5 and 005 agree, 5 and 6 do not. A list such as "5, 5" in
    // one header is refused because of its comma. With no such header at all the loop is skipped
    // and the framing is accepted.
    if (!ParseLength(lengths[i], length) || (i > 0 && length != previous)) return false;
    previous = length;
  }
  return true;
}

std::string gTrustedRoots;  // guarded by gTableMutex
// Guards the handle table, the key counter and the trusted roots. It is held just for lookups and
// short updates, never during a transfer, so a blocked request does not stop other handles from
// being used or closed.
std::mutex gTableMutex;
std::unordered_map<HINTERNET, std::shared_ptr<Handle>> gHandles;
// Handle values count up and are never given out twice, so that a value a
// thread still holds after another closed it cannot reach a newer handle.
std::uintptr_t gLastKey = 0;  // guarded by gTableMutex

// One HTTP exchange, redirects included. Apart from closed its fields have no lock, so calls on
// the same request must not overlap; closing is the exception, as it sets the atomic flag and
// wakes the poll. The callbacks run inside curl calls made by the thread that uses the request.
struct Request : Handle {
  ~Request() override {
    // The order matters: the easy handle has to leave the multi handle before it is cleaned up,
    // and the multi handle goes after it. The header list is freed last because curl keeps a
    // pointer to it instead of a copy.
    if (easy_ != nullptr) {
      if (active_) curl_multi_remove_handle(multi_, easy_);
      curl_easy_cleanup(easy_);
    }
    curl_multi_cleanup(multi_);
    curl_slist_free_all(headerList_);
  }

  // Fields set before the transfer starts.
  std::shared_ptr<Connection> connection;
  std::string method;
  std::string url;  // the current URL, after redirects
  std::vector<std::pair<std::string, std::string>> headers;
  DWORD secureProtocols = kDefaultSecureProtocols;
  DWORD redirectPolicy = WINHTTP_OPTION_REDIRECT_POLICY_DISALLOW_HTTPS_TO_HTTP;
  long connectTimeoutMs = kDefaultConnectTimeoutMs;
  long sendTimeoutMs = kDefaultSendTimeoutMs;
  long receiveTimeoutMs = kDefaultReceiveTimeoutMs;

  CURLM* multi_ = curl_multi_init();

  bool Started() const { return started_; }
  bool HeadersDone() const { return headersDone_; }
  DWORD Status() const { return status_; }
  const std::string& HeaderBlock() const { return finalBlock_; }

  // Begins the exchange; totalLength bytes of body follow through Write.
  BOOL Start(std::uint64_t totalLength) {
    // A request can be sent once; the settings made before this point are what Launch passes to
    // curl.
    if (started_) return Fail(ERROR_WINHTTP_INCORRECT_HANDLE_STATE);
    started_ = true;
    bodyTotal_ = totalLength;
    if (!Launch()) return FALSE;
    // Returns once the request is out (and, with a body, the peer takes
    // body bytes) or the peer has answered.
    return Drive([this] { return readPaused_ || headersDone_ || (bodyTotal_ == 0 && RequestSent()); },
                 sendTimeoutMs);
  }

  // Hands one chunk to curl and waits until OnRead has taken all of it. Success means that curl
  // has the bytes, not that the peer has received them.
  BOOL Write(const void* data, DWORD size) {
    if (!started_) return Fail(ERROR_WINHTTP_INCORRECT_HANDLE_STATE);
    if (headersDone_) return TRUE;  // the peer answered early and takes no more of the body
    // Replacing the buffer loses nothing, because a successful earlier call returned only after
    // its chunk was used up or the response had come.
    upload_.assign(static_cast<const char*>(data), size);
    uploadPos_ = 0;
    Resume(readPaused_);
    return Drive([this] { return uploadPos_ == upload_.size() || headersDone_; }, sendTimeoutMs);
  }

  BOOL Receive() {
    if (!started_) return Fail(ERROR_WINHTTP_INCORRECT_HANDLE_STATE);
    // Changes what OnRead answers on an empty buffer from pausing to ending the body, so it has to
    // be set before curl is resumed and asks again.
    receiving_ = true;
    Resume(readPaused_);  // lets a short body end
    return Drive([this] { return headersDone_; }, receiveTimeoutMs);
  }

  // Waits for unread body bytes or a finished transfer. Success with a count of 0 means the end of
  // the body; a transfer that failed is not reported that way, as the condition also asks for
  // error_ to be 0.
  BOOL Available(DWORD* available) {
    if (!headersDone_) return Fail(ERROR_WINHTTP_INCORRECT_HANDLE_STATE);
    const auto ready = [this] { return download_.size() > downloadPos_ || (transferDone_ && error_ == 0); };
    if (!Drive(ready, receiveTimeoutMs))
      return FALSE;
    const std::size_t buffered = download_.size() - downloadPos_;
    if (available != nullptr) *available = static_cast<DWORD>(std::min<std::size_t>(buffered, 0xFFFFFFFFu));
    return TRUE;
  }

  // Returns what is buffered without waiting to fill the caller's buffer: with 300 bytes at hand
  // and a size of 1000 it copies 300. A successful read of 0 bytes into a non-empty buffer is the
  // end of the body.
  BOOL Read(void* buffer, DWORD size, DWORD* read) {
    DWORD available = 0;
    if (!Available(&available)) return FALSE;
    const DWORD n = std::min(size, available);
    std::memcpy(buffer, download_.data() + downloadPos_, n);
    downloadPos_ += n;
    // Bytes already read stay at the front until the buffer is drained, and are then dropped
    // together; downloadPos_ must go back to 0 with them.
    if (downloadPos_ == download_.size()) {
      download_.clear();
      downloadPos_ = 0;
    }
    if (read != nullptr) *read = n;
    // curl may call OnWrite from within this call, so the buffer positions have to be settled
    // before it. If more than the limit is still unread, OnWrite simply pauses again.
    Resume(writePaused_);
    return TRUE;
  }

 private:
  // Lets Start return for a request without a body, where no read pause signals that the request
  // has gone out.
  bool RequestSent() const {
    long bytes = 0;
    return curl_easy_getinfo(easy_, CURLINFO_REQUEST_SIZE, &bytes) == CURLE_OK && bytes > 0;
  }

  // Configures the easy handle from the current fields and adds it to the multi handle. Start uses
  // it for the first request and FollowRedirect for each later one, so it must work with a used
  // handle, which has to be out of multi_ by then.
  bool Launch() {
    const Session& session = *connection->session;
    if (easy_ == nullptr) easy_ = curl_easy_init();
    if (easy_ == nullptr) return Fail(ERROR_WINHTTP_INTERNAL_ERROR);
    // Removes options of the previous hop, such as an upload that a redirect has turned into a
    // GET. Live connections survive a reset and can be used again.
    curl_easy_reset(easy_);
    curl_easy_setopt(easy_, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy_, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
    // Without this curl may use signals for time-outs, which does not go well with several
    // threads.
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    // Sends a path such as /a/../b unchanged instead of letting curl shorten it to /b.
    curl_easy_setopt(easy_, CURLOPT_PATH_AS_IS, 1L);
    curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 0L);  // redirects are followed here, by policy
    // Each redirect is a new transfer from here, so this limit covers redirect targets as well.
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
    // An empty proxy also keeps curl from reading proxies from the environment.
    std::string proxy;
    if (session.namedProxy) {
      // Takes the first entry of a proxy list: "p1:80;p2:81" gives p1:80. Without a separator the
      // whole text is used.
      proxy = session.proxy.substr(0, session.proxy.find_first_of("; "));
      std::string bypass = session.proxyBypass;
      // The bypass list is separated by semicolons, while curl expects commas.
      std::replace(bypass.begin(), bypass.end(), ';', ',');
      curl_easy_setopt(easy_, CURLOPT_NOPROXY, bypass.c_str());
    }
    curl_easy_setopt(easy_, CURLOPT_PROXY, proxy.c_str());
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 asks that the certificate match the host name.
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy_, CURLOPT_SSLVERSION, TlsRange(secureProtocols));
    {
      // curl copies the string, so the lock is needed only while the option is set.
      std::lock_guard<std::mutex> lock(gTableMutex);
      if (!gTrustedRoots.empty()) curl_easy_setopt(easy_, CURLOPT_CAINFO, gTrustedRoots.c_str());
    }
    curl_easy_setopt(easy_, CURLOPT_CONNECTTIMEOUT_MS, connectTimeoutMs);
    curl_easy_setopt(easy_, CURLOPT_HEADERFUNCTION, &Request::OnHeader);
    curl_easy_setopt(easy_, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Request::OnWrite);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    if (bodyTotal_ > 0) {
      // Upload mode makes curl pull the body through OnRead, and its method is then PUT. Any other
      // method has to be put in its place by name.
      curl_easy_setopt(easy_, CURLOPT_UPLOAD, 1L);
      curl_easy_setopt(easy_, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(bodyTotal_));
      curl_easy_setopt(easy_, CURLOPT_READFUNCTION, &Request::OnRead);
      curl_easy_setopt(easy_, CURLOPT_READDATA, this);
      if (method != "PUT") curl_easy_setopt(easy_, CURLOPT_CUSTOMREQUEST, method.c_str());
    } else if (method == "HEAD") {
      // Setting HEAD merely as a custom method would leave curl waiting for the body that the
      // response's headers announce.
      curl_easy_setopt(easy_, CURLOPT_NOBODY, 1L);
    } else if (method != "GET") {
      curl_easy_setopt(easy_, CURLOPT_CUSTOMREQUEST, method.c_str());
    }
    // The previous hop's list can be freed now, since the reset above made curl forget it. The new
    // one has to live as long as the transfer.
    curl_slist_free_all(headerList_);
    headerList_ = nullptr;
    bool hasAccept = false;
    for (const auto& header : headers) {
      hasAccept = hasAccept || EqualNoCase(header.first, "Accept");
      headerList_ = curl_slist_append(headerList_, (header.first + ": " + header.second).c_str());
    }
    // curl's own defaults that WinHTTP would not send.
    headerList_ = curl_slist_append(headerList_, "Expect:");
    // A name with nothing after the colon tells curl to leave out its own header of that name.
    // This must not happen when the caller supplied an Accept.
    if (!hasAccept) headerList_ = curl_slist_append(headerList_, "Accept:");
    curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headerList_);

    block_.clear();
    headersDone_ = transferDone_ = false;
    // If the old target stayed, OnWrite would throw away the next response's body and Finished
    // would follow the same redirect again. The redirect count is not reset here, because it spans
    // the whole chain.
    redirectTarget_.clear();
    error_ = 0;
    if (curl_multi_add_handle(multi_, easy_) != CURLM_OK) return Fail(ERROR_WINHTTP_INTERNAL_ERROR);
    active_ = true;
    lastProgress_ = Clock::now();
    return true;
  }

  // Turns the protocol bits into curl's lowest and highest version. For the default, TLS 1.2 with
  // 1.3, low is 6 and high is 7, which gives 6 | (7 << 16) = 458758. The table has to stay in
  // ascending order, as the first match sets low and the last one sets high.
  static long TlsRange(DWORD protocols) {
    long low = 0;
    long high = 0;
    const std::pair<DWORD, long> versions[] = {
        {WINHTTP_FLAG_SECURE_PROTOCOL_TLS1, CURL_SSLVERSION_TLSv1_0},
        {WINHTTP_FLAG_SECURE_PROTOCOL_TLS1_1, CURL_SSLVERSION_TLSv1_1},
        {WINHTTP_FLAG_SECURE_PROTOCOL_TLS1_2, CURL_SSLVERSION_TLSv1_2},
        {WINHTTP_FLAG_SECURE_PROTOCOL_TLS1_3, CURL_SSLVERSION_TLSv1_3},
    };
    for (const auto& version : versions) {
      if ((protocols & version.first) == 0) continue;
      if (low == 0) low = version.second;
      high = version.second;
    }
    return low | (high << 16);  // CURL_SSLVERSION_MAX_x is the version shifted by 16
  }

  // Lets curl move data again in the direction that paused flag stands for.
  void Resume(bool& paused) {
    if (!paused) return;
    // Cleared before the mask is built, so that the other direction keeps its state: if both are
    // paused and reading resumes, CURLPAUSE_RECV stays set.
    paused = false;
    curl_easy_pause(easy_, (readPaused_ ? CURLPAUSE_SEND : 0) | (writePaused_ ? CURLPAUSE_RECV : 0));
  }

  // Runs the transfer until ready() holds. Fails on a closed handle, a
  // transfer error, or timeoutMs (0 = none) without progress.
  BOOL Drive(const std::function<bool()>& ready, long timeoutMs) {
    // Every blocking call starts with a fresh idle period, so time the caller spent between two
    // calls does not count.
    lastProgress_ = Clock::now();
    for (;;) {
      if (closed.load()) return Fail(ERROR_WINHTTP_OPERATION_CANCELLED);
      if (ready()) return TRUE;  // what arrived before a failure is still handed out
      if (error_ != 0) return Fail(error_);
      // The transfer ended without an error, yet what the caller waits for can no longer come.
      if (transferDone_) return Fail(ERROR_WINHTTP_INVALID_SERVER_RESPONSE);
      int running = 0;
      curl_multi_perform(multi_, &running);
      int queued = 0;
      while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
        if (message->msg == CURLMSG_DONE) Finished(message->data.result);
      }
      // Goes back to the checks at the top at once when there is something to decide, instead of
      // waiting in the poll first.
      if (closed.load() || error_ != 0 || ready() || transferDone_) continue;
      long wait = kPollSliceMs;
      if (timeoutMs > 0) {
        const auto idle =
            std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - lastProgress_).count();
        // The error is also stored, so later calls that find nothing ready fail with the same
        // time-out instead of continuing the transfer.
        if (idle >= timeoutMs) return Fail(error_ = ERROR_WINHTTP_TIMEOUT);
        // Keeps the poll from overshooting the limit: with a time-out of 30000 and 29980 ms idle
        // it waits 20 ms, not 50.
        wait = std::min<long>(wait, timeoutMs - static_cast<long>(idle));
      }
      curl_multi_poll(multi_, nullptr, 0, static_cast<int>(wait), nullptr);
    }
  }

  // Takes the result by value, because removing the easy handle invalidates the message it came
  // from. The removal also has to come first so that a redirect can add the handle again.
  void Finished(CURLcode code) {
    curl_multi_remove_handle(multi_, easy_);
    active_ = false;
    if (code == CURLE_OK && !redirectTarget_.empty()) {
      FollowRedirect();
      return;
    }
    transferDone_ = true;
    // When a callback stopped the transfer, curl reports just a write error; the cause that the
    // callback stored in error_ is kept instead.
    if (error_ != 0 || code == CURLE_OK) return;
    switch (code) {
      case CURLE_COULDNT_RESOLVE_HOST:
      case CURLE_COULDNT_RESOLVE_PROXY: error_ = ERROR_WINHTTP_NAME_NOT_RESOLVED; break;
      case CURLE_COULDNT_CONNECT: error_ = ERROR_WINHTTP_CANNOT_CONNECT; break;
      case CURLE_OPERATION_TIMEDOUT: error_ = ERROR_WINHTTP_TIMEOUT; break;
      case CURLE_SEND_ERROR:
      case CURLE_RECV_ERROR:
      case CURLE_PARTIAL_FILE:
      case CURLE_GOT_NOTHING: error_ = ERROR_WINHTTP_CONNECTION_ERROR; break;
      case CURLE_PEER_FAILED_VERIFICATION:
      case CURLE_SSL_CONNECT_ERROR:
      case CURLE_SSL_CACERT_BADFILE:
      case CURLE_SSL_CERTPROBLEM: error_ = ERROR_WINHTTP_SECURE_FAILURE; break;
      case CURLE_WEIRD_SERVER_REPLY: error_ = ERROR_WINHTTP_INVALID_SERVER_RESPONSE; break;
      case CURLE_URL_MALFORMAT: error_ = ERROR_WINHTTP_INVALID_URL; break;
      default: error_ = ERROR_WINHTTP_INTERNAL_ERROR; break;
    }
  }

  // Runs after the redirect response has been read to its end, and starts the next hop within the
  // same Drive call. The caller therefore sees one long wait and not the single hops.
  void FollowRedirect() {
    const std::string target = redirectTarget_;
    // A change of scheme, host or port counts as another origin. The headers are erased from the
    // request itself, so they do not come back if a later redirect returns to the first origin.
    if (OriginOf(target) != OriginOf(url)) {
      headers.erase(std::remove_if(headers.begin(), headers.end(),
                                   [](const std::pair<std::string, std::string>& header) {
                                     for (const char* name : kCredentialHeaders) {
                                       if (EqualNoCase(header.first, name)) return true;
                                     }
                                     return false;
                                   }),
                    headers.end());
    }
    if (redirectToGet_) {
      method = "GET";
      bodyTotal_ = 0;
      // These two describe a body that is no longer sent.
      headers.erase(std::remove_if(headers.begin(), headers.end(),
                                   [](const std::pair<std::string, std::string>& header) {
                                     return EqualNoCase(header.first, "Content-Length") ||
                                            EqualNoCase(header.first, "Content-Type");
                                   }),
                    headers.end());
    }
    url = target;
    ++redirects_;
    // A failed launch has to end up in error_; otherwise Drive would go on waiting for a transfer
    // that was never added.
    if (!Launch() && error_ == 0) error_ = GetLastError();
  }

  // Decides at the end of a response's header block whether to follow it.
  void OnHeaderBlockEnd() {
    // An interim response such as 100 is dropped, and the wait goes on for the response that
    // follows it.
    if (status_ >= 100 && status_ < 200) {
      block_.clear();
      return;
    }
    if (!HasSoundFraming(block_)) {
      error_ = ERROR_WINHTTP_INVALID_SERVER_RESPONSE;  // ends the transfer before any body byte
      return;
    }
    const bool redirect = status_ == 301 || status_ == 302 || status_ == 303 || status_ == 307 || status_ == 308;
    std::string location;
    if (redirect) FindHeader(block_, "Location", location);
    std::string target;
    // A redirect status without a usable Location leaves target empty, and the response is then
    // handed to the caller as it is.
    if (!location.empty()) target = ResolveLocation(url, location);
    const bool fromHttps = url.rfind("https:", 0) == 0;
    // The colon is part of the test because "http" alone would match https too.
    const bool toHttp = target.rfind("http:", 0) == 0;
    bool follow = !target.empty() && redirectPolicy != WINHTTP_OPTION_REDIRECT_POLICY_NEVER;
    if (redirectPolicy == WINHTTP_OPTION_REDIRECT_POLICY_DISALLOW_HTTPS_TO_HTTP && fromHttps && toHttp) follow = false;
    // redirects_ counts the hops already taken, so ten are followed and the eleventh ends in an
    // error.
    if (follow && redirects_ >= kMaxRedirects) {
      error_ = ERROR_WINHTTP_REDIRECT_FAILED;  // a loop, or a chain too long to follow
      return;
    }
    if (follow) {
      // A 303 turns the next request into a GET, and so does a 301 or 302 after a POST. Other
      // cases keep the method: a PUT answered with 301 stays a PUT, and 307 and 308 never change
      // it.
      redirectToGet_ = status_ == 303 || ((status_ == 301 || status_ == 302) && method == "POST");
      // A POST with a body therefore passes a 302, where the body is dropped, but fails on a 307,
      // which would need the body again.
      if (bodyTotal_ > 0 && !redirectToGet_) {
        error_ = ERROR_WINHTTP_RESEND_REQUEST;  // the body was streamed and is gone
      }
      // headersDone_ stays false on this path, so callers go on waiting for the next hop, while
      // OnWrite discards this response's body.
      redirectTarget_ = target;
      block_.clear();
      return;
    }
    finalBlock_ = block_ + "\r\n";
    headersDone_ = true;
  }

  // curl calls this once for each header line, line break included. Returning anything but the
  // full length aborts the transfer.
  static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
    auto& self = *static_cast<Request*>(user);
    const std::size_t length = size * count;
    self.lastProgress_ = Clock::now();
    std::string line(data, length);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    if (line.rfind("HTTP/", 0) == 0) {
      self.block_.clear();
      const std::size_t space = line.find(' ');
      // In "HTTP/1.1 404 Not Found" the number is read from behind the first space and stops at
      // the next one, giving 404. A status line without a space gives 0.
      self.status_ = space == std::string::npos ? 0 : static_cast<DWORD>(std::strtoul(line.c_str() + space + 1, nullptr, 10));
    }
    if (line.empty()) {
      self.OnHeaderBlockEnd();
      // The blank line is at least one byte long, so 0 always differs from its length and stops
      // the transfer.
      return self.error_ == 0 ? length : 0;
    }
    // Every line is stored with the same ending, which HeaderValues needs to split the block.
    self.block_ += line + "\r\n";
    return length;
  }

  static std::size_t OnWrite(char* data, std::size_t size, std::size_t count, void* user) {
    auto& self = *static_cast<Request*>(user);
    const std::size_t length = size * count;
    self.lastProgress_ = Clock::now();
    if (!self.redirectTarget_.empty()) return length;  // body of a redirect that is followed
    // The limit is tested before appending, so the buffer may pass it by one chunk: with 1048575
    // bytes unread, a chunk of 16384 is still taken and leaves 1064959. A chunk refused with a
    // pause is kept by curl and delivered again after Resume.
    if (self.download_.size() - self.downloadPos_ >= kMaxBufferedDownload) {
      self.writePaused_ = true;
      return CURL_WRITEFUNC_PAUSE;
    }
    self.download_.append(data, length);
    return length;
  }

  static std::size_t OnRead(char* buffer, std::size_t size, std::size_t count, void* user) {
    auto& self = *static_cast<Request*>(user);
    self.lastProgress_ = Clock::now();
    const std::size_t left = self.upload_.size() - self.uploadPos_;
    if (left == 0) {
      if (self.receiving_) return 0;  // the caller stopped writing: the body ends here
      self.readPaused_ = true;
      return CURL_READFUNC_PAUSE;
    }
    // curl's buffer may be smaller than the chunk; uploadPos_ remembers where the next call goes
    // on.
    const std::size_t n = std::min(left, size * count);
    std::memcpy(buffer, self.upload_.data() + self.uploadPos_, n);
    self.uploadPos_ += n;
    return n;
  }

  CURL* easy_ = nullptr;
  curl_slist* headerList_ = nullptr;
  bool started_ = false;
  bool active_ = false;  // easy_ is in multi_
  // Set once the caller asks for the response; from then on no more body is expected.
  bool receiving_ = false;
  // Set when curl wants body bytes and none are left. Start also takes it as the sign that the
  // peer can be sent the body.
  bool readPaused_ = false;
  // Set when the download buffer is full; Read lifts it.
  bool writePaused_ = false;
  // status_ and finalBlock_ may be handed to the caller from here on.
  bool headersDone_ = false;
  // Not set for a response whose redirect is followed, since the exchange goes on.
  bool transferDone_ = false;
  bool redirectToGet_ = false;
  int redirects_ = 0;
  // The failure Drive reports, 0 while there is none. Bytes that are already buffered are still
  // handed out first.
  DWORD error_ = 0;
  DWORD status_ = 0;
  // 0 means no body; Launch then sets up no upload.
  std::uint64_t bodyTotal_ = 0;
  std::string upload_;
  std::size_t uploadPos_ = 0;
  std::string download_;
  std::size_t downloadPos_ = 0;
  std::string block_;       // header lines of the response being read
  std::string finalBlock_;  // the final response's header block, blank line included
  std::string redirectTarget_;
  // Moved forward by the three callbacks and read by Drive for its idle limit.
  Clock::time_point lastProgress_;
};

HINTERNET Register(std::shared_ptr<Handle> handle) {
  // A static local is initialised once even when several threads arrive together. The first handle
  // has to be a session, so curl is ready before any request creates its multi handle.
  static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  if (!initialised) {
    SetLastError(ERROR_WINHTTP_INTERNAL_ERROR);
    return nullptr;
  }
  std::lock_guard<std::mutex> lock(gTableMutex);
  // Counting up before use makes the first key 1, so no handle equals the null that signals
  // failure.
  HINTERNET key = reinterpret_cast<HINTERNET>(++gLastKey);
  gHandles.emplace(key, std::move(handle));
  return key;
}

// Looks up a key and checks the type, with a different error for an unknown handle and for one of
// another kind. The shared pointer it returns keeps the object alive for the whole call, even if
// another thread closes the handle meanwhile.
template <class T>
std::shared_ptr<T> Find(HINTERNET key) {
  std::shared_ptr<Handle> handle;
  {
    std::lock_guard<std::mutex> lock(gTableMutex);
    const auto found = gHandles.find(key);
    if (found != gHandles.end()) handle = found->second;
  }
  if (handle == nullptr) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  auto typed = std::dynamic_pointer_cast<T>(handle);
  if (typed == nullptr) SetLastError(ERROR_WINHTTP_INCORRECT_HANDLE_TYPE);
  return typed;
}

// Copies text as UTF-16 with a terminator into buffer when it fits; length is
// in bytes. The size reported when it does not fit includes the terminator
// only when withTerminator is set.
BOOL CopyOut(const std::string& text, LPVOID buffer, LPDWORD length, bool withTerminator) {
  if (length == nullptr) return Fail(ERROR_INVALID_PARAMETER);
  const std::u16string wide = Widen(text);
  // For the text "42" this is 6 bytes. A buffer that is large enough gets all 6 and length becomes
  // 4; for one that is too small length becomes 6 or 4, depending on withTerminator.
  const DWORD needed = static_cast<DWORD>((wide.size() + 1) * sizeof(char16_t));
  if (buffer == nullptr || *length < needed) {
    *length = withTerminator ? needed : needed - static_cast<DWORD>(sizeof(char16_t));
    return Fail(ERROR_INSUFFICIENT_BUFFER);
  }
  std::memcpy(buffer, wide.c_str(), needed);
  *length = needed - static_cast<DWORD>(sizeof(char16_t));
  return TRUE;
}

bool IsTokenChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || std::strchr("!#$%&'*+-.^_`|~", c) != nullptr;
}

}  // namespace

HINTERNET WinHttpOpen(LPCWSTR, DWORD accessType, LPCWSTR proxy, LPCWSTR proxyBypass, DWORD flags) {
  // Any flag is refused, and so is every access type but these two; in particular there is no
  // asynchronous mode.
  if (flags != 0 || (accessType != WINHTTP_ACCESS_TYPE_NO_PROXY && accessType != WINHTTP_ACCESS_TYPE_NAMED_PROXY)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  auto session = std::make_shared<Session>();
  session->namedProxy = accessType == WINHTTP_ACCESS_TYPE_NAMED_PROXY;
  if (session->namedProxy) {
    session->proxy = Narrow(proxy);
    session->proxyBypass = Narrow(proxyBypass);
  }
  return Register(std::move(session));
}

// Works on a session, for requests opened later, or on a single request that has not been started.
BOOL WinHttpSetOption(HINTERNET handle, DWORD option, LPVOID buffer, DWORD length) {
  if (option != WINHTTP_OPTION_SECURE_PROTOCOLS && option != WINHTTP_OPTION_REDIRECT_POLICY)
    return Fail(ERROR_WINHTTP_INVALID_OPTION);
  if (buffer == nullptr || length != sizeof(DWORD)) return Fail(ERROR_INVALID_PARAMETER);
  DWORD value;
  std::memcpy(&value, buffer, sizeof value);
  const DWORD known = WINHTTP_FLAG_SECURE_PROTOCOL_SSL3 | WINHTTP_FLAG_SECURE_PROTOCOL_TLS1 |
                      WINHTTP_FLAG_SECURE_PROTOCOL_TLS1_1 | WINHTTP_FLAG_SECURE_PROTOCOL_TLS1_2 |
                      WINHTTP_FLAG_SECURE_PROTOCOL_TLS1_3;
  // Refuses unknown bits, and a value that is empty once SSL 3.0 is taken out. SSL 3.0 together
  // with TLS 1.2 is accepted; TlsRange has no entry for the former and starts at 1.2.
  if (option == WINHTTP_OPTION_SECURE_PROTOCOLS &&
      ((value & ~known) != 0 || (value & ~WINHTTP_FLAG_SECURE_PROTOCOL_SSL3) == 0)) {
    return Fail(ERROR_INVALID_PARAMETER);  // SSL 3.0 alone cannot be spoken here
  }
  if (option == WINHTTP_OPTION_REDIRECT_POLICY && value > WINHTTP_OPTION_REDIRECT_POLICY_ALWAYS)
    return Fail(ERROR_INVALID_PARAMETER);
  // Find is not used because two handle types are valid here.
  std::shared_ptr<Handle> target;
  {
    std::lock_guard<std::mutex> lock(gTableMutex);
    const auto found = gHandles.find(handle);
    if (found != gHandles.end()) target = found->second;
  }
  DWORD* protocols = nullptr;
  DWORD* policy = nullptr;
  if (auto session = std::dynamic_pointer_cast<Session>(target)) {
    protocols = &session->secureProtocols;
    policy = &session->redirectPolicy;
  } else if (auto request = std::dynamic_pointer_cast<Request>(target)) {
    if (request->Started()) return Fail(ERROR_WINHTTP_INCORRECT_HANDLE_STATE);
    protocols = &request->secureProtocols;
    policy = &request->redirectPolicy;
  } else {
    return Fail(target == nullptr ? ERROR_INVALID_HANDLE : ERROR_WINHTTP_INCORRECT_HANDLE_TYPE);
  }
  *(option == WINHTTP_OPTION_SECURE_PROTOCOLS ? protocols : policy) = value;
  return TRUE;
}

// Splits a URL without copying: the pointers handed out point into the caller's url, so they live
// as long as it does and the parts are not terminated. A part is filled in only if its length
// field is not 0 on entry. For the authority u:p@h:81 the user is u, the password p, the host h
// and the port 81.
BOOL WinHttpCrackUrl(LPCWSTR url, DWORD length, DWORD flags, URL_COMPONENTS* parts) {
  if (url == nullptr || parts == nullptr || flags != 0 || parts->dwStructSize != sizeof(URL_COMPONENTS))
    return Fail(ERROR_INVALID_PARAMETER);
  const std::size_t size = length == 0 ? WideLength(url) : length;
  const std::u16string text(url, size);
  const std::size_t schemeEnd = text.find(u"://");
  if (schemeEnd == std::u16string::npos) return Fail(ERROR_WINHTTP_UNRECOGNIZED_SCHEME);
  const std::string scheme = Narrow(url, schemeEnd);
  INTERNET_SCHEME kind;
  if (EqualNoCase(scheme, "http")) {
    kind = INTERNET_SCHEME_HTTP;
  } else if (EqualNoCase(scheme, "https")) {
    kind = INTERNET_SCHEME_HTTPS;
  } else {
    return Fail(ERROR_WINHTTP_UNRECOGNIZED_SCHEME);
  }
  const std::size_t authorityStart = schemeEnd + 3;
  std::size_t authorityEnd = text.find_first_of(u"/?#", authorityStart);
  if (authorityEnd == std::u16string::npos) authorityEnd = size;
  std::size_t hostStart = authorityStart;
  // Searches backwards from the end of the authority, so an @ in the path is ignored and one
  // inside the password stays part of it.
  const std::size_t at = text.rfind(u'@', authorityEnd);
  std::size_t userEnd = authorityStart;
  if (at != std::u16string::npos && at >= authorityStart) {
    userEnd = at;
    hostStart = at + 1;
  }
  std::size_t hostEnd;
  std::size_t portStart = std::u16string::npos;
  // An address in brackets contains colons itself, so the port is looked for behind the closing
  // bracket: [::1]:81 gives the host ::1 and the port 81.
  if (hostStart < authorityEnd && text[hostStart] == u'[') {
    hostEnd = text.find(u']', hostStart);
    if (hostEnd == std::u16string::npos || hostEnd >= authorityEnd) return Fail(ERROR_WINHTTP_INVALID_URL);
    ++hostStart;
    if (hostEnd + 1 < authorityEnd && text[hostEnd + 1] == u':') portStart = hostEnd + 2;
    else if (hostEnd + 1 != authorityEnd) return Fail(ERROR_WINHTTP_INVALID_URL);
  } else {
    hostEnd = text.find(u':', hostStart);
    if (hostEnd == std::u16string::npos || hostEnd > authorityEnd) {
      hostEnd = authorityEnd;
    } else {
      portStart = hostEnd + 1;
    }
  }
  if (hostEnd == hostStart) return Fail(ERROR_WINHTTP_INVALID_URL);
  INTERNET_PORT port = kind == INTERNET_SCHEME_HTTPS ? INTERNET_DEFAULT_HTTPS_PORT : INTERNET_DEFAULT_HTTP_PORT;
  if (portStart != std::u16string::npos) {
    const std::size_t portEnd = authorityEnd;
    // Five digits at most keep the sum at 99999 or less, so it cannot overflow; the range check
    // below then refuses a port such as 70000. A colon with nothing behind it is an error.
    if (portStart == portEnd || portEnd - portStart > 5) return Fail(ERROR_WINHTTP_INVALID_URL);
    unsigned long value = 0;
    for (std::size_t i = portStart; i < portEnd; ++i) {
      if (text[i] < u'0' || text[i] > u'9') return Fail(ERROR_WINHTTP_INVALID_URL);
      value = value * 10 + (text[i] - u'0');
    }
    if (value == 0 || value > 65535) return Fail(ERROR_WINHTTP_INVALID_URL);
    port = static_cast<INTERNET_PORT>(value);
  }
  // A caller that does not ask for the extra info gets it as part of the path: /a?b is split into
  // /a and ?b, or given as /a?b whole. The min covers a URL without a query or fragment, where the
  // search gives npos.
  const std::size_t extraStart = parts->dwExtraInfoLength != 0 ? std::min(text.find_first_of(u"?#", authorityEnd), size) : size;
  auto set = [url](LPWSTR& pointer, DWORD& partLength, std::size_t begin, std::size_t end) {
    if (partLength == 0) return;
    pointer = const_cast<LPWSTR>(url + begin);
    partLength = static_cast<DWORD>(end - begin);
  };
  set(parts->lpszScheme, parts->dwSchemeLength, 0, schemeEnd);
  const std::size_t colon = text.find(u':', authorityStart);
  const bool hasUser = userEnd > authorityStart;
  // The first colon inside the user information separates name and password. A colon behind it
  // belongs to the host or port and is ignored by the comparison.
  const std::size_t nameEnd = hasUser && colon < userEnd ? colon : userEnd;
  set(parts->lpszUserName, parts->dwUserNameLength, authorityStart, hasUser ? nameEnd : authorityStart);
  set(parts->lpszPassword, parts->dwPasswordLength, hasUser && nameEnd < userEnd ? nameEnd + 1 : userEnd, userEnd);
  set(parts->lpszHostName, parts->dwHostNameLength, hostStart, hostEnd);
  set(parts->lpszUrlPath, parts->dwUrlPathLength, authorityEnd, extraStart);
  set(parts->lpszExtraInfo, parts->dwExtraInfoLength, extraStart, size);
  parts->nScheme = kind;
  parts->nPort = port;
  return TRUE;
}

// Only records where to connect; the network is first used when a request is sent.
HINTERNET WinHttpConnect(HINTERNET sessionHandle, LPCWSTR serverName, INTERNET_PORT port, DWORD) {
  auto session = Find<Session>(sessionHandle);
  if (session == nullptr) return nullptr;
  if (serverName == nullptr || serverName[0] == 0) {
    SetLastError(ERROR_WINHTTP_INVALID_URL);
    return nullptr;
  }
  auto connection = std::make_shared<Connection>();
  connection->session = session;
  connection->host = Narrow(serverName);
  connection->port = port;
  return Register(std::move(connection));
}

HINTERNET WinHttpOpenRequest(HINTERNET connectionHandle, LPCWSTR verb, LPCWSTR objectName, LPCWSTR, LPCWSTR,
                             LPCWSTR*, DWORD flags) {
  auto connection = Find<Connection>(connectionHandle);
  if (connection == nullptr) return nullptr;
  auto request = std::make_shared<Request>();
  if (request->multi_ == nullptr) {
    SetLastError(ERROR_WINHTTP_INTERNAL_ERROR);
    return nullptr;
  }
  const bool secure = (flags & WINHTTP_FLAG_SECURE) != 0;
  INTERNET_PORT port = connection->port;
  if (port == INTERNET_DEFAULT_PORT) port = secure ? INTERNET_DEFAULT_HTTPS_PORT : INTERNET_DEFAULT_HTTP_PORT;
  std::string object = Narrow(objectName);
  if (object.empty() || object[0] != '/') object.insert(0, "/");
  // Puts back the brackets that WinHttpCrackUrl takes off: a host with a colon is an IPv6 address,
  // so ::1 becomes [::1] and its colons are not read as a port.
  const std::string host =
      connection->host.find(':') != std::string::npos ? "[" + connection->host + "]" : connection->host;
  request->connection = connection;
  request->method = verb == nullptr || verb[0] == 0 ? "GET" : Narrow(verb);
  request->url = std::string(secure ? "https://" : "http://") + host + ":" + std::to_string(port) + object;
  request->secureProtocols = connection->session->secureProtocols;
  request->redirectPolicy = connection->session->redirectPolicy;
  return Register(std::move(request));
}

BOOL WinHttpSetTimeouts(HINTERNET requestHandle, int, int connectTimeout, int sendTimeout, int receiveTimeout) {
  if (connectTimeout < -1 || sendTimeout < -1 || receiveTimeout < -1) return Fail(ERROR_INVALID_PARAMETER);
  auto request = Find<Request>(requestHandle);
  if (request == nullptr) return FALSE;
  // 0 and -1 both wait without limit.
  request->connectTimeoutMs = connectTimeout > 0 ? connectTimeout : 0;
  // Start and Write use the send limit, the calls that wait for the response or its body use the
  // receive limit; 0 switches off the idle check in Drive.
  request->sendTimeoutMs = sendTimeout > 0 ? sendTimeout : 0;
  request->receiveTimeoutMs = receiveTimeout > 0 ? receiveTimeout : 0;
  return TRUE;
}

// Parses the whole block before touching the request, so that one bad line leaves its headers as
// they were.
BOOL WinHttpAddRequestHeaders(HINTERNET requestHandle, LPCWSTR headers, DWORD length, DWORD modifiers) {
  if (headers == nullptr || modifiers != WINHTTP_ADDREQ_FLAG_ADD) return Fail(ERROR_INVALID_PARAMETER);
  auto request = Find<Request>(requestHandle);
  if (request == nullptr) return FALSE;
  if (request->Started()) return Fail(ERROR_WINHTTP_INCORRECT_HANDLE_STATE);
  // A length of -1 means that the text is terminated and has to be measured.
  const std::string block = Narrow(headers, length == static_cast<DWORD>(-1) ? WideLength(headers) : length);
  std::vector<std::pair<std::string, std::string>> parsed;
  std::size_t start = 0;
  while (start < block.size()) {
    std::size_t end = block.find("\r\n", start);
    if (end == std::string::npos) end = block.size();
    const std::string line = block.substr(start, end - start);
    start = end + 2;
    if (line.empty()) continue;
    const std::size_t colon = line.find(':');
    if (colon == 0 || colon == std::string::npos) return Fail(ERROR_INVALID_PARAMETER);
    const std::string name = line.substr(0, colon);
    if (!std::all_of(name.begin(), name.end(), IsTokenChar)) return Fail(ERROR_INVALID_PARAMETER);
    std::string value = line.substr(colon + 1);
    // Lines are split at CR LF pairs only, so a single CR or LF can still be inside a value. Sent
    // as it is, it could start a header line of its own.
    if (value.find_first_of(std::string("\r\n\0", 3)) != std::string::npos) return Fail(ERROR_INVALID_PARAMETER);
    value.erase(0, value.find_first_not_of(" \t") == std::string::npos ? value.size() : value.find_first_not_of(" \t"));
    parsed.emplace_back(name, value);
  }
  request->headers.insert(request->headers.end(), parsed.begin(), parsed.end());
  return TRUE;
}

BOOL WinHttpSendRequest(HINTERNET requestHandle, LPCWSTR headers, DWORD headersLength, LPVOID optional,
                        DWORD optionalLength, DWORD totalLength, DWORD_PTR) {
  if (optional != nullptr || optionalLength != 0) return Fail(ERROR_INVALID_PARAMETER);  // bodies stream through WriteData
  // Has to come before the size is worked out below, because a Content-Length may be among these
  // headers. They stay on the request even if sending fails.
  if (headers != nullptr && headersLength != 0 &&
      !WinHttpAddRequestHeaders(requestHandle, headers, headersLength, WINHTTP_ADDREQ_FLAG_ADD)) {
    return FALSE;
  }
  auto request = Find<Request>(requestHandle);
  if (request == nullptr) return FALSE;
  std::uint64_t total = totalLength;
  if (total == 0) {
    // A body above 4 GB announces its size only in its Content-Length header.
    for (const auto& header : request->headers) {
      // Read only when totalLength is 0; of several such headers the last one counts. If there is
      // none the total stays 0 and the request has no body.
      if (EqualNoCase(header.first, "Content-Length")) total = std::strtoull(header.second.c_str(), nullptr, 10);
    }
  }
  return request->Start(total);
}

BOOL WinHttpWriteData(HINTERNET requestHandle, LPCVOID buffer, DWORD toWrite, LPDWORD written) {
  if (buffer == nullptr && toWrite != 0) return Fail(ERROR_INVALID_PARAMETER);
  auto request = Find<Request>(requestHandle);
  if (request == nullptr) return FALSE;
  if (written != nullptr) *written = 0;
  if (!request->Write(buffer, toWrite)) return FALSE;
  // The full size is reported even if the peer answered early and Write dropped the chunk, so a
  // caller's write loop runs to its end and finds the answer in WinHttpReceiveResponse.
  if (written != nullptr) *written = toWrite;
  return TRUE;
}

BOOL WinHttpReceiveResponse(HINTERNET requestHandle, LPVOID) {
  auto request = Find<Request>(requestHandle);
  return request != nullptr && request->Receive();
}

BOOL WinHttpQueryHeaders(HINTERNET requestHandle, DWORD infoLevel, LPCWSTR, LPVOID buffer, LPDWORD bufferLength,
                         LPDWORD) {
  auto request = Find<Request>(requestHandle);
  if (request == nullptr) return FALSE;
  if (!request->HeadersDone()) return Fail(ERROR_WINHTTP_INCORRECT_HANDLE_STATE);
  if (infoLevel == (WINHTTP_QUERY_STATUS_CODE | WINHTTP_QUERY_FLAG_NUMBER)) {
    if (buffer == nullptr || bufferLength == nullptr || *bufferLength < sizeof(DWORD)) {
      // Tells the caller the size that is needed, provided there is a place to put it.
      if (bufferLength != nullptr) *bufferLength = sizeof(DWORD);
      return Fail(ERROR_INSUFFICIENT_BUFFER);
    }
    const DWORD status = request->Status();
    std::memcpy(buffer, &status, sizeof status);
    *bufferLength = sizeof status;
    return TRUE;
  }
  if (infoLevel == WINHTTP_QUERY_RAW_HEADERS_CRLF) return CopyOut(request->HeaderBlock(), buffer, bufferLength, true);
  if (infoLevel == WINHTTP_QUERY_CONTENT_LENGTH) {
    std::string value;
    // The value is handed out as text, not as a number, so it is not limited to what a DWORD can
    // hold.
    if (!FindHeader(request->HeaderBlock(), "Content-Length", value)) return Fail(ERROR_WINHTTP_HEADER_NOT_FOUND);
    return CopyOut(value, buffer, bufferLength, true);
  }
  return Fail(ERROR_INVALID_PARAMETER);
}

// Gives the URL the request has arrived at, which FollowRedirect updates on each hop.
BOOL WinHttpQueryOption(HINTERNET handle, DWORD option, LPVOID buffer, LPDWORD bufferLength) {
  if (option != WINHTTP_OPTION_URL) return Fail(ERROR_WINHTTP_INVALID_OPTION);
  auto request = Find<Request>(handle);
  if (request == nullptr) return FALSE;
  // The size asked for leaves out the terminator; the buffer must hold it too.
  return CopyOut(request->url, buffer, bufferLength, false);
}

BOOL WinHttpQueryDataAvailable(HINTERNET requestHandle, LPDWORD available) {
  auto request = Find<Request>(requestHandle);
  return request != nullptr && request->Available(available);
}

BOOL WinHttpReadData(HINTERNET requestHandle, LPVOID buffer, DWORD toRead, LPDWORD read) {
  if (buffer == nullptr && toRead != 0) return Fail(ERROR_INVALID_PARAMETER);
  auto request = Find<Request>(requestHandle);
  // Cleared before the outcome is known, so that a failed read does not leave an old count behind.
  if (read != nullptr) *read = 0;
  return request != nullptr && request->Read(buffer, toRead, read);
}

BOOL WinHttpCloseHandle(HINTERNET handle) {
  std::shared_ptr<Handle> closing;
  {
    std::lock_guard<std::mutex> lock(gTableMutex);
    const auto found = gHandles.find(handle);
    if (found == gHandles.end()) return Fail(ERROR_INVALID_HANDLE);
    // The table entry goes first, so new calls no longer find the handle. Closing a session or
    // connection does not end its requests, which hold their own references and test only their
    // own flag.
    closing = std::move(found->second);
    gHandles.erase(found);
  }
  // The flag has to be set before the wake-up; otherwise a woken call could find it unset and go
  // back to waiting.
  closing->closed.store(true);
  // A call blocked on this request wakes, sees the flag and fails; the
  // objects go when its last user lets them go.
  if (auto request = std::dynamic_pointer_cast<Request>(closing)) curl_multi_wakeup(request->multi_);
  return TRUE;
}

// Takes effect from the next Launch, including the next hop of a redirect. With an empty name
// curl's own default roots stay in use.
void WinHttpStandInSetTrustedRoots(const std::string& pemFile) {
  std::lock_guard<std::mutex> lock(gTableMutex);
  gTrustedRoots = pemFile;
}

std::size_t WinHttpStandInOpenHandles() {
  std::lock_guard<std::mutex> lock(gTableMutex);
  // Counts the table entries; an object whose handle was closed while a call still uses it is not
  // included.
  return gHandles.size();
}
