// AsyncHttpRequest: a queue task that sends one HttpRequest on a worker
// thread and then, on the queue's owner thread, hands the outcome to a
// callback.
//
// - The callback runs at most once, on the owner thread, and is released
//   right after, with whatever it binds.
// - A task cancelled while waiting never runs and its callback never runs; one
//   cancelled while sending ends its transfer and its callback gets
//   kHttpResultCancelled. After the queue is stopped no callback runs.
// - Cancel may come from any thread.
#pragma once

#include "qorvia/network/HttpRequest.h"
#include "qorvia/thread/Queue.h"

#include <boost/function.hpp>

namespace qorvia {
namespace network {

class AsyncHttpRequest : public qorvia::thread::Queue::Task {
 public:
  using Callback = boost::function<void(const boost::shared_ptr<AsyncHttpRequest>& task, HttpResult result,
                                        const boost::shared_ptr<HttpRequest>& request)>;

  // Empty when request is empty.
  static boost::shared_ptr<AsyncHttpRequest> Create(const boost::shared_ptr<HttpRequest>& request,
                                                    const Callback& callback, std::uint32_t completionMode);

  void Cancel() override;
  const char* GetName() override;
  void Run() override;
  void OnComplete() override;

  // kHttpResultFailed until Run stored the outcome.
  HttpResult GetResult() const { return result_; }

 private:
  AsyncHttpRequest(const boost::shared_ptr<HttpRequest>& request, const Callback& callback,
                   std::uint32_t completionMode);

  const boost::shared_ptr<HttpRequest> request_;
  Callback callback_;  // touched on the owner thread only
  // Written by Run before the completion is handed over; read by OnComplete.
  HttpResult result_ = kHttpResultFailed;
};

}  // namespace network
}  // namespace qorvia
