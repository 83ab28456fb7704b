/*
 * Each conversion calls the Win32 converter twice: once without a buffer to learn the output size,
 * then again to fill a string of that size. The string overloads hand over to the pointer
 * overloads, where null, oversized or failing input ends as an empty string.
 */
#include "qorvia/Utf.h"

#include "win32/Kernel32.h"

#include <limits>

namespace qorvia {
namespace {

// A length the Win32 calls cannot take (above INT32_MAX would wrap to "up to the
// terminator") is rejected rather than passed on.
bool Fits(std::size_t length) { return length <= std::size_t(std::numeric_limits<int>::max()); }

}  // namespace

std::u16string Utf8ToUtf16(const std::string& text) {
  return text.empty() ? std::u16string() : Utf8ToUtf16(text.data(), text.size());
}

std::u16string Utf8ToUtf16(const char* text, std::size_t length) {
  std::u16string result;
  if (text == nullptr || !Fits(length)) return result;
  // For the five bytes "ab\xC3\xA9z" needed is 4; a length of 0 makes the call return 0.
  const int needed = MultiByteToWideChar(CP_UTF8, 0, text, int(length), nullptr, 0);
  if (needed <= 0) return result;
  result.resize(std::size_t(needed));
  result.resize(std::size_t(MultiByteToWideChar(CP_UTF8, 0, text, int(length), result.data(), needed)));
  return result;
}

std::string Utf16ToUtf8(const std::u16string& text) {
  // Checked before the cast, which would turn a size of 2^32 + 2 into 2.
  if (text.empty() || !Fits(text.size())) return std::string();
  return Utf16ToUtf8(text.data(), std::uint32_t(text.size()));
}

std::string Utf16ToUtf8(const char16_t* text, std::uint32_t length) {
  std::string result;
  if (text == nullptr || !Fits(length)) return result;
  const int needed = WideCharToMultiByte(CP_UTF8, 0, text, int(length), nullptr, 0, nullptr, nullptr);
  if (needed <= 0) return result;
  result.resize(std::size_t(needed));
  result.resize(std::size_t(
      WideCharToMultiByte(CP_UTF8, 0, text, int(length), result.data(), needed, nullptr, nullptr)));
  return result;
}

}  // namespace qorvia
