/*
 * Reads the service's key, base URL and time-out from environment variables and accepts them only
 * as a whole. Each value goes through its own strict text check, and the caller's settings are
 * replaced only after all have passed.
 */
#include "cloud/ChromoraSettings.h"

#include <cstdlib>

#include "qorvia/network/HttpRequestOptions.h"

namespace {

constexpr std::size_t kApiKeyLength = 32;
constexpr double kLongestTimeoutSeconds = 86400;
constexpr const char kHttpsScheme[] = "https://";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsHostCharacter(char c) {
  return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '.';
}

// Unset and empty become the same: for the key and the URL that is refused, for the time-out it
// means the default.
const char* Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

bool ChromoraSettings::IsApiKey(const std::string& text) {
  if (text.size() != kApiKeyLength) return false;
  for (char c : text)
    if (!IsDigit(c) && !(c >= 'A' && c <= 'F')) return false;
  return true;
}

bool ChromoraSettings::IsBaseUrl(const std::string& text) {
  const std::string scheme = kHttpsScheme;
  if (text.compare(0, scheme.size(), scheme) != 0) return false;
  std::size_t i = scheme.size();
  const std::size_t hostStart = i;
  while (i < text.size() && IsHostCharacter(text[i])) ++i;
  if (i == hostStart || text[hostStart] == '.' || text[hostStart] == '-') return false;
  if (i == text.size()) return true;
  if (text[i] != ':') return false;
  // For a text ending in ":" this is the empty string, which the next check refuses.
  const std::string port = text.substr(i + 1);
  // At most five digits keeps std::stoi below from overflowing: 99999 still fits and is then
  // refused by the range check.
  if (port.empty() || port.size() > 5 || port[0] == '0') return false;
  for (char c : port)
    if (!IsDigit(c)) return false;
  return std::stoi(port) <= 65535;
}

bool ChromoraSettings::ParseTimeout(const std::string& text, double* seconds) {
  std::size_t dots = 0;
  for (char c : text) {
    // Letting only digits and dots through keeps out forms strtod would take, such as "1e3", "nan"
    // or a sign.
    if (c == '.') ++dots;
    else if (!IsDigit(c)) return false;
  }
  if (text.empty() || dots > 1 || text.front() == '.' || text.back() == '.') return false;
  const double value = std::strtod(text.c_str(), nullptr);
  // Refuses zero however it is written, "0" or "0.0". The output is untouched on every refusal.
  if (!(value > 0) || value > kLongestTimeoutSeconds) return false;
  *seconds = value;
  return true;
}

bool ChromoraSettings::Read(ChromoraSettings& out) {
  // Filled in a local first, so a refusal halfway leaves out unchanged.
  ChromoraSettings read;
  read.apiKey = Variable(kChromoraApiKeyVariable);
  // Only the variable's presence counts. Staging without a staging URL is refused; it does not
  // fall back to production.
  read.baseUrl = Variable(std::getenv(kChromoraStagingVariable) ? kChromoraStagingServiceUrlVariable
                                                                 : kChromoraServiceUrlVariable);
  read.timeoutSeconds = qorvia::network::kDefaultTimeoutSeconds;
  const std::string timeout = Variable(kChromoraTimeoutVariable);
  if (!IsApiKey(read.apiKey) || !IsBaseUrl(read.baseUrl)) return false;
  if (!timeout.empty() && !ParseTimeout(timeout, &read.timeoutSeconds)) return false;
  out = read;
  return true;
}
