/*
 * Tests the kernel32 calls for text conversion, thread-local slots, thread ids and names, and
 * version comparison. The two conversion tables feed ExpectConverts, which makes the usual pair of
 * calls: a size query, then the conversion. Failures are told apart by the last error, which the
 * table tests reset before a call so that an earlier code cannot pass for a new one. The
 * comparison test changes the reported system version, so it saves the old one first and puts it
 * back at its end.
 */
#include "win32/Kernel32.h"

#include <gtest/gtest.h>

#include <pthread.h>

#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

// One text in both encodings. Decoding takes utf8 as input, encoding takes utf16, so an ill-formed
// row holds in its own direction only: a lone surrogate encodes to EF BF BD, but those bytes
// decode to U+FFFD.
struct WideCase {
  const char* label;
  std::string utf8;
  std::u16string utf16;
};

// The converter's ill-formed cases are in win32/Utf8_test.cpp; one here shows
// that the size query counts the replacement.
const WideCase kDecodeCases[] = {
    {"ascii", "abc", u"abc"},
    {"two-byte", "\xC3\xA9", u"\u00E9"},
    {"three-byte", "\xE2\x82\xAC", u"\u20AC"},
    {"four-byte becomes a surrogate pair", "\xF0\x9F\x98\x80", u"\xD83D\xDE00"},
    {"embedded NUL", std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
    {"truncated three-byte then ascii", "\xE2\x82z", u"\uFFFDz"},
};

// Asks for the needed size, then converts into a buffer of exactly that size.
template <class In, class Out, class Call>
void ExpectConverts(const In& input, const Out& expected, Call call) {
  // A null buffer of size 0 asks for the count, in units of the output: the bytes F0 9F 98 80 need
  // 2 when decoded, and their surrogate pair needs 4 when encoded.
  const int needed = call(input.data(), int(input.size()), nullptr, 0);
  ASSERT_EQ(needed, int(expected.size()));
  // Filled with '#', so a unit the call counts but does not write shows in the comparison.
  Out out(std::size_t(needed), typename Out::value_type('#'));
  EXPECT_EQ(call(input.data(), int(input.size()), out.data(), needed), needed);
  EXPECT_EQ(out, expected);
}

TEST(Kernel32Conversion, MultiByteToWideCharDecodesLikeFlagsZero) {
  for (const auto& c : kDecodeCases) {
    SCOPED_TRACE(c.label);
    // The length is passed explicitly, so an embedded NUL is converted like any other character: 3
    // bytes give 3 units.
    ExpectConverts(c.utf8, c.utf16, [](const char* in, int n, char16_t* out, int size) {
      return MultiByteToWideChar(CP_UTF8, 0, in, n, out, size);
    });
  }
}

// In the last row the unpaired D83D becomes the three bytes of U+FFFD, which with the x makes 4.
const WideCase kEncodeCases[] = {
    {"ascii", "abc", u"abc"},
    {"two-byte", "\xC3\xA9", u"\u00E9"},
    {"surrogate pair", "\xF0\x9F\x98\x80", u"\xD83D\xDE00"},
    {"embedded NUL", std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
    {"lone high surrogate", "\xEF\xBF\xBDx", u"\xD83Dx"},
};

TEST(Kernel32Conversion, WideCharToMultiByteEncodesLikeFlagsZero) {
  for (const auto& c : kEncodeCases) {
    SCOPED_TRACE(c.label);
    ExpectConverts(c.utf16, c.utf8, [](const char16_t* in, int n, char* out, int size) {
      return WideCharToMultiByte(CP_UTF8, 0, in, n, out, size, nullptr, nullptr);
    });
  }
}

TEST(Kernel32Conversion, MinusOneCountsTheTerminator) {
  EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, "h\xC3\xA9", -1, nullptr, 0), 3);
  char16_t wide[3] = {u'#', u'#', u'#'};
  EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, "h\xC3\xA9", -1, wide, 3), 3);
  EXPECT_EQ(std::u16string(wide, 3), std::u16string(u"h\u00E9\0", 3));
  // The same text is 4 bytes in UTF-8: 1 for h, 2 for the accented letter, 1 for the 0.
  EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, u"h\u00E9", -1, nullptr, 0, nullptr, nullptr), 4);
}

TEST(Kernel32Conversion, RejectedCallsReturnZeroAndSetTheError) {
  char16_t wide[4];
  char narrow[4];
  BOOL used = FALSE;
  struct Case {
    const char* label;
    std::function<int()> call;
    DWORD error;
  };
  // Each row breaks one rule and is otherwise valid, so the error must come from that rule. In the
  // buffer rows "abc" needs 3 units and gets 2, and the euro sign needs 3 bytes and gets 2. As on
  // Windows, CP_UTF8 takes neither a default character nor a used-default flag.
  const Case cases[] = {
      {"other code page", [&] { return MultiByteToWideChar(1252, 0, "a", 1, wide, 4); }, ERROR_INVALID_PARAMETER},
      {"zero length", [&] { return MultiByteToWideChar(CP_UTF8, 0, "a", 0, wide, 4); }, ERROR_INVALID_PARAMETER},
      {"null input", [&] { return MultiByteToWideChar(CP_UTF8, 0, nullptr, 1, wide, 4); }, ERROR_INVALID_PARAMETER},
      {"length below -1", [&] { return MultiByteToWideChar(CP_UTF8, 0, "a", -2, wide, 4); },
       ERROR_INVALID_PARAMETER},
      {"null buffer with a size", [&] { return MultiByteToWideChar(CP_UTF8, 0, "a", 1, nullptr, 4); },
       ERROR_INVALID_PARAMETER},
      {"flags", [&] { return MultiByteToWideChar(CP_UTF8, 1, "a", 1, wide, 4); }, ERROR_INVALID_FLAGS},
      {"buffer too small", [&] { return MultiByteToWideChar(CP_UTF8, 0, "abc", 3, wide, 2); },
       ERROR_INSUFFICIENT_BUFFER},
      {"narrow buffer too small",
       [&] { return WideCharToMultiByte(CP_UTF8, 0, u"\u20AC", 1, narrow, 2, nullptr, nullptr); },
       ERROR_INSUFFICIENT_BUFFER},
      {"narrow flags", [&] { return WideCharToMultiByte(CP_UTF8, 0x400, u"a", 1, narrow, 4, nullptr, nullptr); },
       ERROR_INVALID_FLAGS},
      {"default char", [&] { return WideCharToMultiByte(CP_UTF8, 0, u"a", 1, narrow, 4, "?", nullptr); },
       ERROR_INVALID_PARAMETER},
      {"used-default flag", [&] { return WideCharToMultiByte(CP_UTF8, 0, u"a", 1, narrow, 4, nullptr, &used); },
       ERROR_INVALID_PARAMETER},
  };
  for (const auto& c : cases) {
    SetLastError(ERROR_SUCCESS);
    EXPECT_EQ(c.call(), 0) << c.label;
    EXPECT_EQ(GetLastError(), c.error) << c.label;
  }
}

TEST(Kernel32Threads, TlsSlotsHoldOneValuePerThreadAndSlot) {
  const DWORD a = TlsAlloc();
  const DWORD b = TlsAlloc();
  ASSERT_NE(a, TLS_OUT_OF_INDEXES);
  ASSERT_NE(b, TLS_OUT_OF_INDEXES);
  EXPECT_NE(a, b);
  int x = 0;
  int y = 0;
  EXPECT_EQ(TlsGetValue(a), nullptr) << "null until set";
  EXPECT_TRUE(TlsSetValue(a, &x));
  EXPECT_TRUE(TlsSetValue(b, &y));
  // Starts non-null, so a null afterwards proves that the other thread read its own empty slot.
  void* seenA = &y;
  std::thread other([&] {
    seenA = TlsGetValue(a);
    // This write must not reach the first thread's slot, which is checked after the join.
    TlsSetValue(a, &y);
  });
  other.join();
  EXPECT_EQ(seenA, nullptr) << "another thread has its own value";
  EXPECT_EQ(TlsGetValue(a), &x);
  EXPECT_EQ(TlsGetValue(b), &y);
  EXPECT_TRUE(TlsFree(a));
  EXPECT_TRUE(TlsFree(b));
  EXPECT_FALSE(TlsSetValue(TLS_OUT_OF_INDEXES, &x));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
}

TEST(Kernel32Threads, IdsAreDistinctNonZeroAndLastErrorIsPerThread) {
  SetLastError(42);
  // Sized before the threads start, and each thread writes only its own element, so no lock is
  // needed.
  std::vector<DWORD> ids(8);
  std::vector<DWORD> errorsSeen(8);
  std::vector<std::thread> threads;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    threads.emplace_back([&, i] {
      errorsSeen[i] = GetLastError();
      // The values 100 to 107 differ from each other and from 42, so an error variable shared
      // between threads would show.
      SetLastError(DWORD(i + 100));
      ids[i] = GetCurrentThreadId();
      EXPECT_EQ(GetCurrentThreadId(), ids[i]);
      EXPECT_EQ(GetLastError(), DWORD(i + 100));
    });
  }
  for (auto& t : threads) t.join();
  std::set<DWORD> distinct(ids.begin(), ids.end());
  // With the calling thread there must be 9 different ids, even if some threads ended before
  // others started.
  distinct.insert(GetCurrentThreadId());
  EXPECT_EQ(distinct.size(), ids.size() + 1);
  EXPECT_EQ(distinct.count(0u), 0u);
  for (DWORD seen : errorsSeen) EXPECT_EQ(seen, ERROR_SUCCESS);
  EXPECT_EQ(GetLastError(), 42u);
}

// Raises the thread-name exception the way a debugger-aware program does; the
// stand-in debugger handles it, so the call returns.
void NameThread(DWORD threadId, const char* name) {
  // The record travels as the exception's argument array, so its length is given in ULONG_PTR
  // words, not bytes.
  THREADNAME_INFO info{kThreadNameInfoType, name, threadId, 0};
  EXPECT_NO_THROW(RaiseException(kSetThreadNameException, 0, sizeof(info) / sizeof(ULONG_PTR),
                                 reinterpret_cast<const ULONG_PTR*>(&info)));
}

TEST(Kernel32Threads, DebuggerNameKeepsTheFullTextAndTheSystemNameIsCut) {
  DWORD id = 0;
  std::string systemName;
  std::thread worker([&] {
    id = GetCurrentThreadId();
    // The id 0xFFFFFFFF means the calling thread, so the name must be found under the worker's
    // real id.
    NameThread(0xFFFFFFFF, "Qorvia Queue ThreadController");
    EXPECT_EQ(GetDebuggerThreadName(id), "Qorvia Queue ThreadController");
    char buffer[32] = {};
    // Linux keeps 15 characters and a 0 for a thread's name, so "Qorvia Queue Th" is what remains.
    // It is read before the second name replaces the first.
    pthread_getname_np(pthread_self(), buffer, sizeof buffer);
    systemName = buffer;
    NameThread(0xFFFFFFFF, "AsyncHttpRequest");
    EXPECT_EQ(GetDebuggerThreadName(id), "AsyncHttpRequest");
  });
  worker.join();
  EXPECT_EQ(systemName, "Qorvia Queue Th");
  EXPECT_EQ(GetDebuggerThreadName(id), "") << "the name goes with the thread";
}

TEST(Kernel32Threads, OtherExceptionsAndBadRecordsNameNothing) {
  const DWORD self = GetCurrentThreadId();
  // A code that is not the thread-name one finds no handler and comes out as a C++
  // RaisedException.
  EXPECT_THROW(RaiseException(0xE0000001, 0, 0, nullptr), RaisedException);
  // The exception code is right here but the record's type is not, so it must be treated as
  // unhandled and leave no name.
  THREADNAME_INFO wrongType{0x2000, "ignored", 0xFFFFFFFF, 0};
  EXPECT_THROW(RaiseException(kSetThreadNameException, 0, 3, reinterpret_cast<const ULONG_PTR*>(&wrongType)),
               RaisedException);
  EXPECT_EQ(GetDebuggerThreadName(self), "");
}

TEST(Kernel32Version, ComparesMajorMinorAndServicePackTogether) {
  const StandInWindowsVersion saved = GetStandInWindowsVersion();
  struct Case {
    StandInWindowsVersion system;
    DWORD major, minor;
    WORD servicePack;
    BYTE condition;
    BOOL expected;
  };
  // A later field counts only when the earlier ones are equal: 5.2 against 6.0 is decided by 5 <
  // 6, 6.1 sp0 against 6.0 sp5 by the minor, and 6.0 sp1 against 6.0 sp2 by the service pack.
  const Case cases[] = {
      {{10, 0, 19045, 0, 0}, 6, 0, 0, VER_GREATER_EQUAL, TRUE},
      {{6, 0, 6000, 0, 0}, 6, 0, 0, VER_GREATER_EQUAL, TRUE},
      {{5, 2, 3790, 2, 0}, 6, 0, 0, VER_GREATER_EQUAL, FALSE},  // a high minor does not outweigh the major
      {{6, 1, 7600, 0, 0}, 6, 0, 5, VER_GREATER_EQUAL, TRUE},   // nor a low service pack a higher minor
      {{6, 0, 6000, 1, 0}, 6, 0, 2, VER_GREATER_EQUAL, FALSE},
      {{6, 0, 6000, 0, 0}, 6, 0, 0, VER_EQUAL, TRUE},
      {{6, 0, 6000, 0, 0}, 6, 0, 0, VER_GREATER, FALSE},
      {{5, 1, 2600, 3, 0}, 6, 0, 0, VER_LESS, TRUE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.system.major << "." << c.system.minor << " sp" << c.system.servicePackMajor
                                    << " vs " << c.major << "." << c.minor << " sp" << c.servicePack);
    SetStandInWindowsVersion(c.system);
    OSVERSIONINFOEXW wanted{};
    wanted.dwOSVersionInfoSize = sizeof wanted;
    wanted.dwMajorVersion = c.major;
    wanted.dwMinorVersion = c.minor;
    wanted.wServicePackMajor = c.servicePack;
    ULONGLONG mask = 0;
    // Each call returns the mask with one more field's condition in it, so the result is fed into
    // the next call.
    mask = VerSetConditionMask(mask, VER_MAJORVERSION, c.condition);
    mask = VerSetConditionMask(mask, VER_MINORVERSION, c.condition);
    mask = VerSetConditionMask(mask, VER_SERVICEPACKMAJOR, c.condition);
    SetLastError(ERROR_SUCCESS);
    EXPECT_EQ(VerifyVersionInfoW(&wanted, VER_MAJORVERSION | VER_MINORVERSION | VER_SERVICEPACKMAJOR, mask),
              c.expected);
    // A comparison that does not hold has its own error, which sets it apart from a malformed
    // request.
    EXPECT_EQ(GetLastError(), c.expected ? ERROR_SUCCESS : ERROR_OLD_WIN_VERSION);
  }
  SetStandInWindowsVersion(saved);
}

TEST(Kernel32Version, BuildNumberAndBadArguments) {
  OSVERSIONINFOEXW wanted{};
  wanted.dwBuildNumber = GetStandInWindowsVersion().build;
  const ULONGLONG mask = VerSetConditionMask(0, VER_BUILDNUMBER, VER_EQUAL);
  EXPECT_TRUE(VerifyVersionInfoW(&wanted, VER_BUILDNUMBER, mask));
  // One build too high is enough to fail VER_EQUAL.
  wanted.dwBuildNumber += 1;
  EXPECT_FALSE(VerifyVersionInfoW(&wanted, VER_BUILDNUMBER, mask));
  // A mask of 0 holds no condition for the build number, which is a bad argument and not a failed
  // comparison.
  EXPECT_FALSE(VerifyVersionInfoW(&wanted, VER_BUILDNUMBER, 0));
  EXPECT_EQ(GetLastError(), ERROR_BAD_ARGUMENTS);
  EXPECT_FALSE(VerifyVersionInfoW(nullptr, VER_BUILDNUMBER, mask));
  EXPECT_EQ(GetLastError(), ERROR_BAD_ARGUMENTS);
}

}  // namespace
