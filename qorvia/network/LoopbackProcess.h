// Test support: starts a Python test server (python3 <script> <cert> <key>
// <args...>) that listens on 127.0.0.1, with a certificate for "localhost"
// made at start by openssl in a temporary folder and installed as the
// stand-in's trusted root. The script prints its ports on its first line; its
// standard input and output stay open as a line-based control channel. The
// server ends when its input closes (this object goes) or after a lifetime of
// its own; the folder is removed. One thread uses an object at a time.
#pragma once

#include <chrono>
#include <string>
#include <sys/types.h>
#include <vector>

namespace qorvia {
namespace network {

class LoopbackProcess {
 public:
  LoopbackProcess(const std::string& script, const std::vector<std::string>& args = {});
  ~LoopbackProcess();
  LoopbackProcess(const LoopbackProcess&) = delete;
  LoopbackProcess& operator=(const LoopbackProcess&) = delete;

  // The numbers of the first line; empty when the server did not start.
  const std::vector<int>& Ports() const { return ports_; }
  const std::string& Folder() const { return folder_; }

  // One line to the server's input (the newline is added).
  bool WriteLine(const std::string& line);
  // The server's next output line, without its newline; false when none came in time.
  bool ReadLine(std::string& line, std::chrono::milliseconds timeout);

 private:
  std::string folder_;
  pid_t pid_ = -1;
  int stdinFd_ = -1;
  int stdoutFd_ = -1;
  std::string pending_;  // read past the last line handed out
  std::vector<int> ports_;
};

}  // namespace network
}  // namespace qorvia
