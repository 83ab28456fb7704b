#include "qorvia/Utf.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

struct RoundTrip {
  const char* label;
  std::string utf8;
  std::u16string utf16;
};

const RoundTrip kRoundTrips[] = {
    {"empty", "", u""},
    {"four characters in five bytes", "ab\xC3\xA9z", u"ab\u00E9z"},
    {"surrogate pair", "x\xF0\x9F\x8E\xA8y", u"x\xD83C\xDFA8y"},
    {"embedded NULs", std::string("\0a\0", 3), std::u16string(u"\0a\0", 3)},
    {"three-byte", "\xE2\x82\xAC", u"\u20AC"},
};

TEST(Utf, ConvertsBothWaysInStringAndPointerForm) {
  for (const auto& c : kRoundTrips) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(qorvia::Utf8ToUtf16(c.utf8), c.utf16);
    EXPECT_EQ(qorvia::Utf16ToUtf8(c.utf16), c.utf8);
    EXPECT_EQ(qorvia::Utf8ToUtf16(c.utf8.data(), c.utf8.size()), c.utf16);
    EXPECT_EQ(qorvia::Utf16ToUtf8(c.utf16.data(), std::uint32_t(c.utf16.size())), c.utf8);
  }
}

TEST(Utf, IllFormedInputBecomesReplacementCharacters) {
  EXPECT_EQ(qorvia::Utf8ToUtf16(std::string("a\xFF" "b")), u"a\uFFFDb");
  EXPECT_EQ(qorvia::Utf8ToUtf16(std::string("\xE2\x82")), u"\uFFFD");
  EXPECT_EQ(qorvia::Utf16ToUtf8(std::u16string(u"a\xD800" u"b")), "a\xEF\xBF\xBD" "b");
}

TEST(Utf, TheGivenLengthDecides) {
  EXPECT_EQ(qorvia::Utf8ToUtf16("abc", 2), u"ab");
  EXPECT_EQ(qorvia::Utf16ToUtf8(u"abc", 2), "ab");
  // A length that ends inside a character converts what it covers.
  EXPECT_EQ(qorvia::Utf8ToUtf16("\xC3\xA9z", 1), u"\uFFFD");
  EXPECT_EQ(qorvia::Utf16ToUtf8(u"\xD83C\xDFA8", 1), "\xEF\xBF\xBD");
  // Nothing is read beyond the length, not even up to a terminator.
  EXPECT_EQ(qorvia::Utf8ToUtf16("abc", 0), u"");
  EXPECT_EQ(qorvia::Utf16ToUtf8(u"abc", 0), "");
}

TEST(Utf, NullAndOversizedInputGiveEmptyResults) {
  EXPECT_EQ(qorvia::Utf8ToUtf16(nullptr, 4), u"");
  EXPECT_EQ(qorvia::Utf16ToUtf8(nullptr, 4), "");
  // Lengths the Win32 calls cannot take must not wrap to "up to the terminator".
  EXPECT_EQ(qorvia::Utf16ToUtf8(u"abc", 0xFFFFFFFFu), "");
  EXPECT_EQ(qorvia::Utf8ToUtf16("abc", std::size_t(INT_MAX) + 1), u"");
}

}  // namespace
