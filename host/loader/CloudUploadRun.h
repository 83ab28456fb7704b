// CloudUploadRun: the stand-in host program's run of a theme upload. Start
// brings up the local theme service (cloud/testing's stand-in, on 127.0.0.1),
// makes a key and an access token for this run only, gives both to the
// service, points the upload client's settings at it (environment of this
// process) and signs the host's identity in with the token. After a session
// pressed the theme panel's upload button, Finish runs the host's loop until
// the upload ended and prints its code, the alert (or none), the usage and
// refresh events and what the service received and stored, with the key and
// the token masked wherever they would show. The service ends with this
// object. Main thread only; one per host run.
#pragma once

#include <memory>
#include <string>

#include "host/app/core/StandInHost.h"

class ThemeService;

class CloudUploadRun {
 public:
  CloudUploadRun();
  ~CloudUploadRun();
  CloudUploadRun(const CloudUploadRun&) = delete;
  CloudUploadRun& operator=(const CloudUploadRun&) = delete;

  // In the running host; false with the reason in error when the service does not run.
  bool Start(StandInHost& host, std::string& error);
  // False (reason in error) when no upload ended, or the last did not end in time.
  bool Finish(StandInHost& host, std::string& error);

  // text with every occurrence of the key and of the token starred out.
  std::string Mask(std::string text) const;

 private:
  std::unique_ptr<ThemeService> fService;
  std::string fKey;
  std::string fToken;
  // The host's record counts at Start: what Finish prints came later.
  std::size_t fAlertsBefore = 0;
  std::size_t fEventsBefore = 0;
  std::size_t fUsageBefore = 0;
};
