/*
 * Checks the tracker factory of a running host: who wins a place, which installs are refused, and
 * that each query makes a new tracker.
 */
#include "host/app/tools/TrackerFactory.h"

#include <gtest/gtest.h>

#include "host/app/testing/TestHost.h"
#include "host/sdk/HostClassIDs.h"

namespace {

TEST(TrackerFactoryTest, TheFirstTrackerInstalledForAToolStaysAndEachGestureGetsANewOne) {
  TestHost host;
  ASSERT_TRUE(host.IsRunning()) << host.ErrorText();
  InterfacePtr<ITrackerFactory> factory(host.Session(), kTrackerFactoryInterfaceID);
  ASSERT_TRUE(factory);
  // The host's tool registered at the start.
  EXPECT_EQ(factory->GetTrackerClass(kTrackerContextClass, kHostToolClass), kHostToolTrackerClass);
  // kSpreadClass serves only as some other valid class: the call is refused because the place is
  // taken.
  EXPECT_EQ(factory->InstallTracker(kTrackerContextClass, kHostToolClass, kSpreadClass), kFalse);
  EXPECT_EQ(factory->GetTrackerClass(kTrackerContextClass, kHostToolClass), kHostToolTrackerClass);
  // Another context is another place.
  EXPECT_EQ(factory->GetTrackerClass(ClassID(1), kHostToolClass), kInvalidClass);
  // This place is free, so the refusal comes from the invalid tracker class alone.
  EXPECT_EQ(factory->InstallTracker(ClassID(1), kHostToolClass, kInvalidClass), kFalse);

  // Both trackers are held at once, so different addresses prove two objects.
  InterfacePtr<ITracker> one(factory->QueryTracker(kTrackerContextClass, kHostToolClass));
  InterfacePtr<ITracker> two(factory->QueryTracker(kTrackerContextClass, kHostToolClass));
  ASSERT_TRUE(one && two);
  EXPECT_NE(one.get(), two.get());
  // kSpreadClass was offered above as a tracker, never as a tool, so nothing is found for it.
  EXPECT_EQ(factory->QueryTracker(kTrackerContextClass, kSpreadClass), nullptr);
}

}  // namespace
