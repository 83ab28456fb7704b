// Transfer streams: each body source of a request (file, COM stream, caller
// memory, text) and each response sink (file, COM stream, byte vector) as an
// ISequentialStream. They count bytes, send progress notices, refuse to move
// data once the request is gone or cancelled (E_ABORT), open their source or
// sink on first use and close it once the expected total has passed.
//
// A stream serves one transfer: its byte count is never reset. It is used by
// the thread of the send only; the reference count is atomic. The request is
// held weakly, so a stream never keeps its request alive.
#pragma once

#include "qorvia/network/ComBase.h"
#include "qorvia/network/HttpRequest.h"

#include <boost/weak_ptr.hpp>

#include <fstream>
#include <string>
#include <vector>

namespace qorvia {
namespace network {

class HttpRequestImpl;

class HttpStream : public ComBase<ISequentialStream> {
 public:
  HRESULT STDMETHODCALLTYPE Read(void* buffer, ULONG size, ULONG* read) override;
  HRESULT STDMETHODCALLTYPE Write(const void* buffer, ULONG size, ULONG* written) override;

  std::uint64_t GetTotal() const { return progress_.total; }
  // The download sets the expected size before the first write.
  void SetTotal(std::uint64_t total) { progress_.total = total; }
  std::uint64_t GetTransferred() const { return progress_.transferred; }
  // Closes the source or sink so that a later send opens it again.
  void EndTransfer();
  // True once the file behind the stream could not be opened, read or
  // written, a caller's sink took fewer bytes than it was given, or a
  // response stream was given bytes past its total (which it refuses).
  bool Failed() const { return failed_; }

 protected:
  HttpStream(const boost::weak_ptr<HttpRequestImpl>& request, std::uint64_t total);

  HRESULT QueryInterfaceImpl(REFIID iid, void** object) override;
  virtual bool Open() { return true; }
  virtual void Close() {}
  virtual ULONG ReadData(void*, ULONG) { return 0; }
  virtual ULONG WriteData(const void*, ULONG) { return 0; }

  bool opened_ = false;
  bool failed_ = false;

 private:
  template <class Move>
  HRESULT Transfer(bool reading, ULONG* count, const Move& move);

  boost::weak_ptr<HttpRequestImpl> request_;
  HttpTransferProgress progress_;
};

class HttpRequestFileStream : public HttpStream {
 public:
  // Opens the file at once to learn its size; a file that cannot be opened
  // gives a total of 0 and a failed stream.
  HttpRequestFileStream(const boost::weak_ptr<HttpRequestImpl>& request, const std::u16string& path);

 protected:
  bool Open() override;
  void Close() override;
  ULONG ReadData(void* buffer, ULONG size) override;

 private:
  std::u16string path_;
  std::ifstream file_;
};

class HttpRequestIssStream : public HttpStream {
 public:
  HttpRequestIssStream(const boost::weak_ptr<HttpRequestImpl>& request, ISequentialStream* source,
                       std::uint64_t length);
  ~HttpRequestIssStream() override;

 protected:
  ULONG ReadData(void* buffer, ULONG size) override;

 private:
  ISequentialStream* source_;
};

class HttpRequestMemoryStream : public HttpStream {
 public:
  // The total is length even for a null pointer, which yields no bytes: a
  // send of it then fails as a body that ended early, not as an empty body.
  HttpRequestMemoryStream(const boost::weak_ptr<HttpRequestImpl>& request, const void* data,
                          std::uint64_t length);

 protected:
  bool Open() override;
  ULONG ReadData(void* buffer, ULONG size) override;

 private:
  const char* begin_;
  const char* position_;
  const char* end_;
};

class HttpRequestStringStream : public HttpStream {
 public:
  HttpRequestStringStream(const boost::weak_ptr<HttpRequestImpl>& request, const std::string& text);

 protected:
  bool Open() override;
  ULONG ReadData(void* buffer, ULONG size) override;

 private:
  std::string text_;
  std::size_t position_ = 0;
};

class HttpResponseFileStream : public HttpStream {
 public:
  HttpResponseFileStream(const boost::weak_ptr<HttpRequestImpl>& request, const std::u16string& path);

 protected:
  // Creates or truncates the file.
  bool Open() override;
  void Close() override;
  ULONG WriteData(const void* buffer, ULONG size) override;

 private:
  std::u16string path_;
  std::ofstream file_;
};

class HttpResponseIssStream : public HttpStream {
 public:
  HttpResponseIssStream(const boost::weak_ptr<HttpRequestImpl>& request, ISequentialStream* sink);
  ~HttpResponseIssStream() override;

 protected:
  ULONG WriteData(const void* buffer, ULONG size) override;

 private:
  ISequentialStream* sink_;
};

// Most bytes a response body gathered in memory may hold; past it the stream
// fails and so does the send.
constexpr std::size_t kMaxResponseBodyInMemory = std::size_t{512} << 20;

// Appends to a vector it does not own; opening empties it (keeping its storage).
class HttpResponseMemoryStream : public HttpStream {
 public:
  HttpResponseMemoryStream(const boost::weak_ptr<HttpRequestImpl>& request, std::vector<char>* body,
                           std::size_t limit = kMaxResponseBodyInMemory);

 protected:
  bool Open() override;
  ULONG WriteData(const void* buffer, ULONG size) override;

 private:
  std::vector<char>* body_;
  std::size_t limit_;
};

}  // namespace network
}  // namespace qorvia
