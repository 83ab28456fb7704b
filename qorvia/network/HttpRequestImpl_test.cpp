// The request and response objects on their own, without a transfer.
#include "qorvia/network/HttpResponseImpl.h"
#include "qorvia/network/RecordingListener.h"
#include "qorvia/network/Win32HttpRequestImpl.h"

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

namespace qorvia {
namespace network {
namespace {

// Each pair is compared in both directions. False both ways means the two names are equivalent, so
// a map ordered by this comparison holds them as one key; true one way only fixes their order.
TEST(HttpHeaderMap, ComparesNamesWithoutLetterCase) {
  const StringCaseInsensitiveCompare less;
  struct Case {
    const char* a;
    const char* b;
    bool aFirst;
    bool bFirst;
  };
  // The pair "a" and "B" shows the folding: by raw bytes 'B' (0x42) would sort before 'a' (0x61).
  // The two UTF-8 names differ only in their second byte, 0x89 against 0xA9, and must stay
  // different keys.
  const Case cases[] = {
      {"Accept", "accept", false, false}, {"a", "B", true, false},         {"Content", "Content-Type", true, false},
      {"X-A", "x-b", true, false},        {"\xC3\x89", "\xC3\xA9", true, false},  // bytes above ASCII stay as they are
      {"", "a", true, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(less(c.a, c.b), c.aFirst) << c.a << " " << c.b;
    EXPECT_EQ(less(c.b, c.a), c.bFirst) << c.a << " " << c.b;
  }
}

TEST(HttpRequestImpl, NewRequestDefaults) {
  auto request = Win32HttpRequestImpl::Create();
  EXPECT_EQ(request->GetMethod(), "GET");
  EXPECT_EQ(request->GetUrl(), "");
  EXPECT_TRUE(request->GetHeaders()->empty());
  EXPECT_FALSE(request->GetResponse());
  EXPECT_FALSE(request->IsCancelled());
  EXPECT_FALSE(request->GetListener());
  ASSERT_TRUE(request->GetOptions());
  EXPECT_EQ(request->GetOptions()->GetTimeout(), 60.0);

  auto shared = Win32HttpRequestOptions::Create();
  request->SetOptions(shared);
  EXPECT_EQ(request->GetOptions(), shared);
  // Null does not leave the request without options. The getter must then give an object that is
  // not the one set before and that holds the default chunk size.
  request->SetOptions(nullptr);
  ASSERT_TRUE(request->GetOptions());
  EXPECT_NE(request->GetOptions(), shared);
  EXPECT_EQ(request->GetOptions()->GetBufferSize(), 32768u);
}

TEST(HttpRequestImpl, HeadersKeepTheirFirstSpelling) {
  auto request = Win32HttpRequestImpl::Create();
  request->SetHeader("content-type", "text/plain");
  // This replaces the value of the existing entry. The key stays as first inserted, so lookups
  // work in any letter case while the stored spelling remains "content-type".
  request->SetHeader("Content-Type", "application/json");
  bool found = false;
  EXPECT_EQ(request->GetHeader("CONTENT-TYPE", found), "application/json");
  EXPECT_TRUE(found);
  auto headers = request->GetHeaders();
  ASSERT_EQ(headers->size(), 1u);
  EXPECT_EQ(headers->begin()->first, "content-type");

  // The flag is still true from the earlier lookup, so this also proves that a miss writes false
  // instead of leaving it alone.
  EXPECT_EQ(request->GetHeader("Accept", found), "");
  EXPECT_FALSE(found);
  EXPECT_EQ(request->GetHeader("Accept"), "");

  (*headers)["X-Added"] = "1";  // a copy: the request does not change
  EXPECT_EQ(request->GetHeaders()->size(), 1u);
}

TEST(HttpRequestImpl, OneBodySourceAndOneResponseSinkAtATime) {
  auto request = Win32HttpRequestImpl::Create();
  static const char kData[] = "data";
  // The length starts at 99 so that the later checks can tell a written 0 or 4 from a variable
  // that was never touched.
  std::uint64_t length = 99;

  // From here each setter is followed by a check that the source set before it is gone: text, then
  // file, then caller memory, then text again.
  request->SetBody("text");
  EXPECT_EQ(request->GetBody(), "text");
  request->SetBodyFile("/tmp/body-file");
  EXPECT_EQ(request->GetBody(), "");
  EXPECT_EQ(request->GetBodyFile(), "/tmp/body-file");
  request->SetBodyData(kData, 4);
  EXPECT_EQ(request->GetBodyFile(), "");
  // Both sides are char pointers, so this compares addresses: the request hands back the caller's
  // own memory and not a copy of it.
  EXPECT_EQ(request->GetBodyData(length), kData);
  EXPECT_EQ(length, 4u);
  request->SetBody("again");
  EXPECT_EQ(request->GetBodyData(length), nullptr);
  EXPECT_EQ(length, 0u);
  EXPECT_EQ(request->GetBodyStream(length), nullptr);

  request->SetResponseFile("/tmp/response-file");
  EXPECT_EQ(request->GetResponseFile(), "/tmp/response-file");
  EXPECT_EQ(request->GetResponseStream(), nullptr);
}

TEST(HttpResponseImpl, HeadersUrlAndBody) {
  auto source = boost::make_shared<HttpHeaderMap>();
  (*source)["ETag"] = "\"v1\"";
  Win32HttpResponseImpl response(200, "http://127.0.0.1/x", source);
  (*source)["ETag"] = "changed";  // the constructor copied the map
  EXPECT_EQ(response.GetHeader("etag"), "\"v1\"");
  // Comparing shared pointers compares the objects they point to, so two calls must give the same
  // map, and the next check shows it is not the caller's.
  EXPECT_EQ(response.GetHeaders(), response.GetHeaders()) << "the response's own map, shared";
  EXPECT_NE(response.GetHeaders(), source);
  EXPECT_EQ(response.GetUrl(), "http://127.0.0.1/x");
  EXPECT_EQ(response.GetStatus(), 200u);
  // A transfer result takes the place of the HTTP status in the same field, so a reader of the
  // status must expect both kinds of value.
  response.SetStatus(kHttpResultCancelled);
  EXPECT_EQ(response.GetStatus(), kHttpResultCancelled);

  std::uint64_t size = 99;
  EXPECT_EQ(response.GetBody(), "");
  EXPECT_EQ(response.GetBodyData(size), nullptr);
  EXPECT_EQ(size, 0u);
  // The zero byte in the middle shows that the body's length comes from the vector's size and not
  // from a terminator.
  std::vector<char> bytes{'a', '\0', 'b'};
  response.SetBodyData(bytes);
  EXPECT_TRUE(bytes.empty()) << "the old, empty body comes back";
  EXPECT_EQ(response.GetBody(), std::string("a\0b", 3));
  ASSERT_NE(response.GetBodyData(size), nullptr);
  EXPECT_EQ(size, 3u);

  // Without a header map the response keeps a null pointer instead of creating an empty map, and a
  // lookup must still answer with "".
  Win32HttpResponseImpl bare(404, "", nullptr);
  EXPECT_EQ(bare.GetHeader("ETag"), "");
  EXPECT_FALSE(bare.GetHeaders());
}

TEST(HttpRequestImpl, NoticesReachTheListenerWithTheRequest) {
  auto request = Win32HttpRequestImpl::Create();
  auto impl = boost::dynamic_pointer_cast<HttpRequestImpl>(request);
  ASSERT_TRUE(impl);
  impl->NotifySendRequest();  // no listener: nothing happens
  auto listener = boost::make_shared<RecordingListener>(true);
  request->SetListener(listener);
  // The total comes first, then the bytes transferred: 6 of 10.
  const HttpTransferProgress progress{10, 6};
  auto response = boost::make_shared<Win32HttpResponseImpl>(200, "", nullptr);
  impl->NotifySendRequest();
  impl->NotifyUploadProgress(&progress);
  // Storing the response is itself what sends the "response" notice, which is why that word
  // appears between "upload" and "download" below.
  impl->SetResponse(response);
  impl->NotifyDownloadProgress(&progress);
  impl->NotifyRequestComplete();
  EXPECT_EQ(listener->Events(), "send upload response download complete");
  EXPECT_EQ(request->GetResponse(), response);
  EXPECT_FALSE(listener->SawEmptyRequest());
  ASSERT_EQ(listener->Downloads().size(), 1u);
  EXPECT_EQ(listener->Downloads()[0].transferred, 6u);
}

}  // namespace
}  // namespace network
}  // namespace qorvia
