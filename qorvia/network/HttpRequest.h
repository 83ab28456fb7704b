// HttpRequest: one HTTP exchange that a caller fills in (URL, method, headers,
// one body source, one response sink, options, a listener) and then sends
// synchronously. Every operation may be called from any thread; a request is
// sent by one thread at a time. Requests are made by Win32HttpRequestImpl::Create.
#pragma once

#include "qorvia/network/HttpConstants.h"
#include "qorvia/network/HttpHeaderMap.h"
#include "qorvia/network/HttpRequestOptions.h"
#include "qorvia/network/HttpResponse.h"
#include "win32/ComTypes.h"

#include <boost/shared_ptr.hpp>

#include <cstdint>
#include <string>

namespace qorvia {
namespace network {

class HttpRequest;

// Bytes expected (0 when no size was announced) and bytes moved so far.
struct HttpTransferProgress {
  std::uint64_t total;
  std::uint64_t transferred;
};

// Notices of a send, on the sending thread, never under the request's lock.
// Exceptions thrown by a listener are swallowed. The trailing real is always 0.
class HttpRequestListener {
 public:
  virtual ~HttpRequestListener() = default;
  // The request is about to be sent.
  virtual void OnSendRequest(const boost::shared_ptr<HttpRequest>& request) = 0;
  // The exchange ended without cancellation, successfully or not.
  virtual void OnRequestComplete(const boost::shared_ptr<HttpRequest>& request, double reserved) = 0;
  // Status and headers arrived; the body has not been read yet.
  virtual void OnResponse(const boost::shared_ptr<HttpRequest>& request,
                          const boost::shared_ptr<HttpResponse>& response, double reserved) = 0;
  // After each non-empty write of response bytes; progress is valid during the call only.
  virtual void OnDownloadProgress(const boost::shared_ptr<HttpRequest>& request,
                                  const HttpTransferProgress* progress, double reserved) = 0;
  // After each non-empty read of request body bytes.
  virtual void OnUploadProgress(const boost::shared_ptr<HttpRequest>& request,
                                const HttpTransferProgress* progress, double reserved) = 0;
};

class HttpRequest {
 public:
  virtual ~HttpRequest() = default;

  virtual boost::shared_ptr<Win32HttpRequestOptions> GetOptions() = 0;
  // An empty pointer installs new default options.
  virtual void SetOptions(const boost::shared_ptr<Win32HttpRequestOptions>& options) = 0;
  virtual std::string GetUrl() = 0;
  virtual void SetUrl(const std::string& url) = 0;
  virtual std::string GetMethod() = 0;
  virtual void SetMethod(const std::string& method) = 0;
  virtual std::string GetHeader(const std::string& name, bool& found) = 0;
  virtual std::string GetHeader(const std::string& name) = 0;
  // A name equal but for letter case keeps its first spelling and takes the
  // new value. Names or values holding CR, LF or NUL make the send fail.
  virtual void SetHeader(const std::string& name, const std::string& value) = 0;
  // A copy of the headers.
  virtual boost::shared_ptr<HttpHeaderMap> GetHeaders() = 0;
  virtual boost::shared_ptr<HttpRequestListener> GetListener() = 0;
  virtual void SetListener(const boost::shared_ptr<HttpRequestListener>& listener) = 0;
  // Performs the exchange; blocks until it ends.
  virtual HttpResult Send() = 0;

  // Body sources: setting one clears the others and makes a fresh body stream.
  virtual std::string GetBodyFile() = 0;
  virtual void SetBodyFile(const std::string& path) = 0;  // UTF-8 path
  virtual std::string GetBody() = 0;
  virtual void SetBody(const std::string& text) = 0;
  // The memory is not copied: it must outlive every send of the request.
  virtual const void* GetBodyData(std::uint64_t& length) = 0;
  virtual void SetBodyData(const void* data, std::uint64_t length) = 0;
  // The stream is referenced by the body stream made from it, not by the request.
  virtual ISequentialStream* GetBodyStream(std::uint64_t& length) = 0;
  virtual void SetBodyStream(ISequentialStream* stream, std::uint64_t length) = 0;

  // Response sinks: setting one clears the other. Without a sink the body is
  // gathered in memory, into the response.
  virtual std::string GetResponseFile() = 0;
  virtual void SetResponseFile(const std::string& path) = 0;
  virtual ISequentialStream* GetResponseStream() = 0;
  virtual void SetResponseStream(ISequentialStream* stream) = 0;

  // Ends a send under way with kHttpResultCancelled; for good: later sends
  // are cancelled too.
  virtual void Cancel() = 0;
  virtual bool IsCancelled() = 0;
  // The newest response whose headers arrived; empty before.
  virtual boost::shared_ptr<HttpResponse> GetResponse() = 0;
};

}  // namespace network
}  // namespace qorvia
