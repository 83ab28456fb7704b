// ChromoraSettings: where and how the upload client reaches the theme
// service, read from the environment at every upload (so a change needs no
// restart). The API key is a secret: it is only ever put into the request's
// key header, never into text that is shown, logged or reported.
//
//   TINTORO_CHROMORA_API_KEY      32 upper-case hexadecimal digits
//   TINTORO_CHROMORA_URL          production base URL: https://host[:port]
//   TINTORO_CHROMORA_STAGING_URL  staging base URL, used while TINTORO_STAGE is set
//   TINTORO_CHROMORA_TIMEOUT      request time-out in seconds (optional, default 60)
#pragma once

#include <string>

constexpr const char* kChromoraApiKeyVariable = "TINTORO_CHROMORA_API_KEY";
constexpr const char* kChromoraServiceUrlVariable = "TINTORO_CHROMORA_URL";
constexpr const char* kChromoraStagingServiceUrlVariable = "TINTORO_CHROMORA_STAGING_URL";
constexpr const char* kChromoraTimeoutVariable = "TINTORO_CHROMORA_TIMEOUT";
// Set (to anything, the empty text included): uploads go to the staging service.
constexpr const char* kChromoraStagingVariable = "TINTORO_STAGE";

struct ChromoraSettings {
  std::string apiKey;
  std::string baseUrl;  // of the service in use
  double timeoutSeconds = 0;

  // False when the key, the base URL in use or a given time-out is missing or
  // malformed; out is then left as it was.
  static bool Read(ChromoraSettings& out);

  // The checks, on their own.
  static bool IsApiKey(const std::string& text);
  // "https://" then a host name (letters, digits, '-', '.') and an optional
  // ":port" (1 to 65535), and nothing else: no user, path, query or fragment.
  static bool IsBaseUrl(const std::string& text);
  // Decimal seconds above 0, at most a day.
  static bool ParseTimeout(const std::string& text, double* seconds);
};
