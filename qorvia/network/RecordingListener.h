// Test support: a listener that records the notices a send makes, in order,
// and can throw from each of them.
#pragma once

#include "qorvia/network/HttpRequest.h"

#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

namespace qorvia {
namespace network {

// Every notice ends in Record, which stores the event name, runs onNotice and then throws if asked
// to, so a throwing listener still keeps a full record. The mutex guards the recorded data only
// and is released before a hook runs. The getters return copies made under that mutex, so a test
// may call them while a send runs on another thread.
class RecordingListener : public HttpRequestListener {
 public:
  explicit RecordingListener(bool throwing = false) : throwing_(throwing) {}

  void OnSendRequest(const boost::shared_ptr<HttpRequest>& request) override { Record("send", request); }
  void OnRequestComplete(const boost::shared_ptr<HttpRequest>& request, double) override {
    Record("complete", request);
  }
  void OnResponse(const boost::shared_ptr<HttpRequest>& request, const boost::shared_ptr<HttpResponse>& response,
                  double) override {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      // Keeps the body as it is at this notice; bytes set on the response later do not show here.
      bodyAtResponse_ = response ? response->GetBody() : "no response";
    }
    Record("response", request);
  }
  void OnDownloadProgress(const boost::shared_ptr<HttpRequest>& request, const HttpTransferProgress* progress,
                          double) override {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      downloads_.push_back(*progress);
    }
    // Runs before Record, so Downloads already holds this notice while Events does not yet.
    if (onDownload) onDownload();
    Record("download", request);
  }
  void OnUploadProgress(const boost::shared_ptr<HttpRequest>& request, const HttpTransferProgress* progress,
                        double) override {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      uploads_.push_back(*progress);
    }
    Record("upload", request);
  }

  // The notices so far, repeated progress notices folded into one.
  std::string Events() {
    std::lock_guard<std::mutex> lock(mutex_);
    std::string out;
    std::string last;
    for (const auto& event : events_) {
      // Only neighbours fold: download, download, response, download becomes "download response
      // download", while two sends in a row both stay.
      if (event == last && (event == "download" || event == "upload")) continue;
      out += out.empty() ? event : " " + event;
      last = event;
    }
    return out;
  }
  std::vector<HttpTransferProgress> Downloads() {
    std::lock_guard<std::mutex> lock(mutex_);
    return downloads_;
  }
  std::vector<HttpTransferProgress> Uploads() {
    std::lock_guard<std::mutex> lock(mutex_);
    return uploads_;
  }
  std::string BodyAtResponse() {
    std::lock_guard<std::mutex> lock(mutex_);
    return bodyAtResponse_;
  }
  bool SawEmptyRequest() {
    std::lock_guard<std::mutex> lock(mutex_);
    return sawEmptyRequest_;
  }

  // Both hooks are read without the mutex, so set them before the send starts.
  std::function<void()> onDownload;  // runs on the sending thread, on each download notice
  // Runs on the sending thread, on every notice, with the notice's request.
  std::function<void(const boost::shared_ptr<HttpRequest>&)> onNotice;

 private:
  void Record(const char* event, const boost::shared_ptr<HttpRequest>& request) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      events_.push_back(event);
      // Once set, the flag stays, so one notice with a null request is enough to show up at the
      // end.
      if (!request) sawEmptyRequest_ = true;
    }
    // The mutex is not recursive; calling the hook outside it lets the hook use the getters
    // without a deadlock.
    if (onNotice) onNotice(request);
    if (throwing_) throw std::runtime_error(event);
  }

  bool throwing_;
  std::mutex mutex_;
  std::vector<std::string> events_;
  std::vector<HttpTransferProgress> downloads_;
  std::vector<HttpTransferProgress> uploads_;
  std::string bodyAtResponse_;
  bool sawEmptyRequest_ = false;
};

}  // namespace network
}  // namespace qorvia
