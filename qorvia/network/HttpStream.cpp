/*
 * Moves body bytes between a transfer and a file, a COM stream, caller memory or a vector. Read
 * and Write both go through Transfer, which checks the request, opens the source or sink when
 * needed, calls the subclass's ReadData or WriteData, counts the bytes and sends the progress
 * notice. Once a total that is not 0 has been reached it closes the source or sink. Subclasses
 * report trouble by setting failed_, so the owner of a stream has to check Failed() as well as the
 * result.
 */
#include "qorvia/network/HttpStream.h"

#include "qorvia/Utf.h"
#include "qorvia/network/HttpRequestImpl.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace qorvia {
namespace network {

HttpStream::HttpStream(const boost::weak_ptr<HttpRequestImpl>& request, std::uint64_t total)
    : request_(request), progress_{total, 0} {}

HRESULT HttpStream::QueryInterfaceImpl(REFIID iid, void** object) {
  if (iid != IID_ISequentialStream) return E_NOINTERFACE;
  *object = static_cast<ISequentialStream*>(this);
  return S_OK;
}

// Also valid on a stream that was never opened, so each Close must cope with that.
void HttpStream::EndTransfer() {
  Close();
  opened_ = false;
}

// The shared path of Read and Write; move does the actual copying and returns the bytes moved.
// With a total of 5, a write of 5 bytes gives S_OK and closes the sink, and a further write gives
// S_FALSE, a count of 0 and a failed stream.
template <class Move>
HRESULT HttpStream::Transfer(bool reading, ULONG* count, const Move& move) {
  // The strong reference keeps the request alive until this call ends, including the notice to its
  // listener.
  const boost::shared_ptr<HttpRequestImpl> request = request_.lock();
  if (!request || request->IsCancelled()) return E_ABORT;
  const bool complete = progress_.transferred >= progress_.total;
  if (reading && complete) return S_FALSE;
  // A total of 0 on a write means that no size was announced, so such a stream accepts bytes
  // without this check.
  if (!reading && complete && progress_.total != 0) {
    // Bytes past the announced size: reopening the sink for them would cut
    // the body it already holds.
    failed_ = true;
    if (count != nullptr) *count = 0;
    return S_FALSE;
  }
  // A failed open is not returned from here. The move still runs, and the file streams then find
  // their file unusable and yield 0 bytes, which becomes S_FALSE.
  if (!opened_) opened_ = Open();
  HRESULT result = S_OK;
  try {
    const ULONG n = move();
    if (count != nullptr) *count = n;
    if (n == 0) {
      result = S_FALSE;
    } else {
      // Counted before the notice, so the listener sees a figure that includes this chunk.
      progress_.transferred += n;
      if (reading) {
        request->NotifyUploadProgress(&progress_);
      } else {
        request->NotifyDownloadProgress(&progress_);
      }
    }
    if (progress_.total != 0 && progress_.transferred >= progress_.total) EndTransfer();
  } catch (...) {
    // The caller sees the result reached so far.
  }
  return result;
}

HRESULT HttpStream::Read(void* buffer, ULONG size, ULONG* read) {
  return Transfer(true, read, [&] { return ReadData(buffer, size); });
}

HRESULT HttpStream::Write(const void* buffer, ULONG size, ULONG* written) {
  return Transfer(false, written, [&] { return WriteData(buffer, size); });
}

// ---- request file -------------------------------------------------------------

HttpRequestFileStream::HttpRequestFileStream(const boost::weak_ptr<HttpRequestImpl>& request,
                                             const std::u16string& path)
    : HttpStream(request, 0), path_(path) {
  // Within a constructor the virtual call reaches this class's own Open. Recording the outcome
  // keeps the first Read from opening the file a second time.
  opened_ = Open();
  if (!opened_) return;
  const auto start = file_.tellg();
  file_.seekg(0, std::ios::end);
  const auto end = file_.tellg();
  // Without going back, the first read would start at the end of the file and yield nothing.
  file_.seekg(start);
  if (start < 0 || end < start) {
    failed_ = true;
    return;
  }
  SetTotal(static_cast<std::uint64_t>(end - start));
}

bool HttpRequestFileStream::Open() {
  file_.close();
  // Closing a file that is not open sets the fail flag, and an earlier read may have left the
  // end-of-file flag, so both are cleared before the open.
  file_.clear();
  const std::string path = Utf16ToUtf8(path_);
  std::error_code error;
  // A folder opens for reading here but has no bytes to give.
  if (!std::filesystem::is_directory(path, error)) file_.open(path, std::ios::in | std::ios::binary);
  if (!file_.is_open()) failed_ = true;
  return file_.is_open();
}

void HttpRequestFileStream::Close() { file_.close(); }

ULONG HttpRequestFileStream::ReadData(void* buffer, ULONG size) {
  // A short read leaves the stream not good. If the file ends before the total measured at the
  // start, the next call lands here and marks the stream failed.
  if (!file_.good()) {
    failed_ = true;
    return 0;
  }
  file_.read(static_cast<char*>(buffer), size);
  // Reaching the end sets the end-of-file and fail flags but not the bad flag, so a short last
  // chunk is not taken for an error.
  if (file_.bad()) failed_ = true;
  return static_cast<ULONG>(file_.gcount());
}

// ---- caller's COM streams -----------------------------------------------------

HttpRequestIssStream::HttpRequestIssStream(const boost::weak_ptr<HttpRequestImpl>& request,
                                           ISequentialStream* source, std::uint64_t length)
    : HttpStream(request, length), source_(source) {
  // The stream holds its own reference until its destructor, so the caller may release the source
  // earlier.
  if (source_ != nullptr) source_->AddRef();
}

HttpRequestIssStream::~HttpRequestIssStream() {
  try {
    if (source_ != nullptr) source_->Release();
  } catch (...) {
  }
}

ULONG HttpRequestIssStream::ReadData(void* buffer, ULONG size) {
  if (source_ == nullptr) return 0;
  ULONG count = 0;
  source_->Read(buffer, size, &count);  // the count decides; a source that sets none gave nothing
  // A source that reports more than it was asked for is capped, so the count never exceeds the
  // buffer.
  return std::min(count, size);
}

HttpResponseIssStream::HttpResponseIssStream(const boost::weak_ptr<HttpRequestImpl>& request,
                                             ISequentialStream* sink)
    : HttpStream(request, 0), sink_(sink) {
  if (sink_ != nullptr) sink_->AddRef();
}

HttpResponseIssStream::~HttpResponseIssStream() {
  try {
    if (sink_ != nullptr) sink_->Release();
  } catch (...) {
  }
}

ULONG HttpResponseIssStream::WriteData(const void* buffer, ULONG size) {
  ULONG count = 0;
  if (sink_ == nullptr) {
    failed_ = true;  // as for a response file that cannot be opened
    return 0;
  }
  sink_->Write(buffer, size, &count);
  if (count < size) failed_ = true;  // the bytes it did not take are lost
  return std::min(count, size);
}

// ---- memory and text ----------------------------------------------------------

namespace {

// Copies at most size bytes and moves the caller's position forward. The minimum is taken in
// size_t, because narrowing the remaining length to ULONG first could cut off a large one. With
// nothing left, memcpy is skipped, so null pointers never reach it.
ULONG CopyFrom(const char*& position, const char* end, void* buffer, ULONG size) {
  const std::size_t left = static_cast<std::size_t>(end - position);
  const ULONG n = static_cast<ULONG>(std::min<std::size_t>(size, left));
  if (n > 0) std::memcpy(buffer, position, n);
  position += n;
  return n;
}

}  // namespace

HttpRequestMemoryStream::HttpRequestMemoryStream(const boost::weak_ptr<HttpRequestImpl>& request,
                                                 const void* data, std::uint64_t length)
    : HttpStream(request, length),
      begin_(static_cast<const char*>(data)),
      position_(begin_),
      end_(data == nullptr ? nullptr : begin_ + length) {}

// Opening rewinds to the first byte.
bool HttpRequestMemoryStream::Open() {
  position_ = begin_;
  return true;
}

ULONG HttpRequestMemoryStream::ReadData(void* buffer, ULONG size) {
  return CopyFrom(position_, end_, buffer, size);
}

HttpRequestStringStream::HttpRequestStringStream(const boost::weak_ptr<HttpRequestImpl>& request,
                                                 const std::string& text)
    : HttpStream(request, text.size()), text_(text) {}

bool HttpRequestStringStream::Open() {
  position_ = 0;
  return true;
}

ULONG HttpRequestStringStream::ReadData(void* buffer, ULONG size) {
  // The position is kept as an offset into the stream's own copy of the text, so the pointer is
  // built afresh for each read.
  const char* position = text_.data() + position_;
  const ULONG n = CopyFrom(position, text_.data() + text_.size(), buffer, size);
  position_ += n;
  return n;
}

// ---- response file and memory -------------------------------------------------

HttpResponseFileStream::HttpResponseFileStream(const boost::weak_ptr<HttpRequestImpl>& request,
                                               const std::u16string& path)
    : HttpStream(request, 0), path_(path) {}

bool HttpResponseFileStream::Open() {
  file_.close();
  file_.clear();
  file_.open(Utf16ToUtf8(path_), std::ios::out | std::ios::binary | std::ios::trunc);
  if (!file_.is_open()) failed_ = true;
  return file_.is_open();
}

void HttpResponseFileStream::Close() {
  // Closing a file that was never opened would set the fail flag and make an empty response look
  // like a failed one.
  if (!file_.is_open()) return;
  file_.close();
  if (file_.fail()) failed_ = true;  // the last bytes could not be flushed
}

ULONG HttpResponseFileStream::WriteData(const void* buffer, ULONG size) {
  if (!file_.good()) {
    failed_ = true;
    return 0;
  }
  // The bytes may stay in the file's buffer for now, so a full disk may show only when Close
  // flushes them.
  file_.write(static_cast<const char*>(buffer), size);
  if (!file_.good()) {
    failed_ = true;
    return 0;
  }
  return size;
}

HttpResponseMemoryStream::HttpResponseMemoryStream(const boost::weak_ptr<HttpRequestImpl>& request,
                                                   std::vector<char>* body, std::size_t limit)
    : HttpStream(request, 0), body_(body), limit_(limit) {}

bool HttpResponseMemoryStream::Open() {
  body_->clear();
  return true;
}

ULONG HttpResponseMemoryStream::WriteData(const void* buffer, ULONG size) {
  // Taking the smaller value first keeps the subtraction from wrapping below zero. With a limit of
  // 8 and 6 bytes held there is room for 2, so a chunk of 4 is refused whole and the 6 bytes stay.
  if (size > limit_ - std::min(limit_, body_->size())) {
    failed_ = true;
    return 0;
  }
  const char* bytes = static_cast<const char*>(buffer);
  body_->insert(body_->end(), bytes, bytes + size);
  return size;
}

}  // namespace network
}  // namespace qorvia
