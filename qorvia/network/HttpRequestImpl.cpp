/*
 * Holds what a caller sets on a request and passes the notices of a send to the listener.
 * Accessors copy fields in or out under the request's mutex. Setting a body source or response
 * sink also calls a Create hook of the derived class, once the lock is released. The notices and
 * SetResponse share one template that takes listener and self under the lock and calls out without
 * it. SetSelf must come first, or listeners get an empty request pointer.
 */
#include "qorvia/network/HttpRequestImpl.h"

#include <boost/make_shared.hpp>

namespace qorvia {
namespace network {

HttpRequestImpl::HttpRequestImpl() : options_(Win32HttpRequestOptions::Create()), method_(kHttpMethodGet) {}

// Returns the live options object, not a copy: changes made through it are seen by the request.
boost::shared_ptr<Win32HttpRequestOptions> HttpRequestImpl::GetOptions() {
  auto lock = Lock();
  return options_;
}

void HttpRequestImpl::SetOptions(const boost::shared_ptr<Win32HttpRequestOptions>& options) {
  auto fresh = options ? options : Win32HttpRequestOptions::Create();
  auto lock = Lock();
  options_ = fresh;
}

std::string HttpRequestImpl::GetUrl() {
  auto lock = Lock();
  return url_;
}

void HttpRequestImpl::SetUrl(const std::string& url) {
  auto lock = Lock();
  url_ = url;
}

std::string HttpRequestImpl::GetMethod() {
  auto lock = Lock();
  return method_;
}

void HttpRequestImpl::SetMethod(const std::string& method) {
  auto lock = Lock();
  method_ = method;
}

// found tells a missing header from one whose value is empty; both return an empty string.
std::string HttpRequestImpl::GetHeader(const std::string& name, bool& found) {
  auto lock = Lock();
  const auto entry = headers_.find(name);
  found = entry != headers_.end();
  return found ? entry->second : std::string();
}

std::string HttpRequestImpl::GetHeader(const std::string& name) {
  bool found = false;
  return GetHeader(name, found);
}

void HttpRequestImpl::SetHeader(const std::string& name, const std::string& value) {
  auto lock = Lock();
  headers_[name] = value;  // an existing entry keeps the spelling of its name
}

boost::shared_ptr<HttpHeaderMap> HttpRequestImpl::GetHeaders() {
  auto lock = Lock();
  return boost::make_shared<HttpHeaderMap>(headers_);
}

boost::shared_ptr<HttpRequestListener> HttpRequestImpl::GetListener() {
  auto lock = Lock();
  return listener_;
}

void HttpRequestImpl::SetListener(const boost::shared_ptr<HttpRequestListener>& listener) {
  auto lock = Lock();
  listener_ = listener;
}

// The caller must hold the lock. Resetting every source before one is stored keeps at most one
// set. The raw pointers are merely dropped, since the request holds no reference on the stream and
// does not own the data.
void HttpRequestImpl::ClearBodySources() {
  bodyText_.clear();
  bodyFile_.clear();
  bodyData_ = nullptr;
  bodyDataLength_ = 0;
  bodyStream_ = nullptr;
  bodyStreamLength_ = 0;
}

std::string HttpRequestImpl::GetBodyFile() {
  auto lock = Lock();
  return bodyFile_;
}

void HttpRequestImpl::SetBodyFile(const std::string& path) {
  {
    auto lock = Lock();
    ClearBodySources();
    bodyFile_ = path;
  }
  // Runs after the inner block has released the mutex, so the hook can use the request's locking
  // accessors.
  CreateBodyFileStream(path);
}

std::string HttpRequestImpl::GetBody() {
  auto lock = Lock();
  return bodyText_;
}

void HttpRequestImpl::SetBody(const std::string& text) {
  {
    auto lock = Lock();
    ClearBodySources();
    bodyText_ = text;
  }
  CreateBodyStringStream(text);
}

const void* HttpRequestImpl::GetBodyData(std::uint64_t& length) {
  auto lock = Lock();
  length = bodyDataLength_;
  return bodyData_;
}

void HttpRequestImpl::SetBodyData(const void* data, std::uint64_t length) {
  {
    auto lock = Lock();
    ClearBodySources();
    bodyData_ = data;
    bodyDataLength_ = length;
  }
  CreateBodyDataStream(data, length);
}

// The pointer comes back without an AddRef, so the caller owes no Release. It is null, with a
// length of 0, when another source is set.
ISequentialStream* HttpRequestImpl::GetBodyStream(std::uint64_t& length) {
  auto lock = Lock();
  length = bodyStreamLength_;
  return bodyStream_;
}

void HttpRequestImpl::SetBodyStream(ISequentialStream* stream, std::uint64_t length) {
  {
    auto lock = Lock();
    ClearBodySources();
    bodyStream_ = stream;
    bodyStreamLength_ = length;
  }
  CreateBodyIssStream(stream, length);
}

std::string HttpRequestImpl::GetResponseFile() {
  auto lock = Lock();
  return responseFile_;
}

void HttpRequestImpl::SetResponseFile(const std::string& path) {
  {
    auto lock = Lock();
    responseStream_ = nullptr;
    responseFile_ = path;
  }
  CreateResponseFileStream(path);
}

ISequentialStream* HttpRequestImpl::GetResponseStream() {
  auto lock = Lock();
  return responseStream_;
}

void HttpRequestImpl::SetResponseStream(ISequentialStream* stream) {
  {
    auto lock = Lock();
    responseFile_.clear();
    responseStream_ = stream;
  }
  CreateResponseIssStream(stream);
}

// Only raises the flag, without the mutex, so it does not wait for a thread inside an accessor.
// Nothing in this class lowers it again.
void HttpRequestImpl::Cancel() { cancelled_.store(true); }

bool HttpRequestImpl::IsCancelled() { return cancelled_.load(); }

boost::shared_ptr<HttpResponse> HttpRequestImpl::GetResponse() {
  auto lock = Lock();
  return response_;
}

// Weak, because a strong pointer to itself would keep the request alive for good.
void HttpRequestImpl::SetSelf(const boost::weak_ptr<HttpRequestImpl>& self) { self_ = self; }

// The listener is copied under the lock and called after it, so it may use the request's accessors
// or even replace itself; the copy keeps it alive until its call returns.
template <class Call>
void HttpRequestImpl::Notify(const Call& call, const boost::shared_ptr<HttpResponse>* response) {
  boost::shared_ptr<HttpRequestListener> listener;
  boost::shared_ptr<HttpRequest> self;
  {
    auto lock = Lock();
    listener = listener_;
    self = self_.lock();
    // Stored before the listener check, so the response is kept even with no listener. A null
    // pointer leaves response_ alone; a pointer to an empty shared_ptr clears it.
    if (response != nullptr) response_ = *response;
  }
  if (!listener) return;
  try {
    call(*listener, self);
  } catch (...) {
    // A listener's failure must not disturb the send.
  }
}

void HttpRequestImpl::NotifyDownloadProgress(const HttpTransferProgress* progress) {
  Notify([progress](HttpRequestListener& listener, const boost::shared_ptr<HttpRequest>& self) {
    listener.OnDownloadProgress(self, progress, 0);
  });
}

void HttpRequestImpl::NotifyUploadProgress(const HttpTransferProgress* progress) {
  Notify([progress](HttpRequestListener& listener, const boost::shared_ptr<HttpRequest>& self) {
    listener.OnUploadProgress(self, progress, 0);
  });
}

void HttpRequestImpl::NotifySendRequest() {
  Notify([](HttpRequestListener& listener, const boost::shared_ptr<HttpRequest>& self) {
    listener.OnSendRequest(self);
  });
}

void HttpRequestImpl::NotifyRequestComplete() {
  Notify([](HttpRequestListener& listener, const boost::shared_ptr<HttpRequest>& self) {
    listener.OnRequestComplete(self, 0);
  });
}

// The response is in place before the notice goes out, so a listener can already fetch it with
// GetResponse from inside OnResponse.
void HttpRequestImpl::SetResponse(const boost::shared_ptr<HttpResponse>& response) {
  Notify(
      [&response](HttpRequestListener& listener, const boost::shared_ptr<HttpRequest>& self) {
        listener.OnResponse(self, response, 0);
      },
      &response);
}

}  // namespace network
}  // namespace qorvia
