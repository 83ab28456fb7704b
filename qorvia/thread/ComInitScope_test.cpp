#include "qorvia/thread/ComInitScope.h"

#include "win32/Ole32.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

// Each scope undoes exactly what it did, so the thread ends as it began.
TEST(ComInitScope, UninitialisesOnlyWhatItInitialised) {
  std::thread([] {
    {
      qorvia::ComInitScope outer(COINIT_MULTITHREADED | COINIT_DISABLE_OLE1DDE);
      EXPECT_EQ(outer.GetResult(), 0);
      {
        qorvia::ComInitScope again(COINIT_MULTITHREADED);
        EXPECT_EQ(again.GetResult(), 1);
        qorvia::ComInitScope refused(COINIT_APARTMENTTHREADED);
        EXPECT_EQ(refused.GetResult(), RPC_E_CHANGED_MODE);
      }
      // The refused scope did not take the outer one's count away.
      EXPECT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), RPC_E_CHANGED_MODE);
    }
    EXPECT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), 0) << "nothing left initialised";
    CoUninitialize();
  }).join();
}

}  // namespace
