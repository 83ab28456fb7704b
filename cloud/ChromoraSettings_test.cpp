/*
 * Checks the three text rules with tables of accepted and refused inputs, then the reading of the
 * environment as a whole. The last test changes the process's environment and follows one settings
 * object through successful and refused reads.
 */
#include "cloud/ChromoraSettings.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(ChromoraSettings, KeysAreThirtyTwoUpperCaseHexDigits) {
  // Refused in turn: lower-case digits, 31 characters, 33 characters, a letter beyond F, nothing
  // at all, and a leading space that keeps the length at 32.
  const std::vector<std::pair<std::string, bool>> cases = {
      {"0123456789ABCDEF0123456789ABCDEF", true},  {"0123456789abcdef0123456789ABCDEF", false},
      {"0123456789ABCDEF0123456789ABCDE", false},  {"0123456789ABCDEF0123456789ABCDEF0", false},
      {"0123456789ABCDEG0123456789ABCDEF", false}, {"", false},
      {" 123456789ABCDEF0123456789ABCDEF", false},
  };
  for (const auto& c : cases) EXPECT_EQ(ChromoraSettings::IsApiKey(c.first), c.second) << c.first;
}

TEST(ChromoraSettings, BaseUrlsAreAnHttpsHostWithAnOptionalPortAndNothingMore) {
  // The refusals sit close to the rules' edges: port 65535 passes and 65536 does not, 8443 passes
  // and 08443 does not, and even a lone trailing slash is too much. An IP address passes because
  // digits and dots are host characters.
  const std::vector<std::pair<std::string, bool>> cases = {
      {"https://themes.example.com", true},
      {"https://localhost:8443", true},
      {"https://127.0.0.1:1", true},
      {"https://a-b.example:65535", true},
      {"http://themes.example.com", false},
      {"https://", false},
      {"https://:443", false},
      {"https://themes.example.com/", false},
      {"https://themes.example.com/api", false},
      {"https://user@themes.example.com", false},
      {"https://themes.example.com?x=1", false},
      {"https://themes.example.com#x", false},
      {"https://themes.example.com:", false},
      {"https://themes.example.com:0", false},
      {"https://themes.example.com:65536", false},
      {"https://themes.example.com:08443", false},
      {"https://themes.example.com:443x", false},
      {"https://-bad.example", false},
      {"HTTPS://themes.example.com", false},
  };
  for (const auto& c : cases) EXPECT_EQ(ChromoraSettings::IsBaseUrl(c.first), c.second) << c.first;
}

TEST(ChromoraSettings, TimeoutsAreDecimalSecondsAboveZeroUpToADay) {
  // The second value is the expected number of seconds, with -1 marking a text that must be
  // refused. 86400 is the last whole second allowed.
  const std::vector<std::pair<std::string, double>> cases = {
      {"60", 60}, {"0.5", 0.5}, {"86400", 86400}, {"0", -1}, {"86401", -1}, {"-1", -1},
      {"1e3", -1}, {"5.", -1},  {".5", -1},       {"1.2.3", -1}, {"", -1}, {"nan", -1},
  };
  for (const auto& c : cases) {
    double seconds = -1;
    const bool ok = ChromoraSettings::ParseTimeout(c.first, &seconds);
    EXPECT_EQ(ok, c.second > 0) << c.first;
    if (ok) {
      EXPECT_EQ(seconds, c.second) << c.first;
    }
  }
}

TEST(ChromoraSettings, ReadTakesTheServiceInUseAndRefusesWhatIsMissing) {
  const std::string key = "0123456789ABCDEF0123456789ABCDEF";
  // All five variables are set or cleared first, so the environment the test is started from
  // cannot change the result.
  setenv(kChromoraApiKeyVariable, key.c_str(), 1);
  setenv(kChromoraServiceUrlVariable, "https://production.example", 1);
  unsetenv(kChromoraStagingServiceUrlVariable);
  unsetenv(kChromoraTimeoutVariable);
  unsetenv(kChromoraStagingVariable);
  ChromoraSettings s;
  ASSERT_TRUE(ChromoraSettings::Read(s));
  EXPECT_EQ(s.baseUrl, "https://production.example");
  EXPECT_EQ(s.apiKey, key);
  EXPECT_EQ(s.timeoutSeconds, 60);

  // Set but empty still selects staging. The production URL remains set, so a success here would
  // mean a silent fallback to it.
  setenv(kChromoraStagingVariable, "", 1);
  EXPECT_FALSE(ChromoraSettings::Read(s)) << "staging chosen, but no staging URL";
  EXPECT_EQ(s.baseUrl, "https://production.example") << "left as it was";
  setenv(kChromoraStagingServiceUrlVariable, "https://staging.example:444", 1);
  setenv(kChromoraTimeoutVariable, "2.5", 1);
  ASSERT_TRUE(ChromoraSettings::Read(s));
  EXPECT_EQ(s.baseUrl, "https://staging.example:444");
  EXPECT_EQ(s.timeoutSeconds, 2.5);
  // A malformed time-out refuses the whole read instead of falling back to the default of 60.
  setenv(kChromoraTimeoutVariable, "soon", 1);
  EXPECT_FALSE(ChromoraSettings::Read(s));
  // The variables belong to the process, so they are removed to keep them from tests that run
  // later.
  for (const char* v : {kChromoraApiKeyVariable, kChromoraServiceUrlVariable, kChromoraStagingServiceUrlVariable,
                        kChromoraTimeoutVariable, kChromoraStagingVariable})
    unsetenv(v);
}

}  // namespace
