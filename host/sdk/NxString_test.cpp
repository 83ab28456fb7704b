/*
 * Tests late translation of NxString keys, the "^n" parameter replacement and the UTF-8/UTF-16
 * conversion beneath them. The translation tests fill the shared table themselves, and the fixture
 * empties it after each one.
 */
#include "host/sdk/NxString.h"

#include <gtest/gtest.h>

#include "host/sdk/HostText.h"

namespace {

// Built during static initialisation, before any translation exists.
const NxString kStaticKey("Pickup Attributes");

class NxStringTest : public ::testing::Test {
 protected:
  // The table outlives a test, so entries left behind would change the results of later ones.
  void TearDown() override { TranslationTable::Clear(); }
};

TEST_F(NxStringTest, StaticStringTranslatesLater) {
  EXPECT_EQ(kStaticKey.GetUTF8String(), "Pickup Attributes");
  TranslationTable::Set("Pickup Attributes", u"Attribute aufnehmen");
  // Translate changes the string itself, so the test works on a copy of the constant.
  NxString s = kStaticKey;
  EXPECT_FALSE(s.IsTranslated());
  s.Translate();
  EXPECT_TRUE(s.IsTranslated());
  EXPECT_EQ(s.GetText(), u"Attribute aufnehmen");
  // The original stays a key.
  EXPECT_EQ(kStaticKey.GetText(), u"Pickup Attributes");
}

TEST_F(NxStringTest, TranslatesOnceOnly) {
  TranslationTable::Set("A", u"B");
  TranslationTable::Set("B", u"C");
  NxString s("A");
  s.Translate();
  // Without the translated flag this second call would look up "B" and give "C".
  s.Translate();
  EXPECT_EQ(s.GetText(), u"B");
}

TEST_F(NxStringTest, UntranslatableAndUnknownKeysStay) {
  TranslationTable::Set("Key", u"Text");
  NxString marked("Key");
  marked.SetTranslatable(kFalse);
  marked.Translate();
  EXPECT_EQ(marked.GetText(), u"Key");
  NxString unknown("No such key");
  unknown.Translate();
  EXPECT_EQ(unknown.GetText(), u"No such key");
  // A failed lookup also uses up the one translation.
  EXPECT_TRUE(unknown.IsTranslated());
}

TEST_F(NxStringTest, ReplaceStringParameters) {
  const NxString one("Eyedropper"), two("I");
  struct Case {
    const char* text;
    const char16_t* expected;
  };
  // Only two parameters are passed, so "^3" meets a nil one and stays. "^8" is outside the marker
  // range, and a '^' at the end has no digit after it.
  const Case cases[] = {
      {"^1 (^2)", u"Eyedropper (I)"},
      {"^2^1", u"IEyedropper"},
      {"^3 stays", u"^3 stays"},
      {"^ and ^8 and ^", u"^ and ^8 and ^"},
      {"", u""},
  };
  for (const Case& c : cases) {
    NxString s(c.text);
    s.ReplaceStringParameters(&one, &two);
    EXPECT_EQ(s.GetText(), c.expected) << c.text;
  }
  // A parameter holding a marker is not expanded again.
  NxString loop("^1");
  // Rescanning the inserted text would expand these markers again, without end.
  const NxString marker("^1^1");
  loop.ReplaceStringParameters(&marker);
  EXPECT_EQ(loop.GetText(), u"^1^1");
}

TEST(HostText, Utf8AndUtf16) {
  struct Case {
    std::string utf8;
    std::u16string utf16;
  };
  // Covers UTF-8 sequences of one to four bytes; the last one becomes a surrogate pair in UTF-16.
  const Case cases[] = {
      {"", u""},
      {"abc", u"abc"},
      {"\xC3\xA9", u"\u00e9"},
      {"\xE2\x82\xAC", u"\u20ac"},
      {"\xF0\x9F\x98\x80", u"\U0001F600"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(hosttext::Utf8ToUtf16(c.utf8), c.utf16) << c.utf8;
    EXPECT_EQ(hosttext::Utf16ToUtf8(c.utf16), c.utf8) << c.utf8;
  }
  // Malformed input: lone continuation, truncated sequence, overlong form, lone surrogate.
  EXPECT_EQ(hosttext::Utf8ToUtf16("a\x80z"), u"a\uFFFDz");
  // A sequence cut off by the end of input gives one replacement character for both of its bytes.
  EXPECT_EQ(hosttext::Utf8ToUtf16("\xE2\x82"), u"\uFFFD");
  // In the overlong form each of the two bytes is replaced separately.
  EXPECT_EQ(hosttext::Utf8ToUtf16("\xC0\xAF"), u"\uFFFD\uFFFD");
  // The expected bytes are U+FFFD in UTF-8.
  EXPECT_EQ(hosttext::Utf16ToUtf8(std::u16string(1, char16_t(0xD800))), "\xEF\xBF\xBD");
}

}  // namespace
