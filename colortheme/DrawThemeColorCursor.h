// DrawThemeColorCursor: the swatch drawn into the colour theme tool's apply
// cursor in the selected theme colour, a filled square for a fill target or
// a frame for a stroke target (gApplyStrokeCursorFlag). The host calls it
// through the cursor's CursorSpec; the cursor provider and the tracker set
// the flag. Main thread only.
#pragma once

#include "host/sdk/NxTypes.h"

// Non-zero: the target under the pointer takes the colour as a stroke.
extern uint32 gApplyStrokeCursorFlag;

// A CursorDrawProc. Without colours in the active theme (or with the
// selected index at or past their count) both values become 0 and nothing
// is drawn; without a port the values stay. Otherwise secondValue becomes
// the bottom of the swatch (doubled with scale).
void DrawThemeColorCursor(void* drawingTarget, uint32* firstValue, uint32* secondValue, uint16* outFlag, bool16 scale);
