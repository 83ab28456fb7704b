// HttpRequestImpl: the state of a request and every operation but the
// transfer and the making of transfer streams (Win32HttpRequestImpl adds
// those). Fields are guarded by the request's own mutex, held only for the
// field access: never across a listener call, a transfer or a call into
// another object. The cancelled flag is atomic and needs no lock.
#pragma once

#include "qorvia/network/HttpRequest.h"
#include "qorvia/thread/Lockable.h"

#include <boost/weak_ptr.hpp>

#include <atomic>

namespace qorvia {
namespace network {

class HttpRequestImpl : public HttpRequest, public qorvia::thread::Lockable {
 public:
  HttpRequestImpl();

  boost::shared_ptr<Win32HttpRequestOptions> GetOptions() override;
  void SetOptions(const boost::shared_ptr<Win32HttpRequestOptions>& options) override;
  std::string GetUrl() override;
  void SetUrl(const std::string& url) override;
  std::string GetMethod() override;
  void SetMethod(const std::string& method) override;
  std::string GetHeader(const std::string& name, bool& found) override;
  std::string GetHeader(const std::string& name) override;
  void SetHeader(const std::string& name, const std::string& value) override;
  boost::shared_ptr<HttpHeaderMap> GetHeaders() override;
  boost::shared_ptr<HttpRequestListener> GetListener() override;
  void SetListener(const boost::shared_ptr<HttpRequestListener>& listener) override;

  std::string GetBodyFile() override;
  void SetBodyFile(const std::string& path) override;
  std::string GetBody() override;
  void SetBody(const std::string& text) override;
  const void* GetBodyData(std::uint64_t& length) override;
  void SetBodyData(const void* data, std::uint64_t length) override;
  ISequentialStream* GetBodyStream(std::uint64_t& length) override;
  void SetBodyStream(ISequentialStream* stream, std::uint64_t length) override;
  std::string GetResponseFile() override;
  void SetResponseFile(const std::string& path) override;
  ISequentialStream* GetResponseStream() override;
  void SetResponseStream(ISequentialStream* stream) override;

  void Cancel() override;
  bool IsCancelled() override;
  boost::shared_ptr<HttpResponse> GetResponse() override;

  // Called once by the factory, before the request is shared.
  void SetSelf(const boost::weak_ptr<HttpRequestImpl>& self);

  // Notices to the listener: on the calling thread, outside the mutex; a
  // listener's exception is swallowed.
  void NotifyDownloadProgress(const HttpTransferProgress* progress);
  void NotifyUploadProgress(const HttpTransferProgress* progress);
  void NotifySendRequest();
  void NotifyRequestComplete();
  // Stores the response, then tells the listener.
  void SetResponse(const boost::shared_ptr<HttpResponse>& response);

 protected:
  // Make the transfer stream for a body source or response sink just set.
  virtual void CreateBodyFileStream(const std::string& path) = 0;
  virtual void CreateBodyStringStream(const std::string& text) = 0;
  virtual void CreateBodyDataStream(const void* data, std::uint64_t length) = 0;
  virtual void CreateBodyIssStream(ISequentialStream* stream, std::uint64_t length) = 0;
  virtual void CreateResponseIssStream(ISequentialStream* stream) = 0;
  virtual void CreateResponseFileStream(const std::string& path) = 0;

  // Under the caller's lock.
  boost::weak_ptr<HttpRequestImpl> self_;
  boost::shared_ptr<HttpResponse> response_;
  boost::shared_ptr<Win32HttpRequestOptions> options_;
  std::string url_;
  std::string method_;
  HttpHeaderMap headers_;
  boost::shared_ptr<HttpRequestListener> listener_;

 private:
  void ClearBodySources();
  // Runs one notice with the listener and self taken under the lock.
  template <class Call>
  void Notify(const Call& call, const boost::shared_ptr<HttpResponse>* response = nullptr);

  std::atomic<bool> cancelled_{false};
  std::string bodyText_;
  std::string bodyFile_;
  const void* bodyData_ = nullptr;
  std::uint64_t bodyDataLength_ = 0;
  ISequentialStream* bodyStream_ = nullptr;
  std::uint64_t bodyStreamLength_ = 0;
  std::string responseFile_;
  ISequentialStream* responseStream_ = nullptr;
};

}  // namespace network
}  // namespace qorvia
