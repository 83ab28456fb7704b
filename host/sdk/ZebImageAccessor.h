// ZebImageAccessor: read access to the pixels of a drawn snapshot
// (SnapshotUtilsEx::CreateZebImageAccessor). Any thread may read; nothing
// changes the pixels after the accessor is made. The accessor owns what it
// reads: it stays valid after its snapshot is gone.
#pragma once

#include "host/sdk/NxTypes.h"

// Pixel bounds: left <= x < right, top <= y < bottom.
struct ZebImageBounds {
  int32 left = 0;
  int32 top = 0;
  int32 right = 0;
  int32 bottom = 0;

  friend constexpr bool operator==(const ZebImageBounds& a, const ZebImageBounds& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
  }
  friend constexpr bool operator!=(const ZebImageBounds& a, const ZebImageBounds& b) { return !(a == b); }
};

class ZebImageAccessor {
 public:
  virtual ~ZebImageAccessor() = default;

  // A snapshot's bounds start at (0, 0); width right - left, height bottom - top.
  virtual ZebImageBounds GetBounds() const = 0;
  // 32 for a colour snapshot: 4 bytes a pixel, alpha, red, green, blue in that
  // order (0xAARRGGBB read as big-endian), not premultiplied. 8 for a mask
  // snapshot: 1 byte a pixel, the coverage of what was drawn, 0 for none.
  virtual uint32 GetBitsPerPixel() const = 0;
  // Rows packed top to bottom with no padding: pixel (x, y) begins at byte
  // (y * width + x) * bits per pixel / 8.
  virtual const uint8* GetPixels() const = 0;
};
