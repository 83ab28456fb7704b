// Win32HttpRequestImpl: the concrete request. Send performs one whole HTTP
// exchange synchronously over WinHTTP on the calling thread; Cancel may come
// from any thread and ends a send in progress promptly with
// kHttpResultCancelled. It also makes the transfer streams of the body source
// and the response sink whenever one is set.
//
// Where the request's and its options' mutexes are both held, the request's
// is taken first.
#pragma once

#include "qorvia/network/HttpRequestImpl.h"
#include "win32/WinHttp.h"

namespace qorvia {
namespace network {

class HttpStream;

class Win32HttpRequestImpl : public HttpRequestImpl {
 public:
  // The only way to make a request that can be sent.
  static boost::shared_ptr<HttpRequest> Create();
  ~Win32HttpRequestImpl() override;

  // The result codes of HttpConstants.h, or the response's HTTP status.
  // Header names or values holding CR, LF or NUL, a body file that cannot be
  // read, a body that ends before its announced length, a response file that
  // cannot be written (to its last flushed byte), a caller's response stream
  // that takes fewer bytes than given, a response file or stream that served
  // an earlier send and was not set again, a response body in memory above
  // kMaxResponseBodyInMemory, and a response whose body framing cannot be
  // trusted (Content-Length copies that differ or are not plain digits, a
  // transfer coding other than chunked) all fail the send with
  // kHttpResultFailed.
  HttpResult Send() override;
  void Cancel() override;

 protected:
  void CreateBodyFileStream(const std::string& path) override;
  void CreateBodyStringStream(const std::string& text) override;
  void CreateBodyDataStream(const void* data, std::uint64_t length) override;
  void CreateBodyIssStream(ISequentialStream* stream, std::uint64_t length) override;
  void CreateResponseIssStream(ISequentialStream* stream) override;
  void CreateResponseFileStream(const std::string& path) override;

 private:
  Win32HttpRequestImpl() = default;

  struct Exchange;
  class SendHandles;
  // The exchange, then the clean-up and the completion notice.
  void PerformRequest(Exchange& exchange);
  // The steps of the exchange, in order. Each returns false with the last
  // error set (0 when the failure has no WinHTTP error of its own).
  static bool CheckRequest(const Exchange& exchange);
  bool OpenSession(const Exchange& exchange, SendHandles& handles);
  bool OpenRequest(const Exchange& exchange, SendHandles& handles);
  bool SendRequest(const Exchange& exchange, HINTERNET request);
  bool UploadBody(const Exchange& exchange, HINTERNET request);
  bool ReceiveResponse(Exchange& exchange, HINTERNET request);
  bool DownloadBody(const Exchange& exchange, HINTERNET request);
  void InstallStream(HttpStream* stream, HttpStream*& field);

  HttpStream* bodyStream_ = nullptr;      // one reference held, or null
  HttpStream* responseStream_ = nullptr;  // one reference held, or null
  HINTERNET requestHandle_ = nullptr;     // set only while a send is under way
};

}  // namespace network
}  // namespace qorvia
