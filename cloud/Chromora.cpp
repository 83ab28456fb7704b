/*
 * Uploads one colour theme at a time to a web service as a JSON POST and reports how it ended.
 * UploadTheme prepares the request in fRequest, SendPendingUpload adds the access token from the
 * connection cache, and PostRequest hands the request to the queue. OnResponse either tries once
 * more with a shorter name or passes the outcome to FinishUpload, which informs the user, the
 * callback and the observers and clears the state. fUploading stays set from the start of an
 * upload until FinishUpload, and fTask is set only while a request is queued or running.
 */
#include "cloud/Chromora.h"

#include <cstdlib>
#include <sstream>

#include <boost/bind/bind.hpp>
#include <boost/thread/exceptions.hpp>

#include "cloud/ChromoraSettings.h"
#include "cloud/IChromoraConnectionCache.h"
#include "colortheme/ColorThemeUsage.h"
#include "host/sdk/CAlert.h"
#include "host/sdk/IDialogMgr.h"
#include "host/sdk/IExtensionEventService.h"
#include "host/sdk/ISubject.h"
#include "host/sdk/InterfacePtr.h"
#include "host/sdk/LocaleIDConversionUtils.h"
#include "host/sdk/ObjectModel.h"
#include "host/sdk/WLocaleSetting.h"
#include "plugin/ImplementationRegistration.h"
#include "qorvia/network/Win32HttpRequestImpl.h"
#include "qorvia/serialize/JsonValue.h"

DEFINE_IMPLEMENTATION(Chromora, kChromoraImpl)

using qorvia::network::AsyncHttpRequest;
using qorvia::network::HttpResult;
using qorvia::serialize::JsonValue;

namespace {

constexpr const char kChromoraThemesPath[] = "/api/v2/themes";
constexpr const char kChromoraKeyName[] = "name";
constexpr const char kChromoraRefreshEventType[] = "com.quenra.tintoro.events.refresh.myThemes";
constexpr const char kNotConfiguredAlert[] = "Chromora_NotConfigured";
constexpr uint32 kJsonDepthLimit = 500;
// Uploads never follow a redirect: the key and the token go to the service's origin only.
constexpr uint32 kNoRedirects = 0;

struct ResultText {
  int32 code;
  const char* alertKey;  // nil: no alert
  const char* usageEvent;
};

// The last row stands for every code not listed.
constexpr ResultText kResultTexts[] = {
    {kChromoraSuccess, nullptr, "success"},
    {kChromoraAuthenticationError, "Chromora_AuthenticationError", "failure_AuthenticationError"},
    {kChromoraNoInternetError, "Chromora_NoInternetError", "failure_NoInternetError"},
    {kChromoraEnterpriseUserPermissionError, "Chromora_EnterpriseUserPermissionError",
     "failure_NoEnterpriseUserPermission"},
    {kChromoraUnknownError, "Chromora_UnknownError", "failure_UnknownError"},
};

const ResultText& TextOf(int32 code) {
  for (const ResultText& t : kResultTexts)
    if (t.code == code) return t;
  return kResultTexts[std::size(kResultTexts) - 1];
}

// A name's position is the kind minus the first kind of its table, so the order must not change.
// Kinds 1 to 5 are moods and 6 to 11 are rules: kind 8 gives kRuleNames[2], "monochromatic", and
// kind 3 gives kMoodNames[2], "dark". For 0 or anything above 11 both lookups return nil.
constexpr const char* kRuleNames[] = {"shades", "analogous", "monochromatic", "triad", "complementary", "compound"};
constexpr const char* kMoodNames[] = {"colorful", "bright", "dark", "deep", "muted"};
constexpr uint32 kFirstRuleKind = 6;
constexpr uint32 kFirstMoodKind = 1;

// Decides which characters a theme name may hold: ASCII letters and digits, the listed punctuation
// and everything from 0x81 up. Spaces, underscores and dots are among those dropped.
bool IsKept(char16_t c) {
  if (c >= 0x81) return true;
  if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')) return true;
  // The loop also visits the literal's terminating zero, and the test for k != 0 stops a zero
  // character in the name from matching it.
  for (char16_t k : u"!#$&()-@^")
    if (k != 0 && c == k) return true;
  return false;
}

InterfacePtr<IApplication> QueryApplication() {
  ISession* session = GetExecutionContextSession();
  return InterfacePtr<IApplication>(session ? session->QueryApplication() : nullptr);
}

}  // namespace

Chromora::Chromora(INxUnknown* boss)
    : CNxUnknown<IChromora>(boss), fUserAgent(BuildUserAgent()), fQueue(qorvia::thread::Queue::Create()) {}

// The callback is emptied as well as released, because the caller may hold the same object through
// its own pointer. The queue has to stop before this object is gone, since the posted task is
// bound to a plain this pointer.
Chromora::~Chromora() {
  if (fCallback) {
    fCallback->clear();
    fCallback.reset();
  }
  fRequest.reset();
  fTask.reset();
  fQueue.reset();  // stops the queue: a transfer in flight is cancelled, its completion dropped
}

// Joins the application's name, major and minor version, the locale and "Win" with semicolons.
// Without an application the text starts at the locale. An underscore goes in after the second
// character of the locale, so enUS becomes en_US.
std::string Chromora::BuildUserAgent() {
  std::ostringstream text;
  InterfacePtr<IApplication> application = QueryApplication();
  if (application) {
    text << application->GetApplicationName().GetUTF8String() << ';' << application->GetMajorVersion() << ';'
         << application->GetMinorVersion() << ';';
  }
  std::u16string locale = LocaleIDConversionUtils::GetFullEnumString(WLocaleSetting::GetLocale()).GetText();
  if (locale.size() >= 2) locale = locale.substr(0, 2) + u"_" + locale.substr(2);
  text << NxString(locale).GetUTF8String() << ";Win";
  return text.str();
}

const char* Chromora::GetRuleName(uint32 kind) {
  return kind >= kFirstRuleKind && kind < kFirstRuleKind + std::size(kRuleNames) ? kRuleNames[kind - kFirstRuleKind]
                                                                                 : nullptr;
}

const char* Chromora::GetMoodName(uint32 kind) {
  return kind >= kFirstMoodKind && kind < kFirstMoodKind + std::size(kMoodNames) ? kMoodNames[kind - kFirstMoodKind]
                                                                                 : nullptr;
}

// Changes the caller's string in place; "My Theme_1-a" becomes "MyTheme1-a".
void Chromora::SanitizeThemeName(NxString& name) {
  std::u16string text = name.GetText();
  // Runs from the end so that erasing a character does not shift those still to be looked at.
  for (std::size_t i = text.size(); i-- > 0;)
    if (!IsKept(text[i])) text.erase(i, 1);
  // The flag is read first because the assignment below replaces the whole string object.
  const bool16 translatable = name.IsTranslatable();
  name = NxString(std::move(text));
  name.SetTranslatable(translatable);
}

std::string Chromora::BuildBody(const NxString& name, const TqVector<ColorArray>& colors, uint32 colorSpace,
                                uint32 kind) {
  // Stays an empty object when the kind is neither a rule nor a mood, and is still written to the
  // body.
  JsonValue::Object harmony;
  if (const char* rule = GetRuleName(kind)) {
    harmony["rule"] = JsonValue(rule);
    harmony["baseSwatchIndex"] = JsonValue(double(kChromoraBaseSwatchIndex));
  } else if (const char* mood = GetMoodName(kind)) {
    harmony["mood"] = JsonValue(mood);
  }
  JsonValue::Array swatches;
  const char* mode = colorSpace == kThemeColorSpaceCMYK ? "cmyk" : "rgb";
  for (std::size_t i = 0; i < colors.size() && i < kChromoraSwatchCount; ++i) {
    JsonValue::Array values;
    // Each component is narrowed to float before it is written, so the body carries single
    // precision: 0.1 goes in as about 0.1000000015.
    for (NxReal component : colors[i]) values.emplace_back(double(static_cast<float>(component)));
    JsonValue::Object swatch;
    swatch["mode"] = JsonValue(mode);
    swatch["values"] = JsonValue(values);
    swatches.emplace_back(swatch);
  }
  JsonValue::Object body;
  body["harmony"] = JsonValue(harmony);
  body[kChromoraKeyName] = JsonValue(name.GetUTF8String());
  body["swatches"] = JsonValue(swatches);
  std::string text;
  JsonValue::Write(JsonValue(body), text, false);
  return text;
}

// Starts an upload, or does nothing if one is under way. Both name and colors are changed for the
// caller: the name is stripped by SanitizeThemeName and the colours are padded to the swatch
// count. The outcome arrives through the callback, which may run before this method returns.
void Chromora::UploadTheme(NxString& name, TqVector<ColorArray>& colors, uint32 colorSpace, uint32 kind,
                           const boost::shared_ptr<ChromoraCallback>& callback) {
  if (fUploading) return;  // the caller's reference to the callback is all that is dropped
  fCallback = callback;
  fResultCode = kChromoraSuccess;
  InterfacePtr<IChromoraConnectionCache> cache(GetExecutionContextSession(), kChromoraConnectionCacheInterfaceID);
  if (!cache) return;

  ChromoraSettings settings;
  const bool configured = ChromoraSettings::Read(settings);
  // Empty colours must be caught here, because the padding below reads the last element.
  if (!configured || colors.empty()) {
    // Nothing can be sent; the upload still ends as every started one does.
    fUploading = kTrue;
    fResultCode = kChromoraUnknownError;
    FinishUpload(configured ? nullptr : kNotConfiguredAlert);
    return;
  }
  // Repeats the last colour until there are enough swatches. It is copied out first so that
  // push_back is not given a reference into the vector it is growing. Colours beyond the count are
  // left in place here and skipped by BuildBody.
  while (colors.size() < kChromoraSwatchCount) {
    const ColorArray last = colors[colors.size() - 1];
    colors.push_back(last);
  }

  fRequest = qorvia::network::Win32HttpRequestImpl::Create();
  fRequest->SetMethod(qorvia::network::kHttpMethodPost);
  fRequest->SetUrl(settings.baseUrl + kChromoraThemesPath);
  auto options = qorvia::network::Win32HttpRequestOptions::Create();
  options->SetRedirectPolicy(kNoRedirects);
  options->SetTimeout(settings.timeoutSeconds);
  fRequest->SetOptions(options);
  fRequest->SetHeader("X-API-Key", settings.apiKey);
  fRequest->SetHeader(qorvia::network::kHttpHeaderAccept, qorvia::network::kHttpContentTypeJson);
  fRequest->SetHeader("Accept-Charset", "utf-8");
  fRequest->SetHeader("Accept-Language", "en-US");
  fRequest->SetHeader(qorvia::network::kHttpHeaderContentType, qorvia::network::kHttpContentTypeJson);
  fRequest->SetHeader(qorvia::network::kHttpHeaderUserAgent, fUserAgent);

  SanitizeThemeName(name);
  const std::string body = BuildBody(name, colors, colorSpace, kind);
  // Set before EnsureSignedIn is called, because SendPendingUpload does nothing without it.
  fUploading = kTrue;
  fRetryCount = 0;
  fRequest->SetBody(body);
  // An error recorded by an earlier fetch does not end this upload unsent.
  cache->SetLastError(kConnectionErrorNone);
  // fRequest is tested after the call because FinishUpload drops it if the upload ended in the
  // meantime. When EnsureSignedIn returns false the upload stays pending, and a later call to
  // SendPendingUpload continues it.
  if (cache->EnsureSignedIn() && fRequest) SendPendingUpload();
}

// Sends the prepared request or ends the upload. Past the checks at the top, every path leaves
// either a posted task or a finished upload.
void Chromora::SendPendingUpload() {
  // Only an upload waiting for its token: one whose request is on its way is
  // not sent twice (a fetch ending meanwhile wakes the client too).
  if (!fUploading || !fRequest || fTask) return;
  InterfacePtr<IChromoraConnectionCache> cache(GetExecutionContextSession(), kChromoraConnectionCacheInterfaceID);
  if (!cache) return;
  const uint32 error = cache->GetLastError();
  if (error == kConnectionErrorEnterpriseID) fResultCode = kChromoraEnterpriseUserPermissionError;
  if (error == kConnectionErrorNoNetwork) fResultCode = kChromoraNoInternetError;
  // UploadTheme set the code to success, so it still has that value here unless the cache reported
  // one of the two errors above.
  if (fResultCode == kChromoraSuccess) {
    if (cache->GetTokenStatus() == kTokenStatusReady) {
      std::string token;
      cache->GetAccessToken(token);
      // The header stays on fRequest, so the second attempt in OnResponse goes out with the same
      // token.
      fRequest->SetHeader(qorvia::network::kHttpHeaderAuthorization, qorvia::network::kHttpAuthorizationBearer + token);
      if (PostRequest()) return;
      fResultCode = kChromoraUnknownError;
    } else {
      fResultCode = kChromoraAuthenticationError;
    }
  }
  FinishUpload();
}

// Returns true when the task is queued and OnResponse will deliver the outcome. On false nothing
// more will arrive, and the caller has to set a result code and call FinishUpload.
bool Chromora::PostRequest() {
  using namespace boost::placeholders;
  // Stored before posting because OnResponse accepts a completion only if its task is the one in
  // fTask.
  fTask = AsyncHttpRequest::Create(fRequest, boost::bind(&Chromora::OnResponse, this, _1, _2, _3),
                                   qorvia::thread::Queue::Task::kCompletionAsync);
  bool posted = false;
  try {
    posted = fQueue->Post(fTask);
  } catch (const boost::thread_resource_error&) {
    // The task stays queued with no worker to take it: taken back, the upload ends now.
  }
  if (!posted) {
    fTask->Cancel();
    fTask.reset();
  }
  return posted;
}

void Chromora::OnResponse(const boost::shared_ptr<AsyncHttpRequest>& task, HttpResult result,
                          const boost::shared_ptr<qorvia::network::HttpRequest>& request) {
  if (!fUploading || !task || task != fTask || request != fRequest) return;  // not the current upload's
  fTask.reset();
  if (result == 201) {
    fResultCode = kChromoraSuccess;
    FinishUpload();
    return;
  }
  // A 400 is taken as a refusal of the name, and fRetryCount limits the upload to one more
  // attempt. If the shortened name also gets a 400, the code falls through to MapResult and ends
  // as an unknown error.
  if (result == 400 && fRetryCount == 0 && ShortenName()) {
    ++fRetryCount;
    if (PostRequest()) return;
    fResultCode = kChromoraUnknownError;
    FinishUpload();
    return;
  }
  fResultCode = MapResult(result);
  FinishUpload();
}

// Rewrites the name in the request's body to the part after its last hyphen, so "Blue-Calm-Sky"
// becomes "Sky". The name is read back from the JSON body and the other members are written out
// again with it. Returns false with the body unchanged if the name has no hyphen or the body
// cannot be read as expected.
bool Chromora::ShortenName() {
  try {
    std::istringstream in(fRequest->GetBody());
    JsonValue root;
    qorvia::serialize::JsonParseError error;
    if (!JsonValue::Parse(root, in, error, kJsonDepthLimit, 0) || root.GetType() != JsonValue::kJsonObject) return false;
    auto& members = root.GetObject();
    const auto name = members.find(kChromoraKeyName);
    if (name == members.end() || name->second.GetType() != JsonValue::kJsonString) return false;
    const std::string& text = name->second.GetString();
    const std::size_t dash = text.rfind('-');
    if (dash == std::string::npos) return false;
    name->second.SetString(text.substr(dash + 1));
    std::string body;
    JsonValue::Write(root, body, false);
    fRequest->SetBody(body);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

int32 Chromora::MapResult(HttpResult result) {
  switch (result) {
    case 201:
      return kChromoraSuccess;
    case 401:
    case 403:
      return kChromoraAuthenticationError;
    case qorvia::network::kHttpResultCannotConnect:
    case qorvia::network::kHttpResultResendRequest:
    case qorvia::network::kHttpResultNoNetwork:
      return kChromoraNoInternetError;
    default:
      return kChromoraUnknownError;
  }
}

// Ends the upload with the code in fResultCode. A given alertKey replaces the alert that belongs
// to the code, which lets UploadTheme name a missing configuration although the code is the
// general unknown error.
void Chromora::FinishUpload(const char* alertKey) {
  if (fResultCode != kChromoraSuccess) ShowErrorAlert(alertKey ? alertKey : TextOf(fResultCode).alertKey);
  ReportUploadResult();
  // The callback runs while fUploading is still set, so an UploadTheme call made from inside it is
  // ignored.
  if (fCallback && !fCallback->empty()) {
    ChromoraTaskResult result{fResultCode};
    (*fCallback)(result);
  }
  // Kept in a local because fUploading is cleared next: an observer of the change below may start
  // a new upload, which would overwrite fResultCode.
  const int32 code = fResultCode;
  fUploading = kFalse;
  fRetryCount = 0;
  fRequest.reset();
  fTask.reset();
  ISession* session = GetExecutionContextSession();
  InterfacePtr<IWorkspace> workspace(session ? session->QueryWorkspace() : nullptr);
  InterfacePtr<ISubject> subject(workspace.get(), kSubjectInterfaceID);
  // Observers are told after failures too, and only once the state is clear. The refresh event
  // below is for successful uploads.
  if (subject) subject->Change(kInvalidClass, kChromoraUploadProtocol, nullptr);
  if (code == kChromoraSuccess) SendRefreshEvent();
}

void Chromora::ShowErrorAlert(const char* alertKey) {
  InterfacePtr<IApplication> application = QueryApplication();
  InterfacePtr<IDialogMgr> dialogs(application.get(), kDialogMgrInterfaceID);
  // The alert is skipped only when a dialog manager says so; without one it is still shown.
  if (dialogs && dialogs->IsAlertSuppressed()) return;
  CAlert::WarningAlert(NxString(alertKey));
}

void Chromora::ReportUploadResult() { ReportUsageEvent(kUsageCategoryUploadToChromora, TextOf(fResultCode).usageEvent); }

void Chromora::SendRefreshEvent() {
  InterfacePtr<IExtensionEventService> events(GetExecutionContextSession(), kExtensionEventInterfaceID);
  if (!events) return;
  const uint8 high = WLocaleSetting::GetLocale().GetHighByte();
  // The || binds tighter than the ?:, so a high byte of 0x01 or 0xFF selects "FLVT" and every
  // other value "WRDX".
  const char* application = high == 0x01 || high == 0xFF ? "FLVT" : "WRDX";
  events->SendEvent({kChromoraRefreshEventType, 1, application, 0, 0});
}
