/*
 * Walks one thread through nested, conflicting and surplus calls, then checks that the test's own
 * thread is unaffected.
 */
#include "win32/Ole32.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

TEST(Ole32, InitialisationIsCountedPerThreadAndKeepsItsModel) {
  // A new thread is sure to start with a count of 0, whatever ran earlier on the test's thread.
  std::thread([] {
    EXPECT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED | COINIT_DISABLE_OLE1DDE), 0);
    EXPECT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), 1);
    EXPECT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), RPC_E_CHANGED_MODE);
    CoUninitialize();
    EXPECT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), RPC_E_CHANGED_MODE) << "one count left";
    CoUninitialize();
    EXPECT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), 0) << "fully uninitialised";
    CoUninitialize();
    CoUninitialize();  // one too many does nothing
    EXPECT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), 0);
    CoUninitialize();
  }).join();
  // Another thread's state is its own.
  EXPECT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), 0);
  CoUninitialize();
  int reserved = 0;
  // Failure codes have the top bit set, so as a signed HRESULT they are negative.
  EXPECT_LT(CoInitializeEx(&reserved, COINIT_MULTITHREADED), 0);
}

}  // namespace
