/*
 * Turns the two ports printed by the server process into HTTP and HTTPS addresses, the HTTP port
 * coming first; with any other number of ports both stay 0 and Running is false.
 */
#include "qorvia/network/LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace qorvia {
namespace network {

LoopbackServer::LoopbackServer() : process_(LOOPBACK_SERVER_SCRIPT) {
  if (process_.Ports().size() != 2) return;
  httpPort_ = process_.Ports()[0];
  httpsPort_ = process_.Ports()[1];
}

LoopbackServer::~LoopbackServer() = default;

std::string LoopbackServer::Http(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(httpPort_) + path;
}

std::string LoopbackServer::Https(const std::string& path) const {
  return "https://localhost:" + std::to_string(httpsPort_) + path;
}

int UnusedLoopbackPort() {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  int port = 0;
  // The zeroed address asks for port 0, so the system picks a free one; getsockname is needed to
  // learn which. A failure of either call gives 0.
  if (bind(fd, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
      getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) == 0) {
    port = ntohs(address.sin_port);
  }
  close(fd);
  return port;
}

}  // namespace network
}  // namespace qorvia
