/*
 * Checks the default options and that a clone is a separate object. Every value is first moved off
 * its default, so a field that Clone forgot would show up as a default in the copy; then the clone
 * is changed and the original must keep its values.
 */
#include "qorvia/network/HttpRequestOptions.h"

#include <gtest/gtest.h>

namespace qorvia {
namespace network {
namespace {

TEST(Win32HttpRequestOptions, DefaultsAndIndependentClones) {
  auto options = Win32HttpRequestOptions::Create();
  EXPECT_EQ(options->GetTimeout(), 60.0);
  EXPECT_EQ(options->GetProxy(), "");
  EXPECT_EQ(options->GetProxyBypass(), "");
  EXPECT_EQ(options->GetBufferSize(), 32768u);
  // 0x800 | 0x2000 = 0x2800.
  EXPECT_EQ(options->GetSecureProtocols(), 0x2800u) << "TLS 1.2 and 1.3 only";
  EXPECT_EQ(options->GetRedirectPolicy(), 1u);

  options->SetTimeout(5.5);
  options->SetProxy("proxy:8080");
  options->SetProxyBypass("<local>");
  options->SetBufferSize(100);  // stored as given; the transport raises it
  options->SetSecureProtocols(0x800);
  options->SetRedirectPolicy(2);
  // Clone returns the base type, so the cast is needed to reach the proxy and protocol settings,
  // and it also proves that the copy has the derived class.
  auto clone = boost::dynamic_pointer_cast<Win32HttpRequestOptions>(options->Clone());
  ASSERT_TRUE(clone);
  EXPECT_EQ(clone->GetTimeout(), 5.5);
  EXPECT_EQ(clone->GetProxy(), "proxy:8080");
  EXPECT_EQ(clone->GetProxyBypass(), "<local>");
  EXPECT_EQ(clone->GetBufferSize(), 100u);
  EXPECT_EQ(clone->GetSecureProtocols(), 0x800u);
  EXPECT_EQ(clone->GetRedirectPolicy(), 2u);

  clone->SetTimeout(1);
  clone->SetProxy("other");
  clone->SetBufferSize(1);
  EXPECT_EQ(options->GetTimeout(), 5.5);
  EXPECT_EQ(options->GetProxy(), "proxy:8080");
  EXPECT_EQ(options->GetBufferSize(), 100u);
}

}  // namespace
}  // namespace network
}  // namespace qorvia
