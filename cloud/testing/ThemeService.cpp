/*
 * Talks to a helper process over a line protocol: an operation goes out as one line of JSON, and
 * Command reads one line back, which it either compares with "ok" or hands to the caller as text.
 * The localhost URLs are built from the ports that process reports. Keys and tokens are random
 * text made here, and take effect only once Configure has sent them.
 */
#include "cloud/testing/ThemeService.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cctype>
#include <random>

namespace {

constexpr std::chrono::milliseconds kAnswerTimeout{10000};

std::string RandomHex(std::size_t digits) {
  static const char kDigits[] = "0123456789ABCDEF";
  std::random_device device;
  std::string text;
  for (std::size_t i = 0; i < digits; ++i) text += kDigits[device() % 16];
  return text;
}

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// A JSON string literal of text.
std::string Quoted(const std::string& text) {
  rapidjson::StringBuffer buffer;
  rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
  writer.String(text.c_str(), static_cast<rapidjson::SizeType>(text.size()));
  // Writer has escaped quotes, backslashes and control characters by now, so a key or token
  // holding them can't break the command line it is put into.
  return buffer.GetString();
}

}  // namespace

std::string ReceivedRequest::Header(const std::string& name) const {
  for (const auto& h : headers)
    if (Lower(h.first) == Lower(name)) return h.second;
  // A missing header and a header with an empty value look the same to the caller.
  return std::string();
}

ThemeService::ThemeService() : process_(THEME_SERVICE_SCRIPT) {}

std::string ThemeService::MakeKey() { return RandomHex(32); }

std::string ThemeService::MakeToken() { return "tok." + RandomHex(24); }

std::string ThemeService::Origin(std::size_t index) const {
  // With fewer ports than expected the URL is empty, so callers check Running() first.
  return index < process_.Ports().size() ? "https://localhost:" + std::to_string(process_.Ports()[index]) : "";
}

bool ThemeService::Command(const std::string& json, std::string* answer) {
  std::string line;
  // The answer is read before the next command can be written, which keeps answers paired with
  // their commands.
  if (!process_.WriteLine(json) || !process_.ReadLine(line, kAnswerTimeout)) return false;
  if (answer) *answer = line;
  // A caller that passes answer gets any line as success and must judge it itself; without it,
  // only the exact text "ok" succeeds.
  return answer || line == "ok";
}

bool ThemeService::Configure(const std::string& key, const std::string& token) {
  return Command("{\"op\":\"configure\",\"key\":" + Quoted(key) + ",\"token\":" + Quoted(token) + "}");
}

bool ThemeService::ExpireToken() { return Command("{\"op\":\"expire\"}"); }

bool ThemeService::Reset() { return Command("{\"op\":\"reset\"}"); }

bool ThemeService::Script(const std::vector<std::string>& steps) {
  std::string list;
  // Steps go in unquoted, so they must already be JSON text. Steps A and B give [A,B], and no
  // steps give [].
  for (const std::string& s : steps) list += (list.empty() ? "" : ",") + s;
  return Command("{\"op\":\"script\",\"steps\":[" + list + "]}");
}

std::vector<ReceivedRequest> ThemeService::Received() {
  std::vector<ReceivedRequest> out;
  std::string text;
  if (!Command("{\"op\":\"received\"}", &text)) return out;
  rapidjson::Document doc;
  doc.Parse(text.c_str());
  // A failed command or an answer that isn't a list gives an empty result, just as when nothing
  // was received.
  if (!doc.IsArray()) return out;
  for (const auto& r : doc.GetArray()) {
    ReceivedRequest request;
    request.origin = r["origin"].GetString();
    request.method = r["method"].GetString();
    request.path = r["path"].GetString();
    request.body = r["body"].GetString();
    // A header arrives as a pair of name and value. Their order is kept, because Header() answers
    // with the first match.
    for (const auto& h : r["headers"].GetArray()) request.headers.emplace_back(h[0].GetString(), h[1].GetString());
    out.push_back(std::move(request));
  }
  return out;
}

std::string ThemeService::StoredJson() {
  std::string text;
  Command("{\"op\":\"stored\"}", &text);
  return text;
}
