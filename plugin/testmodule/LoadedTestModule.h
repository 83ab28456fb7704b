// Test support: the test module loaded as the Windows loader would (no host),
// and unloaded at the end of the scope, so each test sees fresh statics.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "host/sdk/HostText.h"
#include "host/sdk/IPlugIn.h"
#include "plugin/DllMain.h"
#include "plugin/testmodule/TestModule.h"
#include "win32/Kernel32Module.h"

class LoadedTestModule {
 public:
  // Pass attach as false to leave the DllMain call to the test; the exports are still looked up
  // and plugIn is still set.
  explicit LoadedTestModule(const std::string& path, bool attach = true) {
    const std::u16string wide = hosttext::Utf8ToUtf16(path);
    module = LoadLibraryW(wide.c_str());
    // The fatal ASSERT macros cannot be used in a constructor, so the failure is recorded here and
    // the plain return leaves the remaining pointers nil.
    EXPECT_NE(module, nullptr) << LastLoadError();
    if (!module) return;
    dllMain = reinterpret_cast<decltype(&DllMain)>(GetProcAddress(module, "DllMain"));
    auto getPlugIn = reinterpret_cast<GetPlugInFn>(GetProcAddress(module, "GetPlugIn"));
    live = reinterpret_cast<TestModuleCountFn>(GetProcAddress(module, kTestModuleLiveObjects));
    constructions = reinterpret_cast<TestModuleCountFn>(GetProcAddress(module, kTestModuleConstructions));
    EXPECT_TRUE(dllMain && getPlugIn && live && constructions);
    if (attach) {
      EXPECT_EQ(dllMain(reinterpret_cast<HINSTANCE>(module), DLL_PROCESS_ATTACH, nullptr), TRUE);
    }
    plugIn = getPlugIn ? getPlugIn() : nullptr;
  }
  // Unloading invalidates plugIn and the function pointers, so objects made by the module must be
  // destroyed first.
  ~LoadedTestModule() {
    if (module) FreeLibrary(module);
  }
  // A copy would free the same module handle a second time.
  LoadedTestModule(const LoadedTestModule&) = delete;
  LoadedTestModule& operator=(const LoadedTestModule&) = delete;

  HMODULE module = nullptr;
  decltype(&DllMain) dllMain = nullptr;
  IPlugIn* plugIn = nullptr;
  TestModuleCountFn live = nullptr;
  TestModuleCountFn constructions = nullptr;
};
