/*
 * Converts text between UTF-8 and UTF-16 in one pass, a code point at a time. Neither direction
 * stops or reports an error at bad input: U+FFFD takes its place and reading goes on, so such text
 * does not convert back to what it was.
 */
#include "win32/Utf8.h"

namespace utf8 {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

}  // namespace

std::u16string ToUtf16(std::string_view text) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t length = text.size();
  std::u16string out;
  // Enough for any input: no sequence gives more UTF-16 units than it has bytes, and four bytes
  // give two.
  out.reserve(length);
  std::size_t i = 0;
  while (i < length) {
    const unsigned char lead = bytes[i++];
    if (lead < 0x80) {
      out.push_back(lead);
      continue;
    }
    int trail = 0;
    // The range of the first trail byte rules out overlong forms, encoded
    // surrogates and code points above U+10FFFF; later trail bytes take any
    // continuation byte.
    unsigned char low = 0x80, high = 0xBF;
    char32_t cp = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
      trail = 1, cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      trail = 2, cp = lead & 0x0F;
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      trail = 3, cp = lead & 0x07;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    } else {
      out.push_back(kReplacement);
      continue;
    }
    bool complete = true;
    for (int k = 0; k < trail; ++k) {
      // A byte that cannot continue the sequence ends the subpart and is read
      // again as the start of the next one.
      if (i >= length || bytes[i] < low || bytes[i] > high) {
        complete = false;
        break;
      }
      // E2 82 AC builds up as 0x2, 0x82, 0x20AC.
      cp = (cp << 6) | (bytes[i++] & 0x3F);
      low = 0x80, high = 0xBF;
    }
    if (!complete) {
      out.push_back(kReplacement);
    } else if (cp >= 0x10000) {
      // U+1F600 leaves 0xF600, whose upper bits 0x3D give D83D and lower ten bits 0x200 give DE00.
      out.push_back(char16_t(0xD800 + ((cp - 0x10000) >> 10)));
      out.push_back(char16_t(0xDC00 + ((cp - 0x10000) & 0x3FF)));
    } else {
      out.push_back(char16_t(cp));
    }
  }
  return out;
}

std::string FromUtf16(std::u16string_view text) {
  const std::size_t length = text.size();
  std::string out;
  // Only a starting size, as one unit can need three bytes.
  out.reserve(length);
  std::size_t i = 0;
  while (i < length) {
    char32_t cp = text[i++];
    // An unpaired high surrogate uses up only itself, so in D83D D83D DE00 the second one still
    // finds its partner.
    if (cp >= 0xD800 && cp <= 0xDBFF && i < length && text[i] >= 0xDC00 && text[i] <= 0xDFFF) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i++] - 0xDC00);
    } else if (cp >= 0xD800 && cp <= 0xDFFF) {
      cp = kReplacement;
    }
    if (cp < 0x80) {
      out.push_back(char(cp));
    } else if (cp < 0x800) {
      out.push_back(char(0xC0 | (cp >> 6)));
      out.push_back(char(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
      out.push_back(char(0xE0 | (cp >> 12)));
      out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(char(0x80 | (cp & 0x3F)));
    } else {
      out.push_back(char(0xF0 | (cp >> 18)));
      out.push_back(char(0x80 | ((cp >> 12) & 0x3F)));
      out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(char(0x80 | (cp & 0x3F)));
    }
  }
  return out;
}

}  // namespace utf8
