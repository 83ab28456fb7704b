// ColorThemeToolUtils: what several parts of the colour theme tool share:
// the display names of theme kinds, and putting the active theme into the
// front document's swatches. Main thread only.
#pragma once

#include "engine/harmony/ThemeKind.h"
#include "host/sdk/NxString.h"

namespace ColorThemeToolUtils {

// The kind's translated name; "Colorful", untranslated, for any other value.
NxString GetThemeKindName(int32 kind);

// All colours of the active theme as a new colour group named
// "<kind name>_Theme", or only the selected colour into the host's current
// group. 0 on success; a failure is also the global error code. Swatches
// made before a failure stay in the document.
ErrorCode AddThemeToSwatches(bool16 onlySelected);

}  // namespace ColorThemeToolUtils
