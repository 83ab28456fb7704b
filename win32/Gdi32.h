// Stand-in for gdi32's regions: rectangles and rounded rectangles, combined,
// tested for points, deleted once. Handles are counted so that tests can see
// none is left behind. Any thread; one region table per process.
#pragma once

#include "win32/WinTypes.h"

struct tagRECT {
  LONG left;
  LONG top;
  LONG right;
  LONG bottom;
};
using RECT = tagRECT;

// Region kinds (CombineRgn, GetWindowRgn answers).
constexpr int ERROR = 0;
constexpr int NULLREGION = 1;
constexpr int SIMPLEREGION = 2;
constexpr int COMPLEXREGION = 3;
// CombineRgn modes.
constexpr int RGN_AND = 1;
constexpr int RGN_OR = 2;
constexpr int RGN_XOR = 3;
constexpr int RGN_DIFF = 4;
constexpr int RGN_COPY = 5;

HRGN CreateRectRgn(int left, int top, int right, int bottom);
// Corners rounded by an ellipse of width x height.
HRGN CreateRoundRectRgn(int left, int top, int right, int bottom, int width, int height);
// dest = a mode b (RGN_COPY: a); dest may be a or b.
int CombineRgn(HRGN dest, HRGN a, HRGN b, int mode);
BOOL PtInRegion(HRGN region, int x, int y);
int GetRgnBox(HRGN region, RECT* box);
BOOL DeleteObject(HGDIOBJ object);

// Test side: regions made and not yet deleted (a region a window holds counts).
int GdiLiveRegionCount();
