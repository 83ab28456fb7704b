/*
 * Checks the module calls against what the loader and the kernel report themselves: base and path
 * of the maths library come from dladdr1, the program's path from /proc/self/exe. FileName wraps
 * GetModuleFileNameW with a guard unit, so that overruns show. Load counts belong to the whole
 * process, so the tests give back what they load; two of them rely on the last free leaving the
 * handle unknown.
 */
#include "win32/Kernel32Module.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <link.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "host/sdk/HostText.h"

namespace {

std::u16string Wide(const std::string& s) { return hosttext::Utf8ToUtf16(s); }

// Where the C library this program uses is loaded, and its path, from the loader itself.
struct LibraryOf {
  HMODULE base;
  std::string path;
};

LibraryOf LibraryContaining(const void* address) {
  Dl_info info{};
  link_map* map = nullptr;
  // RTLD_DL_LINKMAP makes dladdr1 store the object's link_map through the third argument; 0 means
  // no loaded object holds the address.
  EXPECT_NE(dladdr1(address, &info, reinterpret_cast<void**>(&map), RTLD_DL_LINKMAP), 0);
  // The loader's name may be a symbolic link, so it is resolved; realpath allocates the result
  // because its second argument is null.
  char* full = realpath(info.dli_fname, nullptr);
  std::string path = full ? full : "";
  std::free(full);
  return {reinterpret_cast<HMODULE>(map->l_addr), path};
}

std::string ProgramPath() {
  char buf[PATH_MAX];
  // readlink writes no terminating 0, so the string is built from the returned length; -1 gives an
  // empty path.
  const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf);
  return std::string(buf, n > 0 ? static_cast<std::size_t>(n) : 0);
}

std::u16string FileName(HMODULE module, DWORD size, DWORD* result) {
  // One '#' beyond the size the call is told of; it also keeps data() usable for size 0.
  std::u16string buffer(size + 1, u'#');
  *result = GetModuleFileNameW(module, buffer.data(), size);
  return buffer;
}

TEST(Kernel32Module, FileNameOfTheProgramAndOfALoadedLibrary) {
  DWORD n = 0;
  const std::u16string program = FileName(nullptr, 4096, &n);
  EXPECT_EQ(program.substr(0, n), Wide(ProgramPath()));
  EXPECT_EQ(program[n], u'\0');

  const LibraryOf libm = LibraryContaining(reinterpret_cast<const void*>(&::cos));
  const std::u16string name = FileName(libm.base, 4096, &n);
  EXPECT_EQ(name.substr(0, n), Wide(libm.path));
  EXPECT_NE(libm.path.find('/'), std::string::npos);
}

TEST(Kernel32Module, SmallBuffersAreFilledAndTerminated) {
  const std::u16string full = Wide(ProgramPath());
  const DWORD len = static_cast<DWORD>(full.size());
  struct Case {
    DWORD size;
    DWORD result;
    std::u16string text;
  };
  // Size len has room for len - 1 units and the 0, yet returns len just as size len + 1 does, so
  // the result alone cannot tell a cut path from a whole one.
  const Case cases[] = {
      {1, 1, u""},
      {2, 2, full.substr(0, 1)},
      {len, len, full.substr(0, len - 1)},
      {len + 1, len, full},
  };
  for (const Case& c : cases) {
    DWORD n = 0;
    const std::u16string buffer = FileName(nullptr, c.size, &n);
    EXPECT_EQ(n, c.result) << "size " << c.size;
    const std::size_t terminator = buffer.find(u'\0');
    ASSERT_NE(terminator, std::u16string::npos) << "size " << c.size;
    EXPECT_EQ(buffer.substr(0, terminator), c.text) << "size " << c.size;
    EXPECT_EQ(buffer[c.size], u'#') << "wrote past the buffer, size " << c.size;
  }
  // Starts at 7 so that the 0 must come from the call.
  DWORD n = 7;
  FileName(nullptr, 0, &n);
  EXPECT_EQ(n, 0u);
}

TEST(Kernel32Module, UnknownHandlesGiveNothing) {
  int local = 0;
  DWORD n = 7;
  const std::u16string buffer = FileName(reinterpret_cast<HMODULE>(&local), 64, &n);
  EXPECT_EQ(n, 0u);
  EXPECT_EQ(buffer[0], u'\0');
  EXPECT_EQ(GetProcAddress(reinterpret_cast<HMODULE>(&local), "cos"), nullptr);
  EXPECT_FALSE(FreeLibrary(reinterpret_cast<HMODULE>(&local)));
}

TEST(Kernel32Module, LoadFindFreeCounted) {
  const LibraryOf libm = LibraryContaining(reinterpret_cast<const void*>(&::cos));
  const std::u16string path = Wide(libm.path);
  HMODULE first = LoadLibraryW(path.c_str());
  HMODULE second = LoadLibraryW(path.c_str());
  ASSERT_NE(first, nullptr) << LastLoadError();
  EXPECT_EQ(first, second);
  // The handle has to be the load address, not the loader's own opaque handle.
  EXPECT_EQ(first, libm.base);
  auto cosine = reinterpret_cast<double (*)(double)>(GetProcAddress(first, "cos"));
  ASSERT_NE(cosine, nullptr);
  EXPECT_EQ(cosine(0.0), 1.0);
  EXPECT_EQ(GetProcAddress(first, "no_such_symbol_here"), nullptr);
  EXPECT_TRUE(FreeLibrary(first));
  EXPECT_NE(GetProcAddress(first, "cos"), nullptr) << "one load is still held";
  EXPECT_TRUE(FreeLibrary(second));
  // The program's own use of cos keeps the library mapped; what has ended is the handle's use for
  // GetProcAddress.
  EXPECT_EQ(GetProcAddress(first, "cos"), nullptr);
  EXPECT_FALSE(FreeLibrary(first));
}

TEST(Kernel32Module, LoadsAndFreesFromManyThreads) {
  const std::u16string path = Wide(LibraryContaining(reinterpret_cast<const void*>(&::cos)).path);
  std::vector<std::thread> threads;
  // One counter per thread, read only after the joins, so no lock is needed.
  std::vector<int> failures(4, 0);
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < 200; ++i) {
        HMODULE m = LoadLibraryW(path.c_str());
        char16_t buffer[512];
        // FreeLibrary stands last because the other two calls need the load to be held.
        if (!m || !GetProcAddress(m, "cos") || GetModuleFileNameW(m, buffer, 512) == 0 || !FreeLibrary(m))
          ++failures[t];
      }
    });
  }
  for (std::thread& th : threads) th.join();
  EXPECT_EQ(failures, (std::vector<int>{0, 0, 0, 0}));
  HMODULE m = LoadLibraryW(path.c_str());
  EXPECT_TRUE(FreeLibrary(m));
  EXPECT_FALSE(FreeLibrary(m)) << "every load was given back";
}

TEST(Kernel32Module, LoadFailureSaysWhy) {
  EXPECT_EQ(LoadLibraryW(u"/nonexistent/libnothing.so"), nullptr);
  EXPECT_NE(std::string(LastLoadError()).find("libnothing"), std::string::npos) << LastLoadError();
  EXPECT_EQ(LoadLibraryW(nullptr), nullptr);
}

}  // namespace
