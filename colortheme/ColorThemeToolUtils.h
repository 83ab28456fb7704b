// ColorThemeToolUtils: what several parts of the colour theme tool share:
// the display names of theme kinds, putting the active theme into the front
// document's swatches, and what lies under the pointer. Main thread only.
#pragma once

#include "engine/harmony/ThemeKind.h"
#include "host/sdk/IApplication.h"
#include "host/sdk/INxUnknown.h"
#include "host/sdk/InterfacePtr.h"
#include "host/sdk/NxPoint.h"
#include "host/sdk/NxString.h"
#include "host/sdk/UID.h"

class IColorThemeDropperSuite;
class IControlView;

namespace ColorThemeToolUtils {

// The kind's translated name; "Colorful", untranslated, for any other value.
NxString GetThemeKindName(int32 kind);

// All colours of the active theme as a new colour group named
// "<kind name>_Theme", or only the selected colour into the host's current
// group. 0 on success; a failure is also the global error code. Swatches
// made before a failure stay in the document.
ErrorCode AddThemeToSwatches(bool16 onlySelected);

// The page item under point (pasteboard) in view, or in the front view when
// view is nil: a text frame's text, then an image, then a graphic or a
// table, with the pick-up filters when forPickup is set, else the apply
// ones. kInvalidUIDRef when none.
UIDRef FindPageItemAtPoint(IControlView* view, const NxPoint& point, bool16 forPickup);
// Non-zero when the item's pixels are kept out of colour sampling; 0 for an
// item without graphic attributes.
int32 IsItemExcludedFromSampling(const UIDRef& item);
// The host's own tool is the active tool.
bool IsHostToolSelected();
// The session's application; nil without a session.
InterfacePtr<IApplication> QueryApplication();
// Applies the selected theme colour at point through suite, as a fill and
// then as a stroke where each applies, and reports "Color Drop" when all
// succeeded. The first failure is the answer and the global error code; the
// stroke still runs after a failed fill.
ErrorCode ApplyThemeColor(IColorThemeDropperSuite* suite, const NxPoint& point, const ClassID* hitClass);
// The selection that acts on a hit target, AddRef'd; nil for nil.
INxUnknown* QuerySelectionOf(INxUnknown* hitTarget);
// The front view's window shows its presentation setting (71937 answers 1).
bool IsFrontViewFlagSet();

}  // namespace ColorThemeToolUtils
