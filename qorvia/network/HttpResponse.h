// HttpResponse: what a send received: status, headers, final URL and body.
// Every operation may be called from any thread.
#pragma once

#include "qorvia/network/HttpHeaderMap.h"

#include <boost/shared_ptr.hpp>

#include <cstdint>
#include <string>

namespace qorvia {
namespace network {

class HttpResponse {
 public:
  virtual ~HttpResponse() = default;
  // The HTTP status; after a send that failed or was cancelled once the
  // headers had arrived, that send's HttpResult.
  virtual std::uint32_t GetStatus() = 0;
  // "" when there is no such header.
  virtual std::string GetHeader(const std::string& name) = 0;
  // The response's own map (shared, not copied); may be empty.
  virtual boost::shared_ptr<HttpHeaderMap> GetHeaders() = 0;
  // The final URL after redirects.
  virtual std::string GetUrl() = 0;
  virtual std::string GetBody() = 0;
  // The body's first byte, or null when the body is empty; size is set either way.
  virtual const char* GetBodyData(std::uint64_t& size) = 0;
};

}  // namespace network
}  // namespace qorvia
