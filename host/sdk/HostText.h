// UTF-8 <-> UTF-16 conversion for the host's text (NxString, file names,
// resource file texts), by the process's one converter (win32/Utf8.h), so the
// host reads a name as the module's Windows calls convert it: each ill-formed
// UTF-8 subpart and each unpaired surrogate becomes one U+FFFD.
#pragma once

#include <string>
#include <string_view>

#include "win32/Utf8.h"

namespace hosttext {

inline std::u16string Utf8ToUtf16(std::string_view in) { return utf8::ToUtf16(in); }
inline std::string Utf16ToUtf8(std::u16string_view in) { return utf8::FromUtf16(in); }

}  // namespace hosttext
