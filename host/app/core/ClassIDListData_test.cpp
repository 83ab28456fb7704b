/*
 * Checks one list through a run of edits, including positions that must be ignored.
 */
#include "host/app/core/ClassIDListData.h"

#include <gtest/gtest.h>

#include "host/app/testing/TestHost.h"
#include "host/sdk/HostClassIDs.h"
#include "host/sdk/IClassIDListData.h"

namespace {

TEST(ClassIDListData, InsertsFindsAndRemovesByPosition) {
  TestHost host{{TEST_MODULE_PATH}};
  auto list = host.CreateObject<IClassIDListData>(kClassIDListDataClass, kClassIDListDataInterfaceID);
  ASSERT_TRUE(list);
  list->InsertClass(ClassID(1), -2);
  list->InsertClass(ClassID(2), 0);
  // Position 5 is neither 0 nor -2, so class 3 is dropped and the list ends up as 2, 1, 1.
  list->InsertClass(ClassID(3), 5);
  list->InsertClass(ClassID(1), -2);
  EXPECT_EQ(list->GetCount(), 3);
  EXPECT_EQ(list->GetClassAt(0), ClassID(2));
  EXPECT_EQ(list->FindClass(ClassID(1)), 1);
  EXPECT_EQ(list->GetClassAt(3), kInvalidClass);
  EXPECT_EQ(list->GetClassAt(-1), kInvalidClass);
  // Removes the first 1, leaving 2, 1; the next two calls are out of range and change nothing.
  list->RemoveClassAt(1);
  list->RemoveClassAt(9);
  list->ReplaceClassAt(7, ClassID(9));
  EXPECT_EQ(list->GetCount(), 2);
  EXPECT_EQ(list->FindClass(ClassID(3)), -1);
}

}  // namespace
