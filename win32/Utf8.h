// UTF-8 <-> UTF-16 as Windows converts code page 65001 (MultiByteToWideChar
// and WideCharToMultiByte with flags 0). The process's one text converter:
// the Kernel32 stand-in, the host SDK's text (host/sdk/HostText.h) and the
// plug-in loader all call it, so a name reads the same on every path.
//
// Ill-formed UTF-8 is not an error: each maximal ill-formed subpart becomes
// one U+FFFD. A subpart is a lead byte with the trail bytes after it that can
// still begin a well-formed sequence (so "\xE2\x82z" gives U+FFFD 'z', and an
// overlong "\xC0\xAF" gives two, as \xC0 starts nothing). An unpaired
// surrogate in UTF-16 becomes U+FFFD. Embedded NULs are text like any other.
//
// Pure functions, any thread; depends on nothing but the standard library.
#pragma once

#include <string>
#include <string_view>

namespace utf8 {

std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view text);

}  // namespace utf8
