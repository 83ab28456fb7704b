/*
 * Runs a Python script as a child process and exchanges text lines with it over two pipes. The
 * constructor goes through folder, certificate, pipes, fork and first output line in that order; a
 * step that fails returns early, and the destructor and line methods test the fields to see how
 * far it came. The trusted root is set only once at least one port is known. The first line and
 * later replies are read through the same buffer, so no bytes are lost between them.
 */
#include "qorvia/network/LoopbackProcess.h"

#include "win32/WinHttp.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <thread>

namespace qorvia {
namespace network {
namespace {

constexpr std::chrono::milliseconds kStartTimeout{15000};

bool MakeCertificate(const std::string& folder) {
  const std::string command = "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=localhost "
                              "-addext subjectAltName=DNS:localhost -keyout '" + folder + "/key.pem' -out '" +
                              folder + "/cert.pem' >/dev/null 2>&1";
  return std::system(command.c_str()) == 0;
}

}  // namespace

LoopbackProcess::LoopbackProcess(const std::string& script, const std::vector<std::string>& args) {
  char pattern[] = "/tmp/qorvia_loopback_XXXXXX";
  // mkdtemp writes the chosen name over the X characters, so pattern must be a writable array.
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
  std::vector<std::string> words = {"python3", script, cert, key};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // These pointers lead into the strings of words, which must stay unchanged until execvp has used
  // them.
  for (std::string& w : words) argv.push_back(&w[0]);
  argv.push_back(nullptr);
  pid_ = fork();
  if (pid_ == 0) {
    dup2(in[0], 0);
    dup2(out[1], 1);
    // If the child kept this write end, its own input would never end when the parent closes the
    // other copy.
    close(in[1]);
    close(out[0]);
    execvp("python3", argv.data());
    // Reached only when execvp fails; _exit skips the exit handlers copied from the parent, whose
    // ReadLine then meets the end of output.
    _exit(127);
  }
  close(in[0]);
  close(out[1]);
  stdinFd_ = in[1];
  stdoutFd_ = out[0];
  // The descriptors are already in their fields, so the destructor closes them after a failed fork
  // too.
  if (pid_ < 0) return;
  std::string line;
  if (!ReadLine(line, kStartTimeout)) return;
  std::istringstream numbers(line);
  // A line "8080 8443" gives two ports; reading stops at the first word that is not a number.
  for (int port = 0; numbers >> port;) ports_.push_back(port);
  if (!ports_.empty()) WinHttpStandInSetTrustedRoots(cert);
}

LoopbackProcess::~LoopbackProcess() {
  if (!ports_.empty()) WinHttpStandInSetTrustedRoots("");
  if (stdinFd_ >= 0) close(stdinFd_);  // the server leaves when its input ends
  if (pid_ > 0) {
    int status = 0;
    // Waits about one second at most, 50 rounds of 20 ms, for the child to leave by itself.
    for (int i = 0; i < 50 && waitpid(pid_, &status, WNOHANG) == 0; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // A child reaped in the loop makes this return -1, not 0, so its old process id is never
    // signalled.
    if (waitpid(pid_, &status, WNOHANG) == 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, &status, 0);
    }
  }
  if (stdoutFd_ >= 0) close(stdoutFd_);
  if (!folder_.empty()) std::system(("rm -rf '" + folder_ + "'").c_str());
}

bool LoopbackProcess::WriteLine(const std::string& line) {
  if (stdinFd_ < 0) return false;
  const std::string text = line + "\n";
  std::size_t done = 0;
  while (done < text.size()) {
    // A pipe may take only part of the text, so the rest is offered again.
    const ssize_t n = write(stdinFd_, text.data() + done, text.size() - done);
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

bool LoopbackProcess::ReadLine(std::string& line, std::chrono::milliseconds timeout) {
  if (stdoutFd_ < 0) return false;
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  std::size_t end;
  // Buffered text is searched before the deadline is tested, so a line already there is returned
  // even with a zero timeout.
  while ((end = pending_.find('\n')) == std::string::npos) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd watch{stdoutFd_, POLLIN, 0};
    // With 250 ms left this waits at most 100 ms, then the loop works out the remaining time
    // afresh.
    if (poll(&watch, 1, static_cast<int>(std::min<long long>(left.count(), 100))) <= 0) continue;
    char buffer[4096];
    const ssize_t n = read(stdoutFd_, buffer, sizeof buffer);
    if (n <= 0) return false;
    pending_.append(buffer, static_cast<std::size_t>(n));
  }
  line = pending_.substr(0, end);
  // Erases the newline too: from "a\nbc" the caller gets "a" and "bc" stays for the next call.
  pending_.erase(0, end + 1);
  return true;
}

}  // namespace network
}  // namespace qorvia
