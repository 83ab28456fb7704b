#include "win32/Utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Case {
  const char* label;
  std::string utf8;
  std::u16string utf16;
};

// Well-formed text both ways, at the edges of each sequence length.
const Case kWellFormed[] = {
    {"empty", "", u""},
    {"NUL and U+007F", std::string("\0\x7F", 2), std::u16string(u"\0\x7F", 2)},
    {"U+0080 and U+07FF", "\xC2\x80\xDF\xBF", u"\x0080\x07FF"},
    {"U+0800 and U+D7FF", "\xE0\xA0\x80\xED\x9F\xBF", u"\x0800\xD7FF"},
    {"U+E000 and U+FFFF", "\xEE\x80\x80\xEF\xBF\xBF", u"\xE000\xFFFF"},
    {"U+10000 and U+10FFFF", "\xF0\x90\x80\x80\xF4\x8F\xBF\xBF", u"\xD800\xDC00\xDBFF\xDFFF"},
    {"mixed", "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80z", u"a\u00E9\u20AC\U0001F600z"},
};

TEST(Utf8, WellFormedTextConvertsBothWays) {
  for (const Case& c : kWellFormed) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(utf8::ToUtf16(c.utf8), c.utf16);
    EXPECT_EQ(utf8::FromUtf16(c.utf16), c.utf8);
  }
}

// Ill-formed UTF-8: one U+FFFD per maximal ill-formed subpart, the rule of
// Windows code page 65001 and of the Unicode standard's recommended practice.
const Case kIllFormedUtf8[] = {
    {"lone continuation byte", "a\x80z", u"a\uFFFDz"},
    {"two continuation bytes", "\x80\xBF", u"\uFFFD\uFFFD"},
    {"truncated three-byte then ascii", "\xE2\x82z", u"\uFFFDz"},
    {"truncated four-byte at the end", "a\xF0\x9F\x98", u"a\uFFFD"},
    {"truncated two-byte at the end", "\xC3", u"\uFFFD"},
    {"truncated four-byte then a whole three-byte", "\xF0\x9F\x98\xE2\x82\xAC", u"\uFFFD\u20AC"},
    {"truncated three-byte then a whole two-byte", "\xE1\x80\xC3\xA9", u"\uFFFD\u00E9"},
    {"overlong two-byte", "\xC0\xAF", u"\uFFFD\uFFFD"},
    {"overlong three-byte", "\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},
    {"overlong four-byte", "\xF0\x80\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
    {"encoded surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
    {"above U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
    {"bytes that start nothing", "\xF5\xF8\xFE\xFF", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
    // The standard's own example: a, F1 80 80, E1 80, C2, b, 80, c, 80, BF, d.
    {"mixed subparts", "a\xF1\x80\x80\xE1\x80\xC2" "b\x80" "c\x80\xBF" "d",
     u"a\uFFFD\uFFFD\uFFFDb\uFFFDc\uFFFD\uFFFDd"},
};

TEST(Utf8, EachMaximalIllFormedSubpartBecomesOneReplacement) {
  for (const Case& c : kIllFormedUtf8) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(utf8::ToUtf16(c.utf8), c.utf16);
  }
}

// Ill-formed UTF-16: each unpaired surrogate becomes U+FFFD (EF BF BD).
const Case kIllFormedUtf16[] = {
    {"lone high surrogate", "\xEF\xBF\xBDx", u"\xD83Dx"},
    {"lone low surrogate", "x\xEF\xBF\xBD", u"x\xDE00"},
    {"high surrogate at the end", "a\xEF\xBF\xBD", u"a\xD83D"},
    {"reversed pair", "\xEF\xBF\xBD\xEF\xBF\xBD", u"\xDE00\xD83D"},
    {"two highs then a low", "\xEF\xBF\xBD\xF0\x9F\x98\x80", u"\xD83D\xD83D\xDE00"},
};

TEST(Utf8, UnpairedSurrogatesBecomeOneReplacementEach) {
  for (const Case& c : kIllFormedUtf16) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(utf8::FromUtf16(c.utf16), c.utf8);
  }
}

}  // namespace
