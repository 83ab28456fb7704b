// Test support: the stand-in of the cloud colour-theme service
// (theme_service.py), HTTPS on 127.0.0.1 with a production, a staging and an
// "elsewhere" origin, started with LoopbackProcess (certificate for
// "localhost", trusted by the WinHTTP stand-in while it runs). Tests set what
// it accepts, script its next answers, and read what it received and stored.
// One thread uses it; it ends with this object.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "qorvia/network/LoopbackProcess.h"

struct ReceivedRequest {
  std::string origin;  // "production", "staging" or "elsewhere"
  std::string method;
  std::string path;
  std::vector<std::pair<std::string, std::string>> headers;  // in the order they came
  std::string body;

  // The value of the first header of that name (any case); empty when none.
  std::string Header(const std::string& name) const;
};

class ThemeService {
 public:
  ThemeService();

  // A key (32 upper-case hexadecimal digits) and a bearer token, new at every call.
  static std::string MakeKey();
  static std::string MakeToken();

  bool Running() const { return process_.Ports().size() == 3; }
  // "https://localhost:<port>", no path.
  std::string ProductionUrl() const { return Origin(0); }
  std::string StagingUrl() const { return Origin(1); }
  std::string ElsewhereUrl() const { return Origin(2); }

  // The key and token it accepts from now on (the token not expired).
  bool Configure(const std::string& key, const std::string& token);
  bool ExpireToken();
  // Forgets the scripted answers, the requests received and the themes stored.
  bool Reset();
  // Answers for the next requests, one JSON object each (see theme_service.py).
  bool Script(const std::vector<std::string>& steps);
  std::vector<ReceivedRequest> Received();
  // The stored themes as the JSON text of a list.
  std::string StoredJson();

 private:
  std::string Origin(std::size_t index) const;
  bool Command(const std::string& json, std::string* answer = nullptr);

  qorvia::network::LoopbackProcess process_;
};
