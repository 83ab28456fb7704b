/*
 * Calls the module's entry directly to check which file the plug-in ends up with: none for reasons
 * other than attach or for a failed attach, the full path after a normal load.
 */
#include "plugin/DllMain.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "plugin/testmodule/LoadedTestModule.h"

namespace {

namespace fs = std::filesystem;

TEST(DllMain, EveryReasonButAttachOnlyAnswersTrue) {
  LoadedTestModule loaded(TEST_MODULE_PATH, false);
  // 0 is process detach, 2 and 3 are thread attach and detach.
  for (DWORD reason : {0u, 2u, 3u}) {
    EXPECT_EQ(loaded.dllMain(reinterpret_cast<HINSTANCE>(loaded.module), reason, nullptr), TRUE) << reason;
    EXPECT_TRUE(loaded.plugIn->GetPlugInFile().IsEmpty()) << reason;
  }
}

TEST(DllMain, RefusesToAttachWithoutItsOwnPath) {
  LoadedTestModule loaded(TEST_MODULE_PATH, false);
  // The address of a local variable is no module handle, so the path lookup fails.
  int notAModule = 0;
  EXPECT_EQ(loaded.dllMain(reinterpret_cast<HINSTANCE>(&notAModule), DLL_PROCESS_ATTACH, nullptr), FALSE);
  EXPECT_TRUE(loaded.plugIn->GetPlugInFile().IsEmpty());
}

// An install path several times longer than 260 characters still names the right file.
TEST(DllMain, LongInstallPathIsKeptWhole) {
  const fs::path root = fs::temp_directory_path() / ("dllmain-" + std::to_string(::getpid()));
  fs::path dir = root;
  // Twelve names of 90 characters and their separators add 1092 characters.
  for (int i = 0; i < 12; ++i) dir /= std::string(90, static_cast<char>('a' + i));
  fs::create_directories(dir);
  const fs::path copy = dir / "libplugin_test_module.so";
  fs::copy_file(TEST_MODULE_PATH, copy, fs::copy_options::overwrite_existing);
  const std::string expected = fs::canonical(copy).string();
  // 1040 is 260 doubled twice, so the path needs a third doubling, to 2080.
  ASSERT_GT(expected.size(), 1040u) << "the buffer has to grow more than once";
  {
    LoadedTestModule loaded(copy.string());
    ASSERT_NE(loaded.plugIn, nullptr);
    EXPECT_EQ(loaded.plugIn->GetPlugInFile().GetTString(), hosttext::Utf8ToUtf16(expected));
  }
  fs::remove_all(root);
}

}  // namespace
