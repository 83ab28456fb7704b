// Test support: the HTTP and HTTPS server of loopback_server.py, listening on
// 127.0.0.1, with a certificate for "localhost" made at start in a temporary
// folder and installed as the stand-in's trusted root. The server ends when
// this object goes (or after a fixed lifetime of its own).
#pragma once

#include "qorvia/network/LoopbackProcess.h"

#include <string>

namespace qorvia {
namespace network {

class LoopbackServer {
 public:
  LoopbackServer();
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  bool Running() const { return httpsPort_ != 0; }
  // "http://127.0.0.1:<port>" + path
  std::string Http(const std::string& path) const;
  // "https://localhost:<port>" + path: the name the certificate carries.
  std::string Https(const std::string& path) const;
  int HttpPort() const { return httpPort_; }
  int HttpsPort() const { return httpsPort_; }
  const std::string& Folder() const { return process_.Folder(); }

 private:
  LoopbackProcess process_;
  int httpPort_ = 0;
  int httpsPort_ = 0;
};

// A port on 127.0.0.1 that nothing listens on (bound, then closed).
int UnusedLoopbackPort();

}  // namespace network
}  // namespace qorvia
