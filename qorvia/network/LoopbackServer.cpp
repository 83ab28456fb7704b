#include "qorvia/network/LoopbackServer.h"

#include "win32/WinHttp.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace qorvia {
namespace network {
namespace {

constexpr int kStartTimeoutMs = 15000;

bool MakeCertificate(const std::string& folder) {
  const std::string command = "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=localhost "
                              "-addext subjectAltName=DNS:localhost -keyout '" + folder + "/key.pem' -out '" +
                              folder + "/cert.pem' >/dev/null 2>&1";
  return std::system(command.c_str()) == 0;
}

}  // namespace

LoopbackServer::LoopbackServer() {
  char pattern[] = "/tmp/qorvia_loopback_XXXXXX";
  if (mkdtemp(pattern) == nullptr) return;
  folder_ = pattern;
  if (!MakeCertificate(folder_)) return;
  int in[2];
  int out[2];
  if (pipe(in) != 0) return;
  if (pipe(out) != 0) {
    close(in[0]);
    close(in[1]);
    return;
  }
  const std::string cert = folder_ + "/cert.pem";
  const std::string key = folder_ + "/key.pem";
  pid_ = fork();
  if (pid_ == 0) {
    dup2(in[0], 0);
    dup2(out[1], 1);
    close(in[1]);
    close(out[0]);
    execlp("python3", "python3", LOOPBACK_SERVER_SCRIPT, cert.c_str(), key.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(in[0]);
  close(out[1]);
  stdinFd_ = in[1];
  if (pid_ < 0) {
    close(out[0]);
    return;
  }
  std::string line;
  pollfd watch{out[0], POLLIN, 0};
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kStartTimeoutMs);
  while (line.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
    if (poll(&watch, 1, 100) <= 0) continue;
    char buffer[64];
    const ssize_t n = read(out[0], buffer, sizeof buffer);
    if (n <= 0) break;
    line.append(buffer, static_cast<std::size_t>(n));
  }
  close(out[0]);
  int http = 0;
  int https = 0;
  if (std::sscanf(line.c_str(), "%d %d", &http, &https) == 2) {
    httpPort_ = http;
    httpsPort_ = https;
    WinHttpStandInSetTrustedRoots(cert);
  }
}

LoopbackServer::~LoopbackServer() {
  WinHttpStandInSetTrustedRoots("");
  if (stdinFd_ >= 0) close(stdinFd_);  // the server leaves when its input ends
  if (pid_ > 0) {
    int status = 0;
    for (int i = 0; i < 50 && waitpid(pid_, &status, WNOHANG) == 0; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (waitpid(pid_, &status, WNOHANG) == 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, &status, 0);
    }
  }
  if (!folder_.empty()) std::system(("rm -rf '" + folder_ + "'").c_str());
}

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
  if (bind(fd, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
      getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) == 0) {
    port = ntohs(address.sin_port);
  }
  close(fd);
  return port;
}

}  // namespace network
}  // namespace qorvia
