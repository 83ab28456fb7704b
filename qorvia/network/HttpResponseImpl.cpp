/*
 * Keeps what a transfer received and lets several threads read it while the transport still fills
 * it in. The lock guards the header pointer, the URL and the body, and the status is an atomic
 * that needs no lock. The constructor copies the header map, whereas SetHeaders adopts the pointer
 * it is given.
 */
#include "qorvia/network/HttpResponseImpl.h"

#include <boost/make_shared.hpp>

namespace qorvia {
namespace network {

HttpResponseImpl::HttpResponseImpl(std::uint32_t status, const std::string& url,
                                   const boost::shared_ptr<HttpHeaderMap>& headers)
    : status_(status), headers_(headers ? boost::make_shared<HttpHeaderMap>(*headers) : nullptr), url_(url) {}

std::uint32_t HttpResponseImpl::GetStatus() { return status_.load(); }

std::string HttpResponseImpl::GetHeader(const std::string& name) {
  auto lock = Lock();
  if (!headers_) return std::string();
  const auto entry = headers_->find(name);
  return entry == headers_->end() ? std::string() : entry->second;
}

boost::shared_ptr<HttpHeaderMap> HttpResponseImpl::GetHeaders() {
  auto lock = Lock();
  // The lock protects the pointer only. The caller shares the map itself, so reading or changing
  // its entries happens outside the lock.
  return headers_;
}

std::string HttpResponseImpl::GetUrl() {
  auto lock = Lock();
  return url_;
}

void HttpResponseImpl::SetUrl(const std::string& url) {
  auto lock = Lock();
  url_ = url;
}

void HttpResponseImpl::SetHeaders(const boost::shared_ptr<HttpHeaderMap>& headers) {
  auto lock = Lock();
  headers_ = headers;
}

void HttpResponseImpl::SetStatus(std::uint32_t status) { status_.store(status); }

std::string Win32HttpResponseImpl::GetBody() {
  auto lock = Lock();
  return std::string(body_.data(), body_.size());
}

const char* Win32HttpResponseImpl::GetBodyData(std::uint64_t& size) {
  auto lock = Lock();
  size = body_.size();
  // The pointer leads into the body's own storage and outlives the lock, so it must not be used
  // after that storage is changed or freed.
  return body_.empty() ? nullptr : body_.data();
}

void Win32HttpResponseImpl::SetBodyData(std::vector<char>& body) {
  auto lock = Lock();
  // Swapping moves a large body without copying its bytes.
  body_.swap(body);
}

}  // namespace network
}  // namespace qorvia
