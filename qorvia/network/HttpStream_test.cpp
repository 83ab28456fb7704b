/*
 * Drives the transfer streams directly through Read and Write, with a real request and a listener
 * that records the progress notices. The tests cover the counts and results at the end of a body,
 * cancelled or vanished requests, the moment a sink is opened and closed, failures, and reference
 * counting. Streams are created with one reference, so each test ends their life with Release.
 */
#include "qorvia/network/HttpStream.h"

#include "qorvia/Utf.h"
#include "qorvia/network/RecordingListener.h"
#include "qorvia/network/Win32HttpRequestImpl.h"

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace qorvia {
namespace network {
namespace {

// Gives each test a fresh request, a recording listener and a temporary folder that is removed
// afterwards. Both request_ and impl_ own the same request, so both must be reset to make it
// disappear.
class HttpStreamTest : public ::testing::Test {
 protected:
  void SetUp() override {
    request_ = Win32HttpRequestImpl::Create();
    impl_ = boost::dynamic_pointer_cast<HttpRequestImpl>(request_);
    listener_ = boost::make_shared<RecordingListener>();
    request_->SetListener(listener_);
    // mkdtemp writes the final name over the X characters, so this has to be a writable array and
    // the name is copied only afterwards.
    char folder[] = "/tmp/qorvia_stream_XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    folder_ = folder;
  }
  void TearDown() override { std::system(("rm -rf '" + folder_ + "'").c_str()); }

  // Passes the request as a weak pointer, followed by the arguments of the particular stream. The
  // caller owns the one reference of the new stream.
  template <class Stream, class... Args>
  Stream* Make(Args&&... args) {
    return new Stream(boost::weak_ptr<HttpRequestImpl>(impl_), std::forward<Args>(args)...);
  }

  static bool Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }
  static std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  boost::shared_ptr<HttpRequest> request_;
  boost::shared_ptr<HttpRequestImpl> impl_;
  boost::shared_ptr<RecordingListener> listener_;
  std::string folder_;
};

TEST_F(HttpStreamTest, StringStreamReadsUpToItsTotal) {
  HttpStream* stream = Make<HttpRequestStringStream>(std::string("abc"));
  char buffer[2];
  // Counts start at 77 in these tests so that an untouched count can be told from a written 0.
  ULONG count = 77;
  EXPECT_EQ(stream->Read(buffer, 2, &count), S_OK);
  EXPECT_EQ(count, 2u);
  EXPECT_EQ(std::string(buffer, 2), "ab");
  // Only one of three bytes is left, and a short read that yields something is still S_OK.
  EXPECT_EQ(stream->Read(buffer, 2, &count), S_OK);
  EXPECT_EQ(count, 1u);
  EXPECT_EQ(buffer[0], 'c');
  count = 77;
  EXPECT_EQ(stream->Read(buffer, 2, &count), S_FALSE);
  EXPECT_EQ(count, 77u) << "a finished stream does not touch the count";
  const auto uploads = listener_->Uploads();
  ASSERT_EQ(uploads.size(), 2u);
  EXPECT_EQ(uploads[0].transferred, 2u);
  EXPECT_EQ(uploads[1].transferred, 3u);
  EXPECT_EQ(uploads[1].total, 3u);
  EXPECT_EQ(stream->Release(), 0u);
}

TEST_F(HttpStreamTest, EmptySourcesYieldNothing) {
  char buffer[4];
  // With a total of 0 a source is finished before its first read, so Read returns early and leaves
  // the count alone.
  for (HttpStream* stream : {static_cast<HttpStream*>(Make<HttpRequestMemoryStream>("x", 0)),
                             static_cast<HttpStream*>(Make<HttpRequestStringStream>(std::string()))}) {
    ULONG count = 77;
    EXPECT_EQ(stream->GetTotal(), 0u);
    EXPECT_EQ(stream->Read(buffer, 4, &count), S_FALSE);
    EXPECT_EQ(count, 77u);
    stream->Release();
  }
  // A null pointer still announces its length, but yields nothing.
  HttpStream* null = Make<HttpRequestMemoryStream>(nullptr, 10);
  EXPECT_EQ(null->GetTotal(), 10u);
  ULONG count = 77;
  // Here the total of 10 has not been reached, so the read is tried, moves nothing and writes a
  // count of 0. That difference from the empty sources lets a caller notice a body that ended
  // early.
  EXPECT_EQ(null->Read(buffer, 4, &count), S_FALSE);
  EXPECT_EQ(count, 0u);
  null->Release();
  EXPECT_TRUE(listener_->Uploads().empty());
}

TEST_F(HttpStreamTest, GoneOrCancelledRequestAborts) {
  std::vector<char> sink{'o', 'l', 'd'};
  HttpStream* reader = Make<HttpRequestStringStream>(std::string("abc"));
  HttpStream* writer = Make<HttpResponseMemoryStream>(&sink);
  char buffer[4] = {};
  ULONG count = 77;
  // Cancelling comes after the streams were made, so the check has to happen on each call and not
  // only at construction.
  request_->Cancel();
  EXPECT_EQ(reader->Read(buffer, 4, &count), E_ABORT);
  EXPECT_EQ(writer->Write("new", 3, &count), E_ABORT);
  EXPECT_EQ(count, 77u);
  EXPECT_EQ(std::string(sink.begin(), sink.end()), "old") << "nothing moved, the sink was not even opened";
  reader->Release();
  writer->Release();

  HttpStream* orphan = Make<HttpRequestStringStream>(std::string("abc"));
  // Dropping both owners destroys the request, since the stream's weak pointer does not keep it
  // alive.
  request_.reset();
  impl_.reset();
  EXPECT_EQ(orphan->Read(buffer, 4, &count), E_ABORT);
  orphan->Release();
}

TEST_F(HttpStreamTest, ResponseStreamsOpenOnFirstWriteAndCloseAtTheTotal) {
  const std::string path = folder_ + "/response.bin";
  HttpStream* file = Make<HttpResponseFileStream>(Utf8ToUtf16(path));
  // Ending a transfer that never wrote must not open the file.
  file->EndTransfer();
  EXPECT_FALSE(Exists(path)) << "an empty body never creates the file";

  file->SetTotal(10);
  // A null count pointer is allowed; the stream then skips reporting the number.
  EXPECT_EQ(file->Write("012345", 6, nullptr), S_OK);
  EXPECT_EQ(file->Write("6789", 4, nullptr), S_OK);
  // Read back while the stream still exists, so the bytes can only be on disk because reaching 6 +
  // 4 = 10 closed the file.
  EXPECT_EQ(ReadFile(path), "0123456789") << "closed (and flushed) once the total was reached";
  const auto downloads = listener_->Downloads();
  ASSERT_EQ(downloads.size(), 2u);
  EXPECT_EQ(downloads[0].transferred, 6u);
  EXPECT_EQ(downloads[0].total, 10u);
  EXPECT_EQ(downloads[1].transferred, 10u);
  EXPECT_FALSE(file->Failed());
  file->Release();

  std::vector<char> sink{'o', 'l', 'd'};
  HttpStream* memory = Make<HttpResponseMemoryStream>(&sink);
  ULONG written = 0;
  // No total was set, so the write goes through with a total of 0 and the sink is not closed after
  // it.
  EXPECT_EQ(memory->Write("new", 3, &written), S_OK);
  EXPECT_EQ(written, 3u);
  EXPECT_EQ(std::string(sink.begin(), sink.end()), "new") << "the first write empties the vector";
  memory->Release();
}

TEST_F(HttpStreamTest, BytesPastTheTotalAreRefused) {
  // A sink reopened for them would lose the body it holds.
  const std::string path = folder_ + "/response.bin";
  std::vector<char> vector;
  HttpStream* file = Make<HttpResponseFileStream>(Utf8ToUtf16(path));
  HttpStream* memory = Make<HttpResponseMemoryStream>(&vector);
  const auto held = [&](HttpStream* stream) {
    return stream == file ? ReadFile(path) : std::string(vector.begin(), vector.end());
  };
  // The file and the vector must behave alike: the first five bytes fill the total, and the next
  // five must neither be stored nor erase what is there.
  for (HttpStream* stream : {file, memory}) {
    stream->SetTotal(5);
    EXPECT_EQ(stream->Write("hello", 5, nullptr), S_OK);
    ULONG written = 77;
    EXPECT_EQ(stream->Write("extra", 5, &written), S_FALSE);
    EXPECT_EQ(written, 0u);
    EXPECT_TRUE(stream->Failed());
    EXPECT_EQ(held(stream), "hello");
    stream->Release();
  }
  // One notice for each stream's "hello".
  EXPECT_EQ(listener_->Downloads().size(), 2u) << "refused bytes are no progress";
}

TEST_F(HttpStreamTest, FilesThatCannotBeUsedMarkTheStreamFailed) {
  HttpStream* missing = Make<HttpRequestFileStream>(Utf8ToUtf16(folder_ + "/missing"));
  // The constructor opens the file to measure it, so the failure is known before any read.
  EXPECT_EQ(missing->GetTotal(), 0u);
  EXPECT_TRUE(missing->Failed());
  missing->Release();

  const std::string path = folder_ + "/body.bin";
  std::ofstream(path, std::ios::binary) << "12345";
  HttpStream* present = Make<HttpRequestFileStream>(Utf8ToUtf16(path));
  EXPECT_EQ(present->GetTotal(), 5u);
  char buffer[8];
  ULONG count = 0;
  // The buffer is larger than the file, so the read runs into its end. Getting 5 of 5 bytes
  // completes the transfer and must not count as a failure.
  EXPECT_EQ(present->Read(buffer, 8, &count), S_OK);
  EXPECT_EQ(std::string(buffer, count), "12345");
  EXPECT_FALSE(present->Failed());
  present->Release();

  HttpStream* unwritable = Make<HttpResponseFileStream>(Utf8ToUtf16(folder_ + "/no/folder/x"));
  ULONG written = 77;
  // The folder does not exist, so the file cannot be opened; the write reports no bytes and the
  // reason shows only in Failed().
  EXPECT_EQ(unwritable->Write("abc", 3, &written), S_FALSE);
  EXPECT_EQ(written, 0u);
  EXPECT_TRUE(unwritable->Failed());
  unwritable->Release();
}

TEST_F(HttpStreamTest, MemoryResponsePastItsCapFails) {
  std::vector<char> sink;
  HttpStream* memory = Make<HttpResponseMemoryStream>(&sink, 8);
  EXPECT_EQ(memory->Write("123456", 6, nullptr), S_OK);
  EXPECT_FALSE(memory->Failed());
  // 6 bytes are held under a cap of 8, so only 2 more would fit. The chunk of 4 is refused as a
  // whole, which is why the size stays 6 below.
  EXPECT_EQ(memory->Write("7890", 4, nullptr), S_FALSE);
  EXPECT_TRUE(memory->Failed());
  EXPECT_EQ(sink.size(), 6u);
  memory->Release();
}

// Serves as both source and sink and counts its references. It lives on the stack, so Release only
// lowers the number and never deletes the object.
class CountedSource : public ISequentialStream {
 public:
  HRESULT QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
  ULONG AddRef() override { return ++references; }
  ULONG Release() override { return --references; }
  HRESULT Read(void* buffer, ULONG size, ULONG* read) override {
    std::memset(buffer, 'r', size);
    *read = size;
    return S_OK;
  }
  HRESULT Write(const void*, ULONG size, ULONG* written) override {
    received += size;
    *written = size;
    return S_OK;
  }
  // Starts at 1 for the test's own hold on the object.
  ULONG references = 1;
  ULONG received = 0;
};

TEST_F(HttpStreamTest, CallerStreamsAreReferencedWhileHeld) {
  CountedSource source;
  HttpStream* reader = Make<HttpRequestIssStream>(&source, 5);
  HttpStream* writer = Make<HttpResponseIssStream>(&source);
  // The test's own reference and one for each of the two streams.
  EXPECT_EQ(source.references, 3u);
  char buffer[8];
  ULONG count = 0;
  EXPECT_EQ(reader->Read(buffer, 8, &count), S_OK);
  // The announced length of 5 does not shorten the read: the source was asked for 8 bytes and gave
  // 8. The length only decides when the transfer counts as finished.
  EXPECT_EQ(count, 8u) << "the source's count is passed on";
  EXPECT_EQ(writer->Write(buffer, 4, &count), S_OK);
  EXPECT_EQ(source.received, 4u);
  reader->Release();
  writer->Release();
  EXPECT_EQ(source.references, 1u);
}

TEST_F(HttpStreamTest, QueryInterface) {
  HttpStream* stream = Make<HttpRequestStringStream>(std::string("x"));
  // Points at itself merely to be non-null, so the later check can prove that a refused query sets
  // the pointer to null.
  void* object = &object;
  EXPECT_EQ(stream->QueryInterface(IID_IUnknown, &object), S_OK);
  EXPECT_EQ(object, static_cast<IUnknown*>(stream));
  EXPECT_EQ(stream->QueryInterface(IID_ISequentialStream, &object), S_OK);
  EXPECT_EQ(object, static_cast<ISequentialStream*>(stream));
  const IID other = {0x12345678, 0x1, 0x2, {0, 1, 2, 3, 4, 5, 6, 7}};
  EXPECT_EQ(stream->QueryInterface(other, &object), E_NOINTERFACE);
  EXPECT_EQ(object, nullptr);
  EXPECT_EQ(stream->QueryInterface(IID_IUnknown, nullptr), E_INVALIDARG);
  // Creation gave one reference and the two successful queries one each, 3 in total, so three
  // releases count down 2, 1, 0. The refused queries added none.
  EXPECT_EQ(stream->Release(), 2u);
  EXPECT_EQ(stream->Release(), 1u);
  EXPECT_EQ(stream->Release(), 0u);
}

}  // namespace
}  // namespace network
}  // namespace qorvia
