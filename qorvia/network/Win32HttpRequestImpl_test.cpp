// The transport against a real HTTP/HTTPS server on 127.0.0.1.
#include "qorvia/network/Win32HttpRequestImpl.h"

#include "qorvia/network/LoopbackServer.h"
#include "qorvia/network/RecordingListener.h"

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <cstdlib>
#include <fstream>
#include <future>
#include <limits>
#include <sstream>
#include <thread>
#include <vector>

namespace qorvia {
namespace network {
namespace {

class TransportTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { server_ = new LoopbackServer(); }
  static void TearDownTestSuite() {
    delete server_;
    server_ = nullptr;
  }
  void SetUp() override {
    ASSERT_TRUE(server_->Running()) << "the loopback server did not start";
    openHandles_ = WinHttpStandInOpenHandles();
  }
  // Whatever path a send took, it closed every handle it opened.
  void TearDown() override { EXPECT_EQ(WinHttpStandInOpenHandles(), openHandles_); }

  // A request to url with a recording listener and a 10 s time-out.
  boost::shared_ptr<HttpRequest> Make(const std::string& url, const std::string& method = kHttpMethodGet) {
    auto request = Win32HttpRequestImpl::Create();
    request->SetUrl(url);
    request->SetMethod(method);
    request->GetOptions()->SetTimeout(10);
    listener_ = boost::make_shared<RecordingListener>();
    request->SetListener(listener_);
    return request;
  }

  std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  static LoopbackServer* server_;
  boost::shared_ptr<RecordingListener> listener_;
  std::size_t openHandles_ = 0;
};

LoopbackServer* TransportTest::server_ = nullptr;

TEST_F(TransportTest, StatusCodesWithAndWithoutBodies) {
  struct Case {
    const char* path;
    HttpResult result;
    const char* body;
    const char* events;
  };
  const Case cases[] = {
      {"/status/200", 200, "status 200", "send response download complete"},
      {"/status/201", 201, "status 201", "send response download complete"},
      {"/status/404", 404, "status 404", "send response download complete"},
      {"/status/500", 500, "status 500", "send response download complete"},
      {"/status/204", 204, "", "send response complete"},
  };
  for (const auto& c : cases) {
    auto request = Make(server_->Http(c.path));
    EXPECT_EQ(request->Send(), c.result) << c.path;
    auto response = request->GetResponse();
    ASSERT_TRUE(response) << c.path;
    EXPECT_EQ(response->GetStatus(), c.result) << c.path;
    EXPECT_EQ(response->GetBody(), c.body) << c.path;
    EXPECT_EQ(response->GetUrl(), server_->Http(c.path));
    EXPECT_EQ(listener_->Events(), c.events) << c.path;
    EXPECT_EQ(listener_->BodyAtResponse(), "") << "the body is filled after the send, not during OnResponse";
    EXPECT_FALSE(listener_->SawEmptyRequest());
  }
}

TEST_F(TransportTest, ExactRequestBytesReachTheServer) {
  auto request = Make(server_->Http("/echo?q=a%20b#fragment"), kHttpMethodPost);
  request->SetHeader("X-B", "2");
  request->SetHeader("x-a", "1");
  request->SetHeader(kHttpHeaderContentType, kHttpContentTypeJson);
  request->SetBody("{\"k\":1}");
  ASSERT_EQ(request->Send(), 200u);
  const std::string expected = "POST /echo?q=a%20b HTTP/1.1\r\nHost: 127.0.0.1:" +
                               std::to_string(server_->HttpPort()) +
                               "\r\nContent-Type: application/json\r\nx-a: 1\r\nX-B: 2\r\nContent-Length: 7\r\n\r\n"
                               "{\"k\":1}";
  EXPECT_EQ(request->GetResponse()->GetBody(), expected);
  const auto uploads = listener_->Uploads();
  ASSERT_FALSE(uploads.empty());
  EXPECT_EQ(uploads.back().total, 7u);
  EXPECT_EQ(uploads.back().transferred, 7u);
  EXPECT_EQ(listener_->Events(), "send upload response download complete");
}

TEST_F(TransportTest, AnswerBeforeTheBodyIsTakenIsTheResult) {
  auto request = Make(server_->Http("/early"), kHttpMethodPost);
  request->SetBody(std::string(4 << 20, 'b'));
  ASSERT_EQ(request->Send(), 413u);
  EXPECT_EQ(request->GetResponse()->GetBody(), "too large");
}

TEST_F(TransportTest, EmptyBodyAndNoHeadersSendNoContentLength) {
  auto request = Make(server_->Http("/echo"), kHttpMethodPut);
  request->SetBody("");
  ASSERT_EQ(request->Send(), 200u);
  EXPECT_EQ(request->GetResponse()->GetBody(),
            "PUT /echo HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(server_->HttpPort()) + "\r\n\r\n");
}

TEST_F(TransportTest, ConnectionFailuresAndTimeouts) {
  {
    auto request = Make("http://127.0.0.1:" + std::to_string(UnusedLoopbackPort()) + "/");
    EXPECT_EQ(request->Send(), kHttpResultCannotConnect);
    EXPECT_FALSE(request->GetResponse());
    EXPECT_EQ(listener_->Events(), "send complete");
  }
  {
    auto request = Make(server_->Http("/silent"));
    request->GetOptions()->SetTimeout(1.0);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(request->Send(), kHttpResultTimeout);
    // The server itself gives up much later: the end must come from the 1 s time-out.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(8));
    EXPECT_FALSE(request->GetResponse());
  }
  {
    // Headers arrive, then the connection ends in the middle of the body.
    auto request = Make(server_->Http("/drop"));
    EXPECT_EQ(request->Send(), kHttpResultTimeout);
    ASSERT_TRUE(request->GetResponse());
    EXPECT_EQ(request->GetResponse()->GetStatus(), kHttpResultTimeout);
    EXPECT_EQ(request->GetResponse()->GetBody().size(), 1000u);
    EXPECT_EQ(listener_->Events(), "send response download complete");
  }
}

TEST_F(TransportTest, UrlsThatCannotBeSent) {
  const char* const urls[] = {"", "nonsense", "ftp://127.0.0.1/", "http:///path", "http://127.0.0.1:99999/",
                              "http://127.0.0.1:12a/"};
  for (const char* url : urls) {
    auto request = Make(url);
    EXPECT_EQ(request->Send(), kHttpResultFailed) << url;
    EXPECT_EQ(listener_->Events(), "complete") << url;
  }
}

TEST_F(TransportTest, HeadersWithLineBreaksOrNulAreRefused) {
  const std::pair<std::string, std::string> headers[] = {
      {"X-Evil", "a\r\nInjected: 1"}, {"X-Evil", "a\nb"}, {"X-Evil", std::string("a\0b", 3)},
      {"X-Evil\r\nInjected", "1"},    {"Bad:Name", "1"},   {"", "1"},
  };
  for (const auto& header : headers) {
    auto request = Make(server_->Http("/echo"));
    request->SetHeader(header.first, header.second);
    EXPECT_EQ(request->Send(), kHttpResultFailed) << header.first;
    EXPECT_EQ(listener_->Events(), "complete") << "nothing may be sent";
  }
}

TEST_F(TransportTest, ChunkedBodyAndRepeatedHeaders) {
  auto chunked = Make(server_->Http("/chunked"));
  ASSERT_EQ(chunked->Send(), 200u);
  EXPECT_EQ(chunked->GetResponse()->GetBody(), "piece0;piece1;piece2;piece3;piece4;");
  EXPECT_EQ(chunked->GetResponse()->GetHeader("transfer-encoding"), "chunked");

  // Chunking overrides a Content-Length sent beside it: the body is whole, in
  // memory and in a file, and not cut where that length ends.
  const std::string path = server_->Folder() + "/chunked.bin";
  for (bool toFile : {false, true}) {
    auto both = Make(server_->Http("/chunked?length=10"));
    both->GetOptions()->SetBufferSize(512);
    if (toFile) both->SetResponseFile(path);
    ASSERT_EQ(both->Send(), 200u) << toFile;
    EXPECT_EQ(toFile ? ReadFile(path) : both->GetResponse()->GetBody(), "piece0;piece1;piece2;piece3;piece4;");
    EXPECT_EQ(listener_->Downloads().back().total, 0u) << "no size is expected";
  }

  auto repeated = Make(server_->Http("/repeat"));
  ASSERT_EQ(repeated->Send(), 200u);
  auto response = repeated->GetResponse();
  EXPECT_EQ(response->GetHeader("X-REPEAT"), "first");
  EXPECT_EQ(response->GetHeader("HTTP/1.1"), "200 Test");
  EXPECT_EQ(response->GetHeader(kHttpHeaderContentLength), "1");
  EXPECT_EQ(response->GetHeaders()->size(), 4u);  // status line, X-Repeat, Content-Length, Connection
}

TEST_F(TransportTest, CodedBodiesArriveAsSent) {
  auto request = Make(server_->Http("/gzip"));
  ASSERT_EQ(request->Send(), 200u);
  const std::string body = request->GetResponse()->GetBody();
  ASSERT_GE(body.size(), 2u);
  EXPECT_EQ(static_cast<unsigned char>(body[0]), 0x1Fu) << "the gzip bytes themselves, not decoded";
  EXPECT_EQ(static_cast<unsigned char>(body[1]), 0x8Bu);
  EXPECT_EQ(request->GetResponse()->GetHeader(kHttpHeaderContentEncoding), kHttpEncodingGzip);
}

TEST_F(TransportTest, RedirectPolicies) {
  struct Case {
    std::string url;
    std::uint32_t policy;
    HttpResult result;
    std::string finalUrl;
  };
  const std::string target = server_->Http("/status/200");
  const std::string local = server_->Http("/redirect?to=/status/200");
  const std::string fromHttps = server_->Https("/redirect?to=" + target);
  const Case cases[] = {
      {local, 0, 302, local},
      {local, 1, 200, target},
      {local, 2, 200, target},
      {fromHttps, 0, 302, fromHttps},
      {fromHttps, 1, 302, fromHttps},
      {fromHttps, 2, 200, target},
  };
  for (const auto& c : cases) {
    auto request = Make(c.url);
    request->GetOptions()->SetRedirectPolicy(c.policy);
    EXPECT_EQ(request->Send(), c.result) << c.url << " policy " << c.policy;
    ASSERT_TRUE(request->GetResponse());
    EXPECT_EQ(request->GetResponse()->GetUrl(), c.finalUrl) << c.url << " policy " << c.policy;
  }
}

TEST_F(TransportTest, RedirectLoopFails) {
  auto loop = Make(server_->Http("/loop"));
  EXPECT_EQ(loop->Send(), kHttpResultFailed);
  EXPECT_FALSE(loop->GetResponse());
  auto never = Make(server_->Http("/loop"));
  never->GetOptions()->SetRedirectPolicy(0);
  EXPECT_EQ(never->Send(), 302u) << "a redirect not followed is the answer itself";
}

TEST_F(TransportTest, CrossOriginRedirectDropsCredentials) {
  const std::string port = std::to_string(server_->HttpPort());
  struct Case {
    std::string to;
    bool keepsCredentials;
  };
  const Case cases[] = {
      {"/echo", true},
      {"http://localhost:" + port + "/echo", false},  // another host is another origin
  };
  for (const auto& c : cases) {
    auto request = Make(server_->Http("/redirect?to=" + c.to));
    request->SetHeader(kHttpHeaderAuthorization, std::string(kHttpAuthorizationBearer) + "token");
    request->SetHeader("X-API-Key", "0123456789ABCDEF0123456789ABCDEF");
    request->SetHeader("X-Other", "kept");
    ASSERT_EQ(request->Send(), 200u) << c.to;
    const std::string echoed = request->GetResponse()->GetBody();
    EXPECT_NE(echoed.find("X-Other: kept"), std::string::npos) << echoed;
    EXPECT_EQ(echoed.find("Authorization: Bearer token") != std::string::npos, c.keepsCredentials) << echoed;
    EXPECT_EQ(echoed.find("X-API-Key: ") != std::string::npos, c.keepsCredentials) << echoed;
  }
}

// Answers that would pass a wrong body off as good or lead the caller's
// credentials elsewhere, beside answers that must keep working. Each is taken
// into memory and into a response file.
TEST_F(TransportTest, HostileAnswers) {
  const std::string port = std::to_string(server_->HttpPort());
  const std::string other = "localhost:" + port;  // another origin: another host
  const std::vector<std::string> credentials = {"Authorization", "Cookie", "X-API-Key", "Basic", "secret", "@"};
  const std::vector<std::string> sameOrigin = {"Authorization: Bearer token", "Proxy-Authorization: Basic cA==",
                                               "X-API-Key: key", "Cookie: session=1", "X-Other: kept"};
  struct Case {
    std::string what;
    std::string path;
    HttpResult result;
    const char* body;                 // the whole body of a good answer, or null for an echo
    std::vector<std::string> has;     // in the body
    std::vector<std::string> hasNot;  // neither in the body nor in the response's URL
    double timeout = 10;
  };
  const Case cases[] = {
      {"two lengths", "/answer?cl=5&cl=20&body=hello_and_fifteen_mo", kHttpResultFailed, nullptr, {}, {}},
      {"two lengths, the longer first", "/answer?cl=20&cl=5&body=hello_and_fifteen_mo", kHttpResultFailed, nullptr, {}, {}},
      {"equal lengths", "/answer?cl=5&cl=5", 200, "hello", {}, {}},
      {"a length with spaces around it", "/answer?cl=+5+", 200, "hello", {}, {}},
      {"hexadecimal length", "/answer?cl=0x5", kHttpResultFailed, nullptr, {}, {}},
      {"signed length", "/answer?cl=%2B5", kHttpResultFailed, nullptr, {}, {}},
      {"empty length", "/answer?cl=", kHttpResultFailed, nullptr, {}, {}},
      {"a list of lengths", "/answer?cl=5,5", kHttpResultFailed, nullptr, {}, {}},
      {"length past 64 bits", "/answer?cl=99999999999999999999999", kHttpResultFailed, nullptr, {}, {}},
      {"gzip, then chunked", "/answer?te=gzip,chunked", kHttpResultFailed, nullptr, {}, {}},
      {"gzip alone", "/answer?te=gzip", kHttpResultFailed, nullptr, {}, {}},
      {"deflate alone", "/answer?te=deflate", kHttpResultFailed, nullptr, {}, {}},
      {"chunked twice", "/answer?te=chunked,chunked", kHttpResultFailed, nullptr, {}, {}},
      {"chunked", "/answer?te=chunked", 200, "hello", {}, {}},
      {"chunked beside a length", "/answer?te=chunked&cl=2", 200, "hello", {}, {}},
      {"a broken chunk is a broken connection", "/answer?te=chunked&raw&body=zz%0D%0Ahello%0D%0A0%0D%0A%0D%0A",
       kHttpResultTimeout, nullptr, {}, {}},
      {"time-outs are per wait: 2 s of bytes 0.4 s apart", "/answer?cl=5&drip=0.4", 200, "hello", {}, {}, 1},
      {"redirect to another origin", "/redirect?to=http://" + other + "/echo", 200, nullptr,
       {"GET /echo HTTP/1.1\r\n", "X-Other: kept"}, credentials},
      {"user information in a redirect to another origin", "/redirect?to=http://u:secret@" + other + "/echo", 200,
       nullptr, {"GET /echo HTTP/1.1\r\n", "X-Other: kept"}, credentials},
      {"a user name in a redirect to another origin", "/redirect?to=http://u@" + other + "/echo", 200, nullptr,
       {"X-Other: kept"}, credentials},
      {"user information in a redirect to the same origin", "/redirect?to=http://u:secret@127.0.0.1:" + port + "/echo",
       200, nullptr, sameOrigin, {"secret", "@"}},
      {"redirect to the same origin", "/redirect?to=/echo", 200, nullptr, sameOrigin, {}},
  };
  const std::string path = server_->Folder() + "/answer.bin";
  for (const auto& c : cases) {
    for (bool toFile : {false, true}) {
      const std::string what = c.what + (toFile ? ", to a file" : ", in memory");
      std::remove(path.c_str());
      auto request = Make(server_->Http(c.path));
      request->GetOptions()->SetTimeout(c.timeout);
      request->SetHeader(kHttpHeaderAuthorization, std::string(kHttpAuthorizationBearer) + "token");
      request->SetHeader("Proxy-Authorization", "Basic cA==");
      request->SetHeader("X-API-Key", "key");
      request->SetHeader("Cookie", "session=1");
      request->SetHeader("X-Other", "kept");
      if (toFile) request->SetResponseFile(path);
      EXPECT_EQ(request->Send(), c.result) << what;
      auto response = request->GetResponse();
      const std::string body = toFile ? ReadFile(path) : response ? response->GetBody() : "";
      const std::string url = response ? response->GetUrl() : "";
      if (c.result >= kHttpResultFailed) {
        EXPECT_EQ(body, "") << what << ": nothing passes for a body";
        if (response) {
          EXPECT_EQ(response->GetStatus(), c.result) << what;
        }
        continue;
      }
      if (c.body != nullptr) {
        EXPECT_EQ(body, c.body) << what;
      }
      for (const auto& text : c.has) EXPECT_NE(body.find(text), std::string::npos) << what << ": " << text << "\n" << body;
      for (const auto& text : c.hasNot) {
        EXPECT_EQ(body.find(text), std::string::npos) << what << ": " << text << "\n" << body;
        EXPECT_EQ(url.find(text), std::string::npos) << what << ": " << text << " in " << url;
      }
    }
  }
}

TEST_F(TransportTest, RedirectsOfARequestWithABody) {
  auto seeOther = Make(server_->Http("/redirect?code=303&to=/echo"), kHttpMethodPost);
  seeOther->SetBody("payload");
  ASSERT_EQ(seeOther->Send(), 200u);
  const std::string echoed = seeOther->GetResponse()->GetBody();
  EXPECT_EQ(echoed.rfind("GET /echo HTTP/1.1\r\n", 0), 0u) << echoed;
  EXPECT_EQ(echoed.find("payload"), std::string::npos);

  auto temporary = Make(server_->Http("/redirect?code=307&to=/echo"), kHttpMethodPost);
  temporary->SetBody("payload");
  EXPECT_EQ(temporary->Send(), kHttpResultResendRequest);
}

TEST_F(TransportTest, HttpsVerifiesTheServerName) {
  auto good = Make(server_->Https("/status/201"));
  EXPECT_EQ(good->Send(), 201u);
  EXPECT_EQ(good->GetResponse()->GetBody(), "status 201");

  // The certificate names localhost, not the address.
  auto wrongName = Make("https://127.0.0.1:" + std::to_string(server_->HttpsPort()) + "/status/200");
  EXPECT_EQ(wrongName->Send(), kHttpResultFailed);
  EXPECT_FALSE(wrongName->GetResponse());

  // TLS 1.0 alone is refused by the peer.
  auto old = Make(server_->Https("/status/200"));
  old->GetOptions()->SetSecureProtocols(0x80);
  EXPECT_EQ(old->Send(), kHttpResultFailed);
}

TEST_F(TransportTest, CancelBeforeDuringAndAfter) {
  {
    auto request = Make(server_->Http("/echo"));
    request->SetBody("x");
    request->Cancel();
    EXPECT_EQ(request->Send(), kHttpResultCancelled);
    EXPECT_EQ(listener_->Events().find("complete"), std::string::npos);
  }
  {
    // During the download, from another thread.
    auto request = Make(server_->Http("/slow"));
    std::thread canceller;
    std::atomic<bool> started{false};
    listener_->onDownload = [&] {
      if (!started.exchange(true)) canceller = std::thread([request] { request->Cancel(); });
    };
    EXPECT_EQ(request->Send(), kHttpResultCancelled);
    if (canceller.joinable()) canceller.join();
    ASSERT_TRUE(request->GetResponse());
    EXPECT_EQ(request->GetResponse()->GetStatus(), kHttpResultCancelled);
    EXPECT_EQ(listener_->Events().find("complete"), std::string::npos);
  }
  {
    // During the upload, from another thread.
    auto request = Make(server_->Http("/echo"), kHttpMethodPost);
    request->SetBody(std::string(8 << 20, 'u'));
    request->GetOptions()->SetBufferSize(512);
    std::thread canceller;
    listener_->onNotice = [&](const boost::shared_ptr<HttpRequest>&) {
      if (!canceller.joinable() && !listener_->Uploads().empty())
        canceller = std::thread([request] { request->Cancel(); });
    };
    EXPECT_EQ(request->Send(), kHttpResultCancelled);
    if (canceller.joinable()) canceller.join();
    EXPECT_LT(listener_->Uploads().back().transferred, 8u << 20) << "the upload stopped";
    EXPECT_EQ(listener_->Events().find("complete"), std::string::npos);
    EXPECT_EQ(listener_->Events().find("response"), std::string::npos);
  }
  {
    // While blocked waiting for an answer that never comes.
    auto request = Make(server_->Http("/silent"));
    std::thread canceller([request] {
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      request->Cancel();
    });
    EXPECT_EQ(request->Send(), kHttpResultCancelled);
    canceller.join();
    EXPECT_EQ(listener_->Events(), "send");
  }
  {
    // After a completed send: later sends stay cancelled.
    auto request = Make(server_->Http("/status/200"));
    ASSERT_EQ(request->Send(), 200u);
    request->Cancel();
    EXPECT_TRUE(request->IsCancelled());
    EXPECT_EQ(request->Send(), kHttpResultCancelled);
    EXPECT_EQ(listener_->Events(), "send response download complete");
  }
}

TEST_F(TransportTest, ConcurrentSendsAndCancels) {
  // Several requests at once, each cancelled from another thread at a
  // different point of its exchange; every send ends, cancelled or whole.
  constexpr int kSenders = 6;
  std::vector<std::thread> threads;
  std::atomic<int> wrong{0};
  for (int i = 0; i < kSenders; ++i) {
    threads.emplace_back([this, i, &wrong] {
      for (int round = 0; round < 4; ++round) {
        auto request = Win32HttpRequestImpl::Create();
        request->SetUrl(server_->Http(round % 2 == 0 ? "/slow" : "/bytes?n=200000"));
        request->GetOptions()->SetTimeout(10);
        request->GetOptions()->SetBufferSize(512);
        std::thread canceller([request, i, round] {
          std::this_thread::sleep_for(std::chrono::milliseconds(5 * ((i + round) % 4)));
          request->Cancel();
        });
        const HttpResult result = request->Send();
        canceller.join();
        if (result != kHttpResultCancelled && result != 200) ++wrong;
        if (request->Send() != kHttpResultCancelled) ++wrong;
      }
    });
  }
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(wrong.load(), 0);
}

TEST_F(TransportTest, BodyAndResponseFiles) {
  const std::string folder = server_->Folder();
  const std::string bodyPath = folder + "/body.bin";
  {
    std::ofstream out(bodyPath, std::ios::binary);
    out << std::string("file\0body", 9);
  }
  auto upload = Make(server_->Http("/echo"), kHttpMethodPost);
  upload->SetBodyFile(bodyPath);
  const std::string responsePath = folder + "/response.bin";
  upload->SetResponseFile(responsePath);
  ASSERT_EQ(upload->Send(), 200u);
  EXPECT_EQ(upload->GetResponse()->GetBody(), "") << "a response file takes the bytes";
  const std::string echoed = ReadFile(responsePath);
  EXPECT_NE(echoed.find("Content-Length: 9\r\n\r\n" + std::string("file\0body", 9)), std::string::npos) << echoed;

  auto missing = Make(server_->Http("/echo"), kHttpMethodPost);
  missing->SetBodyFile(folder + "/missing.bin");
  EXPECT_EQ(missing->Send(), kHttpResultFailed);
  EXPECT_EQ(listener_->Events(), "complete");

  auto folderAsBody = Make(server_->Http("/echo"), kHttpMethodPost);
  folderAsBody->SetBodyFile(folder);
  EXPECT_EQ(folderAsBody->Send(), kHttpResultFailed);
  EXPECT_EQ(listener_->Events(), "complete") << "a folder is not a body";

  auto unwritable = Make(server_->Http("/status/200"));
  unwritable->SetResponseFile(folder + "/no/such/folder/response.bin");
  EXPECT_EQ(unwritable->Send(), kHttpResultFailed);

  // A full disk shows only when the last bytes are flushed, also for a body
  // of no announced length that ends with the connection.
  for (const char* path : {"/status/200", "/chunked"}) {
    auto full = Make(server_->Http(path));
    full->SetResponseFile("/dev/full");
    EXPECT_EQ(full->Send(), kHttpResultFailed) << path;
    EXPECT_EQ(full->GetResponse()->GetStatus(), kHttpResultFailed) << path;
  }
}

TEST_F(TransportTest, UsedResponseFileIsNotTakenAgain) {
  const std::string path = server_->Folder() + "/again.bin";
  auto request = Make(server_->Http("/bytes?n=100000"));
  request->GetOptions()->SetBufferSize(512);
  request->SetResponseFile(path);
  ASSERT_EQ(request->Send(), 200u);
  EXPECT_EQ(ReadFile(path).size(), 100000u);
  // The sink served its send; using it again must not leave a cut file
  // behind a success.
  EXPECT_EQ(request->Send(), kHttpResultFailed);
  EXPECT_EQ(ReadFile(path).size(), 100000u) << "the first answer stays in the file";
  request->SetResponseFile(path);
  ASSERT_EQ(request->Send(), 200u);
  EXPECT_EQ(ReadFile(path).size(), 100000u);
}

// A caller's response sink that takes at most limit bytes in all.
class LimitedSink : public ISequentialStream {
 public:
  explicit LimitedSink(std::size_t limit) : limit(limit) {}
  HRESULT QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
  ULONG AddRef() override { return ++references; }
  ULONG Release() override { return --references; }
  HRESULT Read(void*, ULONG, ULONG*) override { return E_NOTIMPL; }
  HRESULT Write(const void* buffer, ULONG size, ULONG* written) override {
    const ULONG n = static_cast<ULONG>(std::min<std::size_t>(size, limit - received.size()));
    received.append(static_cast<const char*>(buffer), n);
    *written = n;
    return n == size ? S_OK : E_FAIL;
  }
  std::size_t limit;
  std::string received;
  ULONG references = 1;
};

TEST_F(TransportTest, CallerResponseStream) {
  LimitedSink roomy(1 << 20);
  {
    auto request = Make(server_->Http("/chunked"));
    request->SetResponseStream(&roomy);
    ASSERT_EQ(request->Send(), 200u);
    EXPECT_EQ(roomy.received, "piece0;piece1;piece2;piece3;piece4;");
    EXPECT_EQ(request->GetResponse()->GetBody(), "") << "the caller's stream takes the bytes";
  }
  EXPECT_EQ(roomy.references, 1u);

  // A sink that refuses bytes must not pass for a whole response.
  LimitedSink cramped(5);
  auto request = Make(server_->Http("/chunked"));
  request->SetResponseStream(&cramped);
  EXPECT_EQ(request->Send(), kHttpResultFailed);

  auto nowhere = Make(server_->Http("/chunked"));
  nowhere->SetResponseStream(nullptr);
  EXPECT_EQ(nowhere->Send(), kHttpResultFailed) << "a null sink cannot take the body";
}

// A caller's stream that yields fewer bytes than the length it was given.
class ShortStream : public ISequentialStream {
 public:
  HRESULT QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
  ULONG AddRef() override { return ++references; }
  ULONG Release() override { return --references; }
  HRESULT Read(void* buffer, ULONG size, ULONG* read) override {
    const ULONG n = std::min<ULONG>(size, static_cast<ULONG>(text.size() - position));
    std::memcpy(buffer, text.data() + position, n);
    position += n;
    *read = n;
    return n == 0 ? S_FALSE : S_OK;
  }
  HRESULT Write(const void*, ULONG, ULONG*) override { return E_NOTIMPL; }
  std::string text = "abc";
  std::size_t position = 0;
  ULONG references = 1;
};

TEST_F(TransportTest, BodyStreamEndingEarlyFailsTheSend) {
  ShortStream source;
  {
    auto request = Make(server_->Http("/echo"), kHttpMethodPost);
    request->SetBodyStream(&source, 10);
    EXPECT_EQ(request->Send(), kHttpResultFailed);
  }
  EXPECT_EQ(source.references, 1u) << "every reference taken was given back";

  // No memory behind a length: nothing can be sent of it.
  auto nothing = Make(server_->Http("/echo"), kHttpMethodPost);
  nothing->SetBodyData(nullptr, 10);
  EXPECT_EQ(nothing->Send(), kHttpResultFailed);

  // A body stream serves one send: sending again without setting the body
  // again must not announce bytes it cannot give.
  auto again = Make(server_->Http("/echo"), kHttpMethodPost);
  again->SetBody("once");
  ASSERT_EQ(again->Send(), 200u);
  EXPECT_EQ(again->Send(), kHttpResultFailed);
  again->SetBody("twice");
  ASSERT_EQ(again->Send(), 200u);
  EXPECT_NE(again->GetResponse()->GetBody().find("\r\n\r\ntwice"), std::string::npos);
}

TEST_F(TransportTest, SmallChunksAndProgress) {
  auto request = Make(server_->Http("/bytes?n=300000"));
  request->GetOptions()->SetBufferSize(100);  // raised to 512
  ASSERT_EQ(request->Send(), 200u);
  const std::string body = request->GetResponse()->GetBody();
  ASSERT_EQ(body.size(), 300000u);
  for (std::size_t i = 0; i < body.size(); i += 4999) ASSERT_EQ(static_cast<unsigned char>(body[i]), i % 256);
  const auto downloads = listener_->Downloads();
  ASSERT_GE(downloads.size(), 300000u / 512);
  EXPECT_EQ(downloads.front().total, 300000u);
  EXPECT_LE(downloads.front().transferred, 512u);
  EXPECT_EQ(downloads.back().transferred, 300000u);
}

TEST_F(TransportTest, ThrowingListenerDoesNotDisturbTheSend) {
  auto request = Win32HttpRequestImpl::Create();
  request->SetUrl(server_->Http("/echo"));
  request->SetMethod(kHttpMethodPost);
  request->SetBody("body");
  auto listener = boost::make_shared<RecordingListener>(true);
  request->SetListener(listener);
  ASSERT_EQ(request->Send(), 200u);
  EXPECT_NE(request->GetResponse()->GetBody().find("\r\n\r\nbody"), std::string::npos);
  EXPECT_EQ(listener->Events(), "send upload response download complete");
}

TEST_F(TransportTest, NoticesComeWithoutTheRequestLockHeld) {
  auto request = Make(server_->Http("/echo"), kHttpMethodPost);
  request->SetBody("body");
  // Another thread asks the request for a field during each notice; it is
  // answered at once only when the sending thread does not hold the lock.
  std::vector<std::future<std::string>> probes;
  int blocked = 0;
  listener_->onNotice = [&](const boost::shared_ptr<HttpRequest>& self) {
    probes.push_back(std::async(std::launch::async, [self] { return self->GetUrl(); }));
    if (probes.back().wait_for(std::chrono::seconds(5)) != std::future_status::ready) ++blocked;
  };
  ASSERT_EQ(request->Send(), 200u);
  EXPECT_EQ(listener_->Events(), "send upload response download complete");
  EXPECT_GE(probes.size(), 5u);
  EXPECT_EQ(blocked, 0);
  for (auto& probe : probes) EXPECT_EQ(probe.get(), server_->Http("/echo"));
}

TEST_F(TransportTest, SendingAgainMakesANewResponse) {
  auto request = Make(server_->Http("/status/201"));
  ASSERT_EQ(request->Send(), 201u);
  auto first = request->GetResponse();
  request->SetUrl(server_->Http("/status/404"));
  ASSERT_EQ(request->Send(), 404u);
  EXPECT_NE(request->GetResponse(), first);
  EXPECT_EQ(first->GetStatus(), 201u);
  // A send that fails before any headers keeps the previous response.
  request->SetUrl("http://127.0.0.1:" + std::to_string(UnusedLoopbackPort()) + "/");
  EXPECT_EQ(request->Send(), kHttpResultCannotConnect);
  EXPECT_EQ(request->GetResponse()->GetStatus(), 404u);
}

TEST_F(TransportTest, ProxyOnlyWhenTheOptionsNameOne) {
  const std::string port = std::to_string(server_->HttpPort());
  // A proxy in the environment is never used: it points nowhere.
  setenv("http_proxy", "http://127.0.0.1:1", 1);
  setenv("HTTP_PROXY", "http://127.0.0.1:1", 1);
  auto direct = Make(server_->Http("/echo"));
  EXPECT_EQ(direct->Send(), 200u);
  EXPECT_EQ(direct->GetResponse()->GetBody().rfind("GET /echo HTTP/1.1\r\n", 0), 0u);
  unsetenv("http_proxy");
  unsetenv("HTTP_PROXY");

  // The named proxy (the loopback server) gets the whole URL as the target.
  auto proxied = Make("http://proxied.invalid/echo");
  proxied->GetOptions()->SetProxy("127.0.0.1:" + port);
  ASSERT_EQ(proxied->Send(), 200u);
  EXPECT_EQ(proxied->GetResponse()->GetBody().rfind("GET http://proxied.invalid/echo HTTP/1.1\r\n", 0), 0u)
      << proxied->GetResponse()->GetBody();

  // A bypassed host is reached directly.
  auto bypassed = Make(server_->Http("/echo"));
  bypassed->GetOptions()->SetProxy("127.0.0.1:1");
  bypassed->GetOptions()->SetProxyBypass("127.0.0.1");
  ASSERT_EQ(bypassed->Send(), 200u);
  EXPECT_EQ(bypassed->GetResponse()->GetBody().rfind("GET /echo HTTP/1.1\r\n", 0), 0u);
}

TEST_F(TransportTest, TimeoutsOutsideTheMillisecondRangeAreClamped) {
  const double timeouts[] = {0.0, 0.5, -3.0, 30.9, 1e300, std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN()};
  for (double timeout : timeouts) {
    auto request = Make(server_->Http("/status/200"));
    request->GetOptions()->SetTimeout(timeout);
    EXPECT_EQ(request->Send(), 200u) << timeout;
  }
}

}  // namespace
}  // namespace network
}  // namespace qorvia
