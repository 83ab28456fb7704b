// Chromora (kChromoraImpl, on the session): uploads one colour theme at a time
// to the cloud colour-theme service. An upload builds an HTTPS POST with a JSON
// body, waits if need be for the signed-in user's token (through the connection
// cache), sends it on the client's own task queue, maps the answer to a result
// code and ends: alert on failure, usage event, the caller's callback, the
// upload protocol on the session workspace, and after a success the host's
// refresh event. Main thread; only the transfer runs on a worker thread.
//
// SendPendingUpload acts only while the upload waits for its token, never while
// its request is on its way. The queue is the client's own; releasing it at destruction stops it, so an
// upload still in flight then ends without its callback. Completions of tasks
// that are no longer the current upload's are ignored.
#pragma once

#include <string>

#include <boost/shared_ptr.hpp>

#include "cloud/IChromora.h"
#include "host/sdk/CNxUnknown.h"
#include "qorvia/network/AsyncHttpRequest.h"
#include "qorvia/network/HttpRequest.h"
#include "qorvia/thread/Queue.h"

class Chromora : public CNxUnknown<IChromora> {
 public:
  static constexpr uint32 kChromoraSwatchCount = 5;
  static constexpr int32 kChromoraBaseSwatchIndex = 2;

  explicit Chromora(INxUnknown* boss);
  ~Chromora() override;

  void UploadTheme(NxString& name, TqVector<ColorArray>& colors, uint32 colorSpace, uint32 kind,
                   const boost::shared_ptr<ChromoraCallback>& callback) override;
  bool16 IsUploading() override { return fUploading; }
  void SendPendingUpload() override;

  // Removes, from the last character to the first, every character below 0x81
  // that is not an ASCII letter, a digit or one of ! # $ & ( ) - @ ^.
  static void SanitizeThemeName(NxString& name);
  // The compact JSON body: {"harmony":..., "name":..., "swatches":[at most five]}.
  static std::string BuildBody(const NxString& name, const TqVector<ColorArray>& colors, uint32 colorSpace,
                               uint32 kind);
  // "shades" ... "compound" for kinds 6 to 11, else nil.
  static const char* GetRuleName(uint32 kind);
  // "colorful" ... "muted" for kinds 1 to 5, else nil.
  static const char* GetMoodName(uint32 kind);
  // name;major;minor;locale;Win
  static std::string BuildUserAgent();
  // The code an answer (HTTP status or transport result) ends an upload with.
  static int32 MapResult(qorvia::network::HttpResult result);

 private:
  void OnResponse(const boost::shared_ptr<qorvia::network::AsyncHttpRequest>& task, qorvia::network::HttpResult result,
                  const boost::shared_ptr<qorvia::network::HttpRequest>& request);
  // Posts the current request as the upload's current task; false (the task
  // then cancelled) when the queue cannot take it or cannot start a worker.
  bool PostRequest();
  // The request's body with the name cut to the text after its last "-";
  // false when the body has no such name.
  bool ShortenName();
  void FinishUpload(const char* alertKey = nullptr);
  void ShowErrorAlert(const char* alertKey);
  void ReportUploadResult();
  void SendRefreshEvent();

  bool16 fUploading = kFalse;
  uint32 fRetryCount = 0;
  std::string fUserAgent;
  int32 fResultCode = kChromoraSuccess;
  boost::shared_ptr<qorvia::thread::Queue> fQueue;
  boost::shared_ptr<qorvia::network::HttpRequest> fRequest;
  boost::shared_ptr<ChromoraCallback> fCallback;
  boost::shared_ptr<qorvia::network::AsyncHttpRequest> fTask;  // the current upload's task
};
