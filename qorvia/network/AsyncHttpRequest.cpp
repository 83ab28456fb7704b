#include "qorvia/network/AsyncHttpRequest.h"

#include <boost/pointer_cast.hpp>

namespace qorvia {
namespace network {

AsyncHttpRequest::AsyncHttpRequest(const boost::shared_ptr<HttpRequest>& request, const Callback& callback,
                                   std::uint32_t completionMode)
    : Task(completionMode), request_(request), callback_(callback) {}

boost::shared_ptr<AsyncHttpRequest> AsyncHttpRequest::Create(const boost::shared_ptr<HttpRequest>& request,
                                                             const Callback& callback, std::uint32_t completionMode) {
  if (!request) return nullptr;
  return boost::shared_ptr<AsyncHttpRequest>(new AsyncHttpRequest(request, callback, completionMode));
}

void AsyncHttpRequest::Cancel() {
  if (request_) request_->Cancel();
  Task::Cancel();
}

const char* AsyncHttpRequest::GetName() { return "AsyncHttpRequest"; }

void AsyncHttpRequest::Run() {
  if (request_) result_ = request_->Send();
}

void AsyncHttpRequest::OnComplete() {
  if (callback_) {
    const auto self = boost::dynamic_pointer_cast<AsyncHttpRequest>(GetSelf());
    // Emptied before the call so that a callback reaching OnComplete again
    // cannot run twice; released after it, with whatever it binds.
    Callback callback;
    callback.swap(callback_);
    callback(self, result_, request_);
  }
}

}  // namespace network
}  // namespace qorvia
