// Test support for the eyedropper's tests: a stand-in host with the built
// module loaded, fresh for each test, and readers of what the host recorded.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "eyedropper/AttrFilterRules.h"
#include "eyedropper/IEyeAttrFilter.h"
#include "host/app/testing/TestHost.h"

// The entries of a class list, as numbers.
std::vector<uint32> ClassesOf(const IClassIDListData* list);
std::vector<uint32> Raw(const ClassIDList& ids);
// What a filter holds: its list and both flags.
struct FilterState {
  std::vector<uint32> classes;
  bool enabled;
  bool style;

  bool operator==(const FilterState& o) const {
    return classes == o.classes && enabled == o.enabled && style == o.style;
  }
};
FilterState StateOf(const IEyeAttrFilter* filter);
// The PreDirty notices recorded for one implementation (by its address).
std::size_t NoticesFor(const void* impl);

class EyeDropperHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(host.IsRunning()) << host.ErrorText();
    host.ClearRecords();
  }

  // The session preference filter of iid; fails the test when it is missing.
  InterfacePtr<IEyeAttrFilter> SessionFilter(const NxIID& iid) {
    auto filter = host.QuerySessionPreferences<IEyeAttrFilter>(iid);
    EXPECT_TRUE(filter) << "no session filter " << std::hex << iid.Get();
    return filter;
  }

  TestHost host;
};
