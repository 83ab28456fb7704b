/*
 * Checks that a locale set through a test host is the global one while that host lives, and is
 * gone once it is destroyed.
 */
#include "host/app/testing/TestHost.h"

#include <gtest/gtest.h>

#include "host/sdk/WLocaleSetting.h"

namespace {

TEST(TestHost, LocaleIsSettableAndRestored) {
  {
    TestHost host{{TEST_MODULE_PATH}};
    host.SetLocale(0xFF01);
    EXPECT_EQ(WLocaleSetting::GetLocale().GetFeatureSet(), kJapaneseFeatureSet);
    EXPECT_EQ(WLocaleSetting::GetLocale().GetHighByte(), 0xFF);
  }
  EXPECT_EQ(WLocaleSetting::GetLocale().fFirstWord, 0);
}

}  // namespace
