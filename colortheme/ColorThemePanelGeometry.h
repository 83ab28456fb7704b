// ColorThemePanelGeometry: the arithmetic of the colour theme panel and its
// popup list, kept apart from the widgets so it can be checked on its own:
// where the panel goes beside the picked point, the panel window's shape, the
// name an uploaded theme gets, the popup's keys and width. No state; any thread.
#pragma once

#include "host/sdk/NxMatrix.h"
#include "host/sdk/NxPoint.h"
#include "host/sdk/NxString.h"
#include "win32/Gdi32.h"

namespace ColorThemePanelGeometry {

// The panel's top-left corner in global coordinates for a pick point
// (pasteboard): 32 points below it, flipped left when the panel would reach
// the screen's right edge, then moved above when it would reach the bottom;
// each test runs once, in that order. Coordinates truncated.
struct PanelPosition {
  int32 left;
  int32 top;
};
PanelPosition PlacePanel(const NxPoint& pickPoint, const NxMatrix& pasteboardToWindow, const NxMatrix& windowToGlobal,
                         const tagRECT& screen, int32 panelWidth, int32 panelHeight);

// The panel window's region for a frame: rounded on the left (a 6 x 6 corner
// ellipse at the scale), square on the right. Owned by the caller; nil for a
// frame without width and height.
HRGN MakePanelRegion(const tagRECT& frame, NxReal scale);

// "<document name less its last extension>-<kind name>", the document name
// cut to at most 200 UTF-16 units without splitting a surrogate pair;
// "Folivant" stands for a missing front document.
NxString MakeUploadThemeName(const NxString* documentName, const NxString& kindName);
constexpr int32 kMaxUploadBaseNameUnits = 200;

// The host virtual keys the popup list handles itself.
bool16 IsPopupListKey(int32 virtualKey);

// A measured width in whole points: a fraction rounds up.
int32 WholePoints(NxReal width);

}  // namespace ColorThemePanelGeometry
