// GridArea: a rectangle of table cells, rows top .. bottom - 1 and columns
// left .. right - 1. kZeroGridArea is the empty area at (0, 0).
#pragma once

#include "host/sdk/NxTypes.h"

struct GridArea {
  int32 topRow = 0;
  int32 leftCol = 0;
  int32 bottomRow = 0;
  int32 rightCol = 0;

  constexpr bool IsEmpty() const { return bottomRow <= topRow || rightCol <= leftCol; }
  friend constexpr bool operator==(const GridArea& a, const GridArea& b) {
    return a.topRow == b.topRow && a.leftCol == b.leftCol && a.bottomRow == b.bottomRow && a.rightCol == b.rightCol;
  }
  friend constexpr bool operator!=(const GridArea& a, const GridArea& b) { return !(a == b); }
};

constexpr GridArea kZeroGridArea{};
