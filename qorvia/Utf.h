// UTF-8 <-> UTF-16 conversion at the Win32 boundary: the library keeps its text
// in UTF-8 and hands wide calls UTF-16 (std::u16string).
//
// The given length decides how much is converted; embedded NULs are converted
// like any other unit and the result carries no terminator. Ill-formed input
// is not an error: each ill-formed UTF-8 sequence or unpaired surrogate becomes
// U+FFFD. A null text, a length of 0 or a length above INT32_MAX gives an empty
// result. Safe to call from any thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace qorvia {

std::u16string Utf8ToUtf16(const std::string& text);
std::u16string Utf8ToUtf16(const char* text, std::size_t length);

std::string Utf16ToUtf8(const std::u16string& text);
std::string Utf16ToUtf8(const char16_t* text, std::uint32_t length);

}  // namespace qorvia
