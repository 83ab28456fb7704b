// Names the HTTP objects and their callers share: methods, header names,
// content codings, media types, and the outcome codes of a send.
#pragma once

#include <cstdint>

namespace qorvia {
namespace network {

// The outcome of HttpRequest::Send: one of the codes below, or else the HTTP
// status of the response.
using HttpResult = std::uint32_t;

constexpr HttpResult kHttpResultFailed = 1000;         // any failure not listed below
constexpr HttpResult kHttpResultCancelled = 1001;      // the request was cancelled; wins over every other outcome
constexpr HttpResult kHttpResultCannotConnect = 1002;  // name not resolved, or no connection
constexpr HttpResult kHttpResultResendRequest = 1003;  // the request must be sent again
constexpr HttpResult kHttpResultTimeout = 1004;        // timed out, or the connection broke
constexpr HttpResult kHttpResultNoNetwork = 1005;      // never produced by the transport; counted by callers

constexpr const char* kHttpMethodGet = "GET";
constexpr const char* kHttpMethodPost = "POST";
constexpr const char* kHttpMethodPut = "PUT";
constexpr const char* kHttpMethodHead = "HEAD";
constexpr const char* kHttpMethodDelete = "DELETE";

constexpr const char* kHttpHeaderAuthorization = "Authorization";
constexpr const char* kHttpAuthorizationBearer = "Bearer ";
constexpr const char* kHttpHeaderContentType = "Content-Type";
constexpr const char* kHttpHeaderContentLength = "Content-Length";
constexpr const char* kHttpHeaderLocation = "Location";
constexpr const char* kHttpHeaderIfNoneMatch = "If-None-Match";
constexpr const char* kHttpHeaderIfMatch = "If-Match";
constexpr const char* kHttpHeaderETag = "ETag";
constexpr const char* kHttpHeaderAcceptEncoding = "Accept-Encoding";
constexpr const char* kHttpHeaderContentEncoding = "Content-Encoding";
constexpr const char* kHttpHeaderAccept = "Accept";
constexpr const char* kHttpHeaderUserAgent = "User-Agent";

constexpr const char* kHttpEncodingIdentity = "identity";
constexpr const char* kHttpEncodingGzip = "gzip";
constexpr const char* kHttpEncodingDeflate = "deflate";
constexpr const char* kHttpEncodingDefault = "default";

constexpr const char* kHttpContentTypeJson = "application/json";
constexpr const char* kHttpContentTypePdf = "application/pdf";
constexpr const char* kHttpContentTypeJpeg = "image/jpeg";
constexpr const char* kHttpContentTypePng = "image/png";

}  // namespace network
}  // namespace qorvia
