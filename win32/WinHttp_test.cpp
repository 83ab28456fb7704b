/*
 * Checks URL cracking, option, header and handle rules, and blocking calls, all without a peer
 * that ever answers. Crack wraps the URL parser for table-driven cases; the fixture opens a
 * session, a connection and a request for tests that send nothing; SilentPeer supplies a loopback
 * port on which a request can only wait. Handles are opened in the order session, connection,
 * request and closed in reverse. Failures are told apart by GetLastError, read right after the
 * failing call.
 */
#include "win32/WinHttp.h"

#include "win32/Kernel32.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace {

// Holds its own copies of the host and path, so a result does not depend on the cracked URL
// staying alive. After a failure only ok and error are set; the rest stays zero or empty.
struct Cracked {
  BOOL ok;
  DWORD error;
  std::u16string host;
  INTERNET_PORT port;
  INTERNET_SCHEME scheme;
  std::u16string path;
};

Cracked Crack(const std::u16string& url) {
  URL_COMPONENTS parts{};
  parts.dwStructSize = sizeof parts;
  // A length of -1 asks for a component. lpszExtraInfo is left at length 0, so the query and
  // fragment stay in the path: "/a?b=c#d" comes back whole.
  parts.dwHostNameLength = static_cast<DWORD>(-1);
  parts.dwUrlPathLength = static_cast<DWORD>(-1);
  // Cleared so that a code left by an earlier case cannot pass for this one.
  SetLastError(0);
  Cracked out{};
  out.ok = WinHttpCrackUrl(url.c_str(), static_cast<DWORD>(url.size()), 0, &parts);
  out.error = GetLastError();
  if (out.ok) {
    out.host.assign(parts.lpszHostName, parts.dwHostNameLength);
    out.path.assign(parts.lpszUrlPath, parts.dwUrlPathLength);
    out.port = parts.nPort;
    out.scheme = parts.nScheme;
  }
  return out;
}

// The cases also fix that the scheme matches in either letter case, user information is skipped,
// IPv6 brackets are dropped, a missing port becomes 80 or 443 by scheme, and "?q" gains no leading
// slash.
TEST(WinHttpCrackUrl, HostPortAndPathPointIntoTheUrl) {
  struct Case {
    std::u16string url;
    std::u16string host;
    INTERNET_PORT port;
    INTERNET_SCHEME scheme;
    std::u16string path;
  };
  const Case cases[] = {
      {u"https://example.test/api/v2/themes", u"example.test", 443, INTERNET_SCHEME_HTTPS, u"/api/v2/themes"},
      {u"http://127.0.0.1:8080/a?b=c#d", u"127.0.0.1", 8080, INTERNET_SCHEME_HTTP, u"/a?b=c#d"},
      {u"HTTP://user:pw@host.test", u"host.test", 80, INTERNET_SCHEME_HTTP, u""},
      {u"https://[::1]:4443/x", u"::1", 4443, INTERNET_SCHEME_HTTPS, u"/x"},
      {u"http://h.test?q", u"h.test", 80, INTERNET_SCHEME_HTTP, u"?q"},
  };
  for (const auto& c : cases) {
    const Cracked got = Crack(c.url);
    ASSERT_TRUE(got.ok) << got.error;
    EXPECT_EQ(got.host, c.host);
    EXPECT_EQ(got.port, c.port);
    EXPECT_EQ(got.scheme, c.scheme);
    EXPECT_EQ(got.path, c.path);
  }
}

// Ports 0 and 65536 lie just outside the valid range 1 to 65535, and "8a" shows that digits
// followed by a letter are not cut short to 8.
TEST(WinHttpCrackUrl, RefusesWhatIsNotAnHttpUrl) {
  struct Case {
    std::u16string url;
    DWORD error;
  };
  const Case cases[] = {
      {u"nonsense", ERROR_WINHTTP_UNRECOGNIZED_SCHEME}, {u"ftp://host/", ERROR_WINHTTP_UNRECOGNIZED_SCHEME},
      {u"http:///path", ERROR_WINHTTP_INVALID_URL},      {u"http://host:0/", ERROR_WINHTTP_INVALID_URL},
      {u"http://host:65536/", ERROR_WINHTTP_INVALID_URL}, {u"http://host:8a/", ERROR_WINHTTP_INVALID_URL},
      {u"http://[::1/", ERROR_WINHTTP_INVALID_URL},
  };
  for (const auto& c : cases) {
    const Cracked got = Crack(c.url);
    EXPECT_FALSE(got.ok);
    EXPECT_EQ(got.error, c.error);
  }
}

class WinHttpHandles : public ::testing::Test {
 protected:
  void SetUp() override {
    session_ = WinHttpOpen(u"", WINHTTP_ACCESS_TYPE_NO_PROXY, nullptr, nullptr, 0);
    ASSERT_NE(session_, nullptr);
    connection_ = WinHttpConnect(session_, u"127.0.0.1", port_, 0);
    ASSERT_NE(connection_, nullptr);
    request_ = WinHttpOpenRequest(connection_, u"GET", u"/", nullptr, nullptr, nullptr, 0);
    ASSERT_NE(request_, nullptr);
  }
  void TearDown() override {
    // A test that closes the request itself sets request_ to null, which avoids a second close
    // here.
    if (request_ != nullptr) WinHttpCloseHandle(request_);
    WinHttpCloseHandle(connection_);
    WinHttpCloseHandle(session_);
  }

  // Nothing has to listen on this port, because no test of this fixture sends request_.
  INTERNET_PORT port_ = 9;
  HINTERNET session_ = nullptr;
  HINTERNET connection_ = nullptr;
  HINTERNET request_ = nullptr;
};

TEST_F(WinHttpHandles, OptionsAndHeadersAreChecked) {
  struct Option {
    DWORD option;
    DWORD value;
    BOOL ok;
  };
  const Option options[] = {
      {WINHTTP_OPTION_SECURE_PROTOCOLS, 0x2800, TRUE}, {WINHTTP_OPTION_SECURE_PROTOCOLS, 0xAA0, TRUE},
      {WINHTTP_OPTION_SECURE_PROTOCOLS, 0x20, FALSE},  {WINHTTP_OPTION_SECURE_PROTOCOLS, 0, FALSE},
      {WINHTTP_OPTION_SECURE_PROTOCOLS, 0x1, FALSE},   {WINHTTP_OPTION_REDIRECT_POLICY, 2, TRUE},
      {WINHTTP_OPTION_REDIRECT_POLICY, 3, FALSE},      {12345, 0, FALSE},
  };
  for (const auto& o : options) {
    DWORD value = o.value;
    EXPECT_EQ(WinHttpSetOption(session_, o.option, &value, sizeof value), o.ok) << o.option << " " << o.value;
  }

  struct Block {
    std::u16string text;
    BOOL ok;
  };
  // Only CR LF separates headers, so a lone CR makes the block invalid. The space after the colon
  // is optional, but a name may not be empty or contain a space.
  const Block blocks[] = {
      {u"X-A: 1\r\nX-B: 2", TRUE}, {u"X-A:1", TRUE},       {u"no colon", FALSE},
      {u": empty name", FALSE},    {u"Bad Name: 1", FALSE}, {u"X-A: 1\rX-B: 2", FALSE},
  };
  for (const auto& b : blocks) {
    EXPECT_EQ(WinHttpAddRequestHeaders(request_, b.text.c_str(), static_cast<DWORD>(b.text.size()),
                                       WINHTTP_ADDREQ_FLAG_ADD),
              b.ok);
  }

  // A null buffer normally asks for the size needed; before a response exists, the handle's state
  // decides the error instead.
  DWORD size = 0;
  EXPECT_FALSE(WinHttpQueryHeaders(request_, WINHTTP_QUERY_RAW_HEADERS_CRLF, nullptr, nullptr, &size, nullptr));
  EXPECT_EQ(GetLastError(), ERROR_WINHTTP_INCORRECT_HANDLE_STATE) << "no response yet";
  EXPECT_FALSE(WinHttpSendRequest(session_, nullptr, 0, nullptr, 0, 0, 0));
  EXPECT_EQ(GetLastError(), ERROR_WINHTTP_INCORRECT_HANDLE_TYPE);
  EXPECT_TRUE(WinHttpCloseHandle(request_));
  EXPECT_FALSE(WinHttpCloseHandle(request_));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
  request_ = nullptr;
}

// Opening a request right after a close is when a freed address would most likely be reused as a
// handle value. Were that to happen, a stale copy of the old handle would act on the new request.
TEST_F(WinHttpHandles, ClosedHandleValuesAreNotGivenOutAgain) {
  for (int i = 0; i < 8; ++i) {
    const HINTERNET closed = request_;
    ASSERT_TRUE(WinHttpCloseHandle(closed));
    request_ = WinHttpOpenRequest(connection_, u"GET", u"/", nullptr, nullptr, nullptr, 0);
    ASSERT_NE(request_, nullptr);
    EXPECT_NE(request_, closed);
    EXPECT_FALSE(WinHttpSetTimeouts(closed, 0, 1, 1, 1)) << "a closed value reaches nothing";
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
  }
}

// A peer that takes the connection and never answers.
class SilentPeer {
 public:
  SilentPeer() {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (bind(listener_, reinterpret_cast<sockaddr*>(&address), size) == 0 && listen(listener_, 4) == 0 &&
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) == 0) {
      port = ntohs(address.sin_port);
    }
  }
  ~SilentPeer() { close(listener_); }
  INTERNET_PORT port = 0;

 private:
  int listener_;
};

TEST(WinHttpClose, FromAnotherThreadEndsABlockedCallPromptly) {
  SilentPeer peer;  // the kernel completes the connection; nobody reads or answers
  ASSERT_NE(peer.port, 0);
  HINTERNET session = WinHttpOpen(u"", WINHTTP_ACCESS_TYPE_NO_PROXY, nullptr, nullptr, 0);
  HINTERNET connection = WinHttpConnect(session, u"127.0.0.1", peer.port, 0);
  HINTERNET request = WinHttpOpenRequest(connection, u"GET", u"/", nullptr, nullptr, nullptr, 0);
  ASSERT_NE(request, nullptr);
  // -1 means the sender is still running; afterwards it holds the BOOL result, 0 or 1.
  std::atomic<int> outcome{-1};
  std::atomic<DWORD> error{0};
  std::thread sender([&] {
    const BOOL sent = WinHttpSendRequest(request, nullptr, 0, nullptr, 0, 0, 0) &&
                      WinHttpReceiveResponse(request, nullptr);
    // Stored before outcome, so a reader that sees a finished outcome also sees its error. It is
    // read on the thread whose call failed.
    error = GetLastError();
    outcome = sent;
  });
  // Gives the sender time to enter the blocking call, so that the close meets a call in progress.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_EQ(outcome.load(), -1) << "the call must still be blocked";
  EXPECT_TRUE(WinHttpCloseHandle(request));
  // Returns only once the blocked call has ended. The error checked below then shows that the
  // close ended it, not a time-out.
  sender.join();
  EXPECT_EQ(outcome.load(), FALSE);
  EXPECT_EQ(error.load(), ERROR_WINHTTP_OPERATION_CANCELLED);
  WinHttpCloseHandle(connection);
  WinHttpCloseHandle(session);
}

TEST(WinHttpTimeouts, ReceiveTimeoutEndsAWaitForAnAnswer) {
  SilentPeer peer;
  ASSERT_NE(peer.port, 0);
  HINTERNET session = WinHttpOpen(u"", WINHTTP_ACCESS_TYPE_NO_PROXY, nullptr, nullptr, 0);
  HINTERNET connection = WinHttpConnect(session, u"127.0.0.1", peer.port, 0);
  HINTERNET request = WinHttpOpenRequest(connection, u"GET", u"/", nullptr, nullptr, nullptr, 0);
  // The times are milliseconds: 1000 to connect, 300 each to send and receive. The connection
  // completes at once on loopback, so the wait for an answer is what runs out.
  ASSERT_TRUE(WinHttpSetTimeouts(request, 0, 1000, 300, 300));
  EXPECT_FALSE(WinHttpSendRequest(request, nullptr, 0, nullptr, 0, 0, 0) && WinHttpReceiveResponse(request, nullptr));
  EXPECT_EQ(GetLastError(), ERROR_WINHTTP_TIMEOUT);
  WinHttpCloseHandle(request);
  WinHttpCloseHandle(connection);
  WinHttpCloseHandle(session);
}

}  // namespace
