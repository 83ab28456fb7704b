// Options a request reads at the start of each send. One object may be shared
// by several requests and changed between sends; every operation may be
// called from any thread.
#pragma once

#include <boost/shared_ptr.hpp>

#include <cstdint>
#include <string>

namespace qorvia {
namespace network {

class HttpRequestOptionsBase {
 public:
  virtual ~HttpRequestOptionsBase() = default;
  // Seconds; the send and receive time-outs of each request. A value that
  // truncates to 0 or less leaves the transport's own time-outs in force.
  virtual double GetTimeout() = 0;
  virtual void SetTimeout(double seconds) = 0;
  // A new object of the same class holding a copy of every value.
  virtual boost::shared_ptr<HttpRequestOptionsBase> Clone() = 0;
};

class Win32HttpRequestOptions : public HttpRequestOptionsBase {
 public:
  // New options: timeout 60 s, no proxy, 32768-byte chunks, TLS 1.2 and 1.3,
  // redirects followed except from HTTPS to HTTP.
  static boost::shared_ptr<Win32HttpRequestOptions> Create();

  // A proxy or a bypass list that is not empty sends through the named proxy.
  virtual void SetProxy(const std::string& proxy) = 0;
  virtual std::string GetProxy() = 0;
  virtual void SetProxyBypass(const std::string& bypass) = 0;
  virtual std::string GetProxyBypass() = 0;
  // Bytes per chunk of the upload and download loops; the transport raises
  // a value below 512 to 512.
  virtual std::uint32_t GetBufferSize() = 0;
  virtual void SetBufferSize(std::uint32_t size) = 0;
  // WinHTTP secure-protocol flags.
  virtual std::uint32_t GetSecureProtocols() = 0;
  virtual void SetSecureProtocols(std::uint32_t protocols) = 0;
  // 0 never follow, 1 follow except from HTTPS to HTTP, 2 always follow.
  virtual std::uint32_t GetRedirectPolicy() = 0;
  virtual void SetRedirectPolicy(std::uint32_t policy) = 0;
};

// TLS 1.2 (0x800) and TLS 1.3 (0x2000): older protocols are not offered.
constexpr std::uint32_t kDefaultSecureProtocols = 0x800 | 0x2000;
constexpr double kDefaultTimeoutSeconds = 60.0;
constexpr std::uint32_t kDefaultBufferSize = 32768;
constexpr std::uint32_t kDefaultRedirectPolicy = 1;

}  // namespace network
}  // namespace qorvia
