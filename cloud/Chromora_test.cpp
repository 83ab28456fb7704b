#include "cloud/Chromora.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include <cstdlib>

#include "cloud/ChromoraSettings.h"
#include "cloud/ChromoraTesting.h"
#include "qorvia/network/LoopbackServer.h"
#include "qorvia/thread/ThreadStartFailure.h"

namespace {

ColorArray Rgb(NxReal r, NxReal g, NxReal b) {
  ColorArray c;
  c.push_back(r);
  c.push_back(g);
  c.push_back(b);
  return c;
}

// The fourth channel goes behind the three that Rgb places, giving the order in which the "cmyk"
// values are expected in the body.
ColorArray Cmyk(NxReal c, NxReal m, NxReal y, NxReal k) {
  ColorArray a = Rgb(c, m, y);
  a.push_back(k);
  return a;
}

TqVector<ColorArray> List(std::initializer_list<ColorArray> colors) {
  TqVector<ColorArray> list;
  for (const ColorArray& c : colors) list.push_back(c);
  return list;
}

// Keeps the order in which the headers arrived, which the request test compares.
std::vector<std::string> Names(const ReceivedRequest& r) {
  std::vector<std::string> names;
  for (const auto& h : r.headers) names.push_back(h.first);
  return names;
}

// One upload and what must come of it. The expected name stands both in sentName and inside body,
// because the client changes the caller's string and sends that same text.
struct RequestCase {
  const char* what;
  std::u16string name;
  TqVector<ColorArray> colors;
  uint32 colorSpace;
  uint32 kind;
  std::string sentName;  // as the name reads afterwards (UTF-8)
  std::string body;
};

TEST_F(CloudTest, TheRequestAsTheServiceReceivesIt) {
  // The first row pads three colours to five by repeating the last, and 0.123456789 is written as
  // 0.123457. The second sends only the first five of seven colours and keeps U+0081, while the
  // third loses U+0080, so the two rows fix both sides of that limit. In the third, dropping the
  // tab, both quotes, U+007F, U+0080 and the comma leaves "CMYK", and its single colour is sent
  // five times. Kind picks the harmony: 3 gives a mood, 8 a rule with a base swatch, 0 an empty
  // object.
  const std::vector<RequestCase> cases = {
      {"mood kind, three colours padded, name losing space, full stop and underscore", u"My theme. v2_final",
       List({Rgb(1, 0.5, 0), Rgb(0.2, 0.4, 0.6), Rgb(0.123456789, 0, 1)}), kThemeColorSpaceRGB, 3, "Mythemev2final",
       R"({"harmony":{"mood":"dark"},"name":"Mythemev2final","swatches":[)"
       R"({"mode":"rgb","values":[1,0.5,0]},{"mode":"rgb","values":[0.2,0.4,0.6]},)"
       R"({"mode":"rgb","values":[0.123457,0,1]},{"mode":"rgb","values":[0.123457,0,1]},)"
       R"({"mode":"rgb","values":[0.123457,0,1]}]})"},
      {"rule kind, seven colours cut to five, name keeping accents, digits and ! # $ & ( ) - @ ^",
       u"\u00C9t\u00E9!#$&()-@^09\u0081", List({Rgb(0, 0, 0), Rgb(0.1, 0.1, 0.1), Rgb(0.2, 0.2, 0.2), Rgb(0.3, 0.3, 0.3),
                                                Rgb(0.4, 0.4, 0.4), Rgb(0.5, 0.5, 0.5), Rgb(0.6, 0.6, 0.6)}),
       kThemeColorSpaceRGB, 8, "\u00C9t\u00E9!#$&()-@^09\u0081",
       R"({"harmony":{"baseSwatchIndex":2,"rule":"monochromatic"},"name":")"
       "\u00C9t\u00E9!#$&()-@^09\u0081"
       R"(","swatches":[{"mode":"rgb","values":[0,0,0]},{"mode":"rgb","values":[0.1,0.1,0.1]},)"
       R"({"mode":"rgb","values":[0.2,0.2,0.2]},{"mode":"rgb","values":[0.3,0.3,0.3]},)"
       R"({"mode":"rgb","values":[0.4,0.4,0.4]}]})"},
      {"kind 0, CMYK, control characters, 0x7F, 0x80 and quotes removed", u"\tC\"M\u007FY'K\u0080,", List({Cmyk(0, 0.25, 1, 0.5)}),
       kThemeColorSpaceCMYK, 0, "CMYK",
       R"({"harmony":{},"name":"CMYK","swatches":[{"mode":"cmyk","values":[0,0.25,1,0.5]},)"
       R"({"mode":"cmyk","values":[0,0.25,1,0.5]},{"mode":"cmyk","values":[0,0.25,1,0.5]},)"
       R"({"mode":"cmyk","values":[0,0.25,1,0.5]},{"mode":"cmyk","values":[0,0.25,1,0.5]}]})"},
  };
  SignIn();
  // The request's own order: names compared without letter case.
  const std::vector<std::string> ours = {"Accept",        "Accept-Charset", "Accept-Language", "Authorization",
                                         "Content-Type",  "User-Agent",     "X-API-Key"};
  // The service keeps its records from row to row, so this counts the requests already checked and
  // is the index of the next one.
  std::size_t seen = 0;
  for (const RequestCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Scripted so that each row is accepted at its first request. The second row's name has a
    // hyphen, and the fault table shows that such a name, left unscripted, leads to a resend,
    // which would upset the count below.
    ASSERT_TRUE(service_.Script({R"({"status":201})"}));
    ASSERT_TRUE(Upload(NxString(c.name), c.colors, c.colorSpace, c.kind));
    EXPECT_EQ(outcome_.code, kChromoraSuccess);
    EXPECT_EQ(sentName_.GetUTF8String(), c.sentName) << "the name is changed in place";
    // Padding only lengthens the list: 3 colours become 5 and 1 becomes 5, but 7 stay 7, since the
    // cut to five is made in the body and not in the caller's list.
    EXPECT_EQ(sentColors_.size(), std::max<std::size_t>(5, c.colors.size())) << "padded in place";
    const auto received = service_.Received();
    ASSERT_EQ(received.size(), seen + 1);
    const ReceivedRequest& r = received[seen++];
    EXPECT_EQ(r.origin, "production");
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.path, "/api/v2/themes");
    EXPECT_EQ(r.body, c.body);
    std::vector<std::string> order;
    // Headers outside the client's own seven are skipped, so others may stand between them. A
    // missing, repeated or misplaced one of the seven still makes the comparison fail.
    for (const std::string& n : Names(r))
      if (std::find(ours.begin(), ours.end(), n) != ours.end()) order.push_back(n);
    EXPECT_EQ(order, ours);
    EXPECT_EQ(r.Header("X-API-Key"), key_);
    EXPECT_EQ(r.Header("Accept"), "application/json");
    EXPECT_EQ(r.Header("Accept-Charset"), "utf-8");
    EXPECT_EQ(r.Header("Accept-Language"), "en-US");
    EXPECT_EQ(r.Header("Content-Type"), "application/json");
    EXPECT_EQ(r.Header("User-Agent"), "Stand-in host;19;2;en_US;Win");
    EXPECT_EQ(r.Header("Authorization"), "Bearer " + token_);
  }
}

// All three uploads go through one host, so the origin has to be chosen anew for each upload and
// not once at start-up.
TEST_F(CloudTest, StagingIsUsedWhileTheVariableIsSetEvenEmpty) {
  SignIn();
  ASSERT_TRUE(Upload("Plain", Colors(5)));
  // Being set is what counts, not the value: an empty string already selects staging, and only
  // unsetenv leads back to production.
  setenv(kChromoraStagingVariable, "", 1);
  ASSERT_TRUE(Upload("Staged", Colors(5)));
  unsetenv(kChromoraStagingVariable);
  ASSERT_TRUE(Upload("Back", Colors(5)));
  const auto received = service_.Received();
  ASSERT_EQ(received.size(), 3u);
  EXPECT_EQ(received[0].origin, "production");
  EXPECT_EQ(received[1].origin, "staging");
  EXPECT_EQ(received[2].origin, "production");
  EXPECT_EQ(outcome_.code, kChromoraSuccess);
}

// Calls UploadTheme directly and not through StartUpload, because the callback itself has to ask
// whether the client is still uploading.
TEST_F(CloudTest, IsUploadingFromTheBodyUntilAfterTheCallbackAndTheProtocolRightAfter) {
  SignIn();
  EXPECT_FALSE(Client()->IsUploading());
  // Starts as the opposite of what is expected, as uploadingAtEnd in the observer does, so neither
  // check can pass unless the callback and the protocol really came.
  bool uploadingInCallback = false;
  auto callback = boost::make_shared<IChromora::ChromoraCallback>([&](IChromora::ChromoraTaskResult& r) {
    uploadingInCallback = Client()->IsUploading();
    ++outcome_.callbacks;
    outcome_.code = r.code;
  });
  NxString name("Window");
  auto colors = Colors(5);
  Client()->UploadTheme(name, colors, kThemeColorSpaceRGB, 1, callback);
  // The host's loop has not been run since the call, so the client must be busy by the time
  // UploadTheme returns.
  EXPECT_TRUE(Client()->IsUploading());
  ASSERT_TRUE(WaitForEnd());
  EXPECT_TRUE(uploadingInCallback);
  EXPECT_EQ(outcome_.callbacks, 1);
  EXPECT_EQ(ends_->count, 1);
  EXPECT_EQ(ends_->callbacksAtEnd, 1) << "the protocol comes after the callback";
  EXPECT_FALSE(ends_->uploadingAtEnd);
  // Two owners: the local variable here and the client's own copy.
  EXPECT_EQ(callback.use_count(), 2) << "the callback stays held until the next upload";
}

TEST_F(CloudTest, ACallWhileBusyIsRefusedAndItsCallbackReleasedUncalled) {
  SignIn();
  // The delay holds the first upload open long enough for the second call to find the client busy.
  ASSERT_TRUE(service_.Script({R"({"delay_ms":300,"normal":true})"}));
  StartUpload("First", Colors(5));
  ASSERT_TRUE(Client()->IsUploading());
  int refusedCalls = 0;
  auto refused = boost::make_shared<IChromora::ChromoraCallback>([&](IChromora::ChromoraTaskResult&) { ++refusedCalls; });
  // An accepted call would strip the space from this name and pad the two colours to five, so
  // finding both unchanged shows that the refusal comes before any such work.
  NxString name("Second name");
  auto colors = Colors(2);
  Client()->UploadTheme(name, colors, kThemeColorSpaceRGB, 2, refused);
  // Only the local pointer is left, so whatever the callback captured is not kept alive by the
  // client.
  EXPECT_EQ(refused.use_count(), 1) << "not kept";
  EXPECT_EQ(name.GetUTF8String(), "Second name") << "a refused call changes nothing";
  EXPECT_EQ(colors.size(), 2u);
  ASSERT_TRUE(WaitForEnd());
  EXPECT_EQ(refusedCalls, 0);
  EXPECT_EQ(outcome_.callbacks, 1);
  EXPECT_EQ(outcome_.code, kChromoraSuccess);
  EXPECT_EQ(ends_->count, 1);
  EXPECT_EQ(service_.Received().size(), 1u);
}

// One row per scripted fault: the code, the alert, the usage event and the refresh event.
struct FaultCase {
  const char* what;
  // Runs after the row's Restart and SignIn, so it can replace the identity script or change the
  // environment of the running host; the next Restart sets the variables afresh.
  std::function<void(CloudTest&, ThemeService&, TestHost&)> arrange;
  // Null marks the row that uploads an empty colour list; it is then sent under the name "None".
  const char* name;
  int code;
  const char* alert;  // nil: none
  const char* usage;
  std::size_t requests;       // that reach the service
  const char* resentName;     // the name of the second request, when there is one
};

class CloudFaultTest : public CloudTest {
 public:
  // Public, so that a table row's lambda can call it. The row receives a CloudTest& and casts it
  // down, which holds because the table is run by a test of this fixture.
  void Expire() { ASSERT_TRUE(service_.ExpireToken()); }
};

// A function of its own because ASSERT_TRUE can only return from a void function; a failure leaves
// this helper, not the test that called it.
void Script(ThemeService& s, std::vector<std::string> steps) { ASSERT_TRUE(s.Script(steps)); }

// Replaces the whole identity script, including the signed-in one from SignIn. With signedIn false
// the client has to fetch a token: a nonzero start keeps the fetch from starting, otherwise end is
// the status it finishes with, such as 22 for no network.
void Identity(TestHost& h, bool signedIn, FetchDelivery delivery, ZELOS_STATUS end, bool enterprise = false,
              ZELOS_STATUS start = 0, const std::string& token = "") {
  IdentityScript script;
  script.signedIn = signedIn;
  script.delivery = delivery;
  script.fetchEnd = end;
  script.fetchStart = start;
  script.enterprise = enterprise;
  script.token = token;
  h.Identity().SetScript(script);
}

// The rows follow an upload's stages. Faults in settings, colours or token fetch expect 0
// requests, a refusal by the service expects 1, and a 400 to a hyphenated name expects 2. Whatever
// the stage, there must be one callback, one protocol and one usage event.
TEST_F(CloudFaultTest, EveryScriptedFaultEndsTheUploadOnceWithItsCodeAlertAndEvents) {
  const std::vector<FaultCase> cases = {
      {"service down", [](CloudTest&, ThemeService&, TestHost&) {
         // Nothing listens on this port, so no connection is made and the code is 2. The time-out
         // and dropped rows do reach the service before they fail, and therefore expect 4.
         const std::string url = "https://localhost:" + std::to_string(qorvia::network::UnusedLoopbackPort());
         setenv(kChromoraServiceUrlVariable, url.c_str(), 1);
       }, "Down", 2, "Chromora_NoInternetError", "failure_NoInternetError", 0, nullptr},
      {"time-out", [](CloudTest&, ThemeService& s, TestHost&) {
         // Replaces the fixture's 10, so that the silent service is given up on sooner.
         setenv(kChromoraTimeoutVariable, "1", 1);
         Script(s, {R"({"silent":true})"});
       }, "Slow", 4, "Chromora_UnknownError", "failure_UnknownError", 1, nullptr},
      {"dropped connection", [](CloudTest&, ThemeService& s, TestHost&) { Script(s, {R"({"drop":true})"}); },
       "Dropped", 4, "Chromora_UnknownError", "failure_UnknownError", 1, nullptr},
      {"401, token expired", [](CloudTest& t, ThemeService&, TestHost&) { static_cast<CloudFaultTest&>(t).Expire(); },
       "Expired", 1, "Chromora_AuthenticationError", "failure_AuthenticationError", 1, nullptr},
      {"403, wrong key", [](CloudTest&, ThemeService&, TestHost&) {
         // The service was configured with key_, so a newly made key is well formed but unknown to
         // it. That gets past the client's own check, unlike the malformed key further down, and
         // is refused by the service.
         setenv(kChromoraApiKeyVariable, CloudTest::MakeKey().c_str(), 1);
       }, "Key", 1, "Chromora_AuthenticationError", "failure_AuthenticationError", 1, nullptr},
      {"500", [](CloudTest&, ThemeService& s, TestHost&) { Script(s, {R"({"status":500})"}); }, "Five", 4,
       "Chromora_UnknownError", "failure_UnknownError", 1, nullptr},
      {"503", [](CloudTest&, ThemeService& s, TestHost&) { Script(s, {R"({"status":503})"}); }, "Five", 4,
       "Chromora_UnknownError", "failure_UnknownError", 1, nullptr},
      {"200 is not 201", [](CloudTest&, ThemeService& s, TestHost&) { Script(s, {R"({"status":200})"}); }, "Ok", 4,
       "Chromora_UnknownError", "failure_UnknownError", 1, nullptr},
      {"201 with a malformed body", [](CloudTest&, ThemeService& s, TestHost&) { Script(s, {R"({"malformed":true})"}); },
       "Bad", 0, nullptr, "success", 1, nullptr},
      {"201 with an empty body", [](CloudTest&, ThemeService& s, TestHost&) {
         // Only the status decides: a 201 is a success whether its body is empty, malformed or
         // huge, while a 200 is a failure.
         Script(s, {R"({"status":201,"body":""})"});
       }, "Empty", 0, nullptr, "success", 1, nullptr},
      {"201 with a huge body", [](CloudTest&, ThemeService& s, TestHost&) { Script(s, {R"({"huge":4000000})"}); },
       "Huge", 0, nullptr, "success", 1, nullptr},
      {"redirect elsewhere is not followed", [](CloudTest&, ThemeService& s, TestHost&) {
         // A 307 asks for the same method and body at the new address, so following it would hand
         // the request to the other origin. The loop below checks that nothing arrived there.
         Script(s, {R"({"status":307,"redirect":")" + s.ElsewhereUrl() + R"(/api/v2/themes"})"});
       }, "Moved", 4, "Chromora_UnknownError", "failure_UnknownError", 1, nullptr},
      {"400 then 201: one resend under the shorter name", [](CloudTest&, ThemeService&, TestHost&) {},
       "Report.final-Bright", 0, nullptr, "success", 2, "Bright"},
      {"400 twice", [](CloudTest&, ThemeService& s, TestHost&) { Script(s, {R"({"status":400})", R"({"status":400})"}); },
       "A-B", 4, "Chromora_UnknownError", "failure_UnknownError", 2, "B"},
      {"400 to a name without a hyphen", [](CloudTest&, ThemeService& s, TestHost&) {
         Script(s, {R"({"status":400})"});
       }, "Plain", 4, "Chromora_UnknownError", "failure_UnknownError", 1, nullptr},
      {"400, token expired, 401 on the resend", [](CloudTest&, ThemeService& s, TestHost&) {
         // The first answer also expires the token. The resend carries the same token, so it meets
         // a 401, and that code, not the one for the 400, is the final result.
         Script(s, {R"({"status":400,"expire":true})"});
       }, "X-Y", 1, "Chromora_AuthenticationError", "failure_AuthenticationError", 2, "Y"},
      {"fetch ends 22", [](CloudTest&, ThemeService&, TestHost& h) {
         Identity(h, false, FetchDelivery::kAtOnce, 22);
       }, "Net", 2, "Chromora_NoInternetError", "failure_NoInternetError", 0, nullptr},
      {"fetch ends 126, enterprise", [](CloudTest&, ThemeService&, TestHost& h) {
         Identity(h, false, FetchDelivery::kAtOnce, 126, true);
       }, "Ent", 3, "Chromora_EnterpriseUserPermissionError", "failure_NoEnterpriseUserPermission", 0, nullptr},
      {"fetch ends 126, not enterprise", [](CloudTest&, ThemeService&, TestHost& h) {
         Identity(h, false, FetchDelivery::kAtOnce, 126, false);
       }, "Ent", 1, "Chromora_AuthenticationError", "failure_AuthenticationError", 0, nullptr},
      {"fetch ends with another status", [](CloudTest&, ThemeService&, TestHost& h) {
         Identity(h, false, FetchDelivery::kAtOnce, 7);
       }, "Other", 1, "Chromora_AuthenticationError", "failure_AuthenticationError", 0, nullptr},
      {"a fetch that cannot start", [](CloudTest&, ThemeService&, TestHost& h) {
         Identity(h, false, FetchDelivery::kAtOnce, 0, false, 5);
       }, "NoStart", 1, "Chromora_AuthenticationError", "failure_AuthenticationError", 0, nullptr},
      {"no settings", [](CloudTest&, ThemeService&, TestHost&) { unsetenv(kChromoraApiKeyVariable); }, "Unset", 4,
       "Chromora_NotConfigured", "failure_UnknownError", 0, nullptr},
      {"a malformed key", [](CloudTest&, ThemeService&, TestHost&) {
         // Has the right length of 32 and only hexadecimal digits; the lower-case letters alone
         // make it malformed, and it is turned down before anything is sent.
         setenv(kChromoraApiKeyVariable, "0123456789abcdef0123456789ABCDEF", 1);
       }, "Lower", 4, "Chromora_NotConfigured", "failure_UnknownError", 0, nullptr},
      {"a base URL with a path", [](CloudTest&, ThemeService& s, TestHost&) {
         setenv(kChromoraServiceUrlVariable, (s.ProductionUrl() + "/api").c_str(), 1);
       }, "Path", 4, "Chromora_NotConfigured", "failure_UnknownError", 0, nullptr},
      {"an empty colour list", [](CloudTest&, ThemeService&, TestHost&) {}, nullptr, 4, "Chromora_UnknownError",
       "failure_UnknownError", 0, nullptr},
  };
  for (const FaultCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Each row on a fresh host and service state, with a key and token of its own.
    Restart();
    // A failed assertion inside Restart or SetUp only leaves that function, so the test has to
    // stop itself here before it uses a host that may not be running.
    ASSERT_FALSE(HasFatalFailure());
    SignIn();
    c.arrange(*this, service_, *host_);
    // Capturing covers just the upload, and both streams are taken back before the next assertion.
    // A fatal failure in between would return with the capture still on.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    // With an empty list there is no last colour to repeat as padding, so that row ends with code
    // 4 and sends nothing.
    StartUpload(c.name ? NxString(c.name) : NxString("None"), c.name ? Colors(3) : TqVector<ColorArray>());
    const bool ended = WaitForEnd();
    const std::string output = testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
    ASSERT_TRUE(ended);
    EXPECT_EQ(outcome_.callbacks, 1);
    EXPECT_EQ(outcome_.code, c.code);
    EXPECT_EQ(ends_->count, 1);
    EXPECT_EQ(ends_->callbacksAtEnd, 1);
    std::vector<std::string> alerts;
    for (const AlertRecord& a : host_->Alerts()) alerts.push_back(NxString(a.key).GetUTF8String());
    EXPECT_EQ(alerts, c.alert ? std::vector<std::string>{c.alert} : std::vector<std::string>{});
    // One event for each upload, not for each request: the rows with a resend expect a single one
    // too.
    ASSERT_EQ(host_->UsageEvents().size(), 1u);
    EXPECT_EQ(host_->UsageEvents()[0], (UsageRecord{"ColorThemeTool", "UploadToChromora", c.usage}));
    ASSERT_EQ(host_->ExtensionEvents().size(), c.code == 0 ? 1u : 0u);
    if (c.code == 0) {
      const ExtensionEventRecordCopy& e = host_->ExtensionEvents()[0];
      EXPECT_EQ(e.eventType, "com.quenra.tintoro.events.refresh.myThemes");
      EXPECT_EQ(e.version, 1u);
      EXPECT_EQ(e.applicationCode, "WRDX");
      EXPECT_EQ(e.reserved1 + e.reserved2, 0u);
    }
    auto received = service_.Received();
    std::size_t toService = 0;
    for (const ReceivedRequest& r : received) {
      EXPECT_NE(r.origin, "elsewhere") << "the key and the token went to another origin";
      toService += r.origin == "production" ? 1 : 0;
    }
    EXPECT_EQ(toService, c.requests);
    // The size is checked again because a wrong count above is not fatal, and received[1] must
    // exist before it is read.
    if (c.resentName && received.size() >= 2) {
      EXPECT_THAT(received[1].body, testing::HasSubstr(std::string("\"name\":\"") + c.resentName + "\""));
      // The resend changes the name but goes out with the token already in hand.
      EXPECT_EQ(received[1].Header("Authorization"), received[0].Header("Authorization"));
    }
    // Nothing shown, counted, reported or printed carries a secret.
    const std::string recorded = RecordedText() + output;
    // The search covers the host's alerts and events as well as everything printed while the
    // upload ran.
    EXPECT_EQ(recorded.find(key_), std::string::npos);
    EXPECT_EQ(recorded.find(token_), std::string::npos);
    // The theme stays for another try, and the client takes the next upload.
    EXPECT_FALSE(Client()->IsUploading());
  }
}

// Suppression touches the alert alone; the result code and the usage event stay as they would be
// with the dialog shown.
TEST_F(CloudTest, AlertsAreLeftOutWhileTheDialogManagerSuppressesThem) {
  SignIn();
  host_->SetAlertSuppressed(true);
  ASSERT_TRUE(service_.Script({R"({"status":500})"}));
  ASSERT_TRUE(Upload("Quiet", Colors(5)));
  EXPECT_EQ(outcome_.code, kChromoraUnknownError);
  EXPECT_TRUE(host_->Alerts().empty());
  EXPECT_EQ(host_->UsageEvents().size(), 1u) << "the usage event is still reported";
}

TEST_F(CloudTest, TheRefreshEventNamesTheApplicationByTheLocale) {
  SignIn();
  const std::vector<std::pair<uint16, std::string>> cases = {{0x0100, "FLVT"}, {0xFF00, "FLVT"}, {0x0200, "WRDX"}};
  for (const auto& c : cases) {
    host_->SetLocale(c.first);
    ASSERT_TRUE(Upload("Locale", Colors(5)));
    // Events pile up over the loop, so the newest one belongs to this locale; back() needs a list
    // that is not empty.
    ASSERT_FALSE(host_->ExtensionEvents().empty());
    EXPECT_EQ(host_->ExtensionEvents().back().applicationCode, c.second) << std::hex << c.first;
  }
}

TEST_F(CloudTest, AWorkerThatCannotStartEndsTheUploadWithCode4AndTheNextUploadGoesThrough) {
  SignIn();
  qorvia::thread::FailNextThreadStart();
  const bool ended = Upload("NoThread", Colors(5));
  // Cleared before the assertion can return, so that a failure not yet used up does not hit a
  // thread of a later test.
  qorvia::thread::ClearThreadStartFailure();
  ASSERT_TRUE(ended);
  EXPECT_EQ(outcome_.code, kChromoraUnknownError);
  EXPECT_EQ(outcome_.callbacks, 1);
  EXPECT_EQ(ends_->count, 1);
  // A completion of the taken-back task, were it to come, must not end anything again.
  host_->RunUntil([] { return false; }, std::chrono::milliseconds(200));
  // The loop above has a condition that is never true, so it runs for its whole 200 ms and gives a
  // late completion the chance to show up as a second callback.
  EXPECT_EQ(outcome_.callbacks, 1);
  EXPECT_TRUE(service_.Received().empty());
  ASSERT_TRUE(Upload("Threads", Colors(5)));
  EXPECT_EQ(outcome_.code, kChromoraSuccess);
  // The counters run on over both uploads, so 2 means one end for each.
  EXPECT_EQ(outcome_.callbacks, 2);
  EXPECT_EQ(ends_->count, 2);
}

TEST_F(CloudTest, AnEarlierFetchErrorDoesNotFailALaterUploadUnsent) {
  // The fetch ends with 22, which leaves the no-network error in the connection cache, the state
  // that the next upload starts from.
  Identity(*host_, false, FetchDelivery::kAtOnce, 22);
  ASSERT_TRUE(Upload("Offline", Colors(5)));
  EXPECT_EQ(outcome_.code, kChromoraNoInternetError);
  SignIn();
  ASSERT_TRUE(Upload("Online", Colors(5)));
  EXPECT_EQ(outcome_.code, kChromoraSuccess);
  // An error left from before, with the user signed in since: the upload is still sent.
  Cache()->SetLastError(kConnectionErrorNoNetwork);
  ASSERT_TRUE(Upload("Stale", Colors(5)));
  EXPECT_EQ(outcome_.code, kChromoraSuccess);
  // "Online" and "Stale" were sent; "Offline" ended at its token fetch and never reached the
  // service.
  EXPECT_EQ(service_.Received().size(), 2u);
}

TEST_F(CloudTest, DestroyingTheClientWithAnUploadInFlightRunsNoCallback) {
  SignIn();
  // The answer is held back for 2000 ms, so the upload is still open when the host is destroyed
  // below.
  ASSERT_TRUE(service_.Script({R"({"delay_ms":2000,"normal":true})"}));
  StartUpload("InFlight", Colors(5));
  ASSERT_TRUE(Client()->IsUploading());
  // Same order as in TearDown, since the observer detaches through the host. TearDown later finds
  // both pointers empty and has nothing left to reset.
  ends_.reset();
  host_.reset();  // the session and its client go; the queue stops
  // The outcome belongs to the fixture and outlives the host, so it can still be read here and
  // would show a callback made during the destruction.
  EXPECT_EQ(outcome_.callbacks, 0);
}

}  // namespace
