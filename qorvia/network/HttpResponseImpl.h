// HttpResponseImpl holds a response's status, headers and final URL;
// Win32HttpResponseImpl adds the body bytes the transport gathered. Fields
// are guarded by the response's own mutex; the status is atomic.
#pragma once

#include "qorvia/network/HttpResponse.h"
#include "qorvia/thread/Lockable.h"

#include <atomic>
#include <vector>

namespace qorvia {
namespace network {

class HttpResponseImpl : public HttpResponse, public qorvia::thread::Lockable {
 public:
  // Copies the map behind headers when there is one.
  HttpResponseImpl(std::uint32_t status, const std::string& url, const boost::shared_ptr<HttpHeaderMap>& headers);

  std::uint32_t GetStatus() override;
  std::string GetHeader(const std::string& name) override;
  boost::shared_ptr<HttpHeaderMap> GetHeaders() override;
  std::string GetUrl() override;

  virtual void SetUrl(const std::string& url);
  // Stores the pointer itself.
  virtual void SetHeaders(const boost::shared_ptr<HttpHeaderMap>& headers);
  void SetStatus(std::uint32_t status);

 private:
  std::atomic<std::uint32_t> status_;
  boost::shared_ptr<HttpHeaderMap> headers_;
  std::string url_;
};

class Win32HttpResponseImpl : public HttpResponseImpl {
 public:
  using HttpResponseImpl::HttpResponseImpl;

  std::string GetBody() override;
  const char* GetBodyData(std::uint64_t& size) override;
  // Exchanges body with the response's: the caller gets the old body back.
  void SetBodyData(std::vector<char>& body);

 private:
  std::vector<char> body_;
};

}  // namespace network
}  // namespace qorvia
