/*
 * Stores the settings of a request behind the Win32HttpRequestOptions interface, with the concrete
 * class hidden so that callers get objects through Create or Clone. The time-out and the two proxy
 * strings share the object's lock, while the three integer settings are atomics read and written
 * without it. Values are kept as given, with no range check here.
 */
#include "qorvia/network/HttpRequestOptions.h"

#include "qorvia/thread/Lockable.h"

#include <boost/make_shared.hpp>

#include <atomic>

namespace qorvia {
namespace network {
namespace {

class Win32HttpRequestOptionsImpl : public Win32HttpRequestOptions, public qorvia::thread::Lockable {
 public:
  double GetTimeout() override {
    auto lock = Lock();
    return timeout_;
  }
  void SetTimeout(double seconds) override {
    auto lock = Lock();
    timeout_ = seconds;
  }

  boost::shared_ptr<HttpRequestOptionsBase> Clone() override {
    auto copy = boost::make_shared<Win32HttpRequestOptionsImpl>();
    // The lock covers this object's time-out and strings. The copy needs none, since no other
    // thread can reach it before it is returned.
    auto lock = Lock();
    copy->timeout_ = timeout_;
    copy->proxy_ = proxy_;
    copy->proxyBypass_ = proxyBypass_;
    // The atomics are copied one by one, and their setters do not take the lock, so a setter
    // running at the same time may affect one value and not another.
    copy->bufferSize_.store(bufferSize_.load());
    copy->secureProtocols_.store(secureProtocols_.load());
    copy->redirectPolicy_.store(redirectPolicy_.load());
    return copy;
  }

  void SetProxy(const std::string& proxy) override {
    auto lock = Lock();
    proxy_ = proxy;
  }
  std::string GetProxy() override {
    auto lock = Lock();
    // The returned string is built before the lock is released, so a concurrent SetProxy cannot
    // change it halfway.
    return proxy_;
  }
  void SetProxyBypass(const std::string& bypass) override {
    auto lock = Lock();
    proxyBypass_ = bypass;
  }
  std::string GetProxyBypass() override {
    auto lock = Lock();
    return proxyBypass_;
  }

  std::uint32_t GetBufferSize() override { return bufferSize_.load(); }
  void SetBufferSize(std::uint32_t size) override { bufferSize_.store(size); }
  std::uint32_t GetSecureProtocols() override { return secureProtocols_.load(); }
  void SetSecureProtocols(std::uint32_t protocols) override { secureProtocols_.store(protocols); }
  std::uint32_t GetRedirectPolicy() override { return redirectPolicy_.load(); }
  void SetRedirectPolicy(std::uint32_t policy) override { redirectPolicy_.store(policy); }

 private:
  double timeout_ = kDefaultTimeoutSeconds;
  std::string proxy_;
  std::string proxyBypass_;
  std::atomic<std::uint32_t> bufferSize_{kDefaultBufferSize};
  std::atomic<std::uint32_t> secureProtocols_{kDefaultSecureProtocols};
  std::atomic<std::uint32_t> redirectPolicy_{kDefaultRedirectPolicy};
};

}  // namespace

boost::shared_ptr<Win32HttpRequestOptions> Win32HttpRequestOptions::Create() {
  return boost::make_shared<Win32HttpRequestOptionsImpl>();
}

}  // namespace network
}  // namespace qorvia
