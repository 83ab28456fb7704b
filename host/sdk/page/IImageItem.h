// A placed image: IImageItem (11271) says where its pixels lie, IImageData
// (5834) gives them (packed 0xAARRGGBB, rows top first).
#pragma once

#include "host/sdk/HostInterfaceIDs.h"
#include "host/sdk/INxUnknown.h"
#include "host/sdk/NxRect.h"

class IImageItem : public INxUnknown {
 public:
  // The rectangle the pixels fill, in the item's inner coordinates.
  virtual NxRect GetImageBounds() const = 0;
};

class IImageData : public INxUnknown {
 public:
  virtual uint32 GetWidth() const = 0;
  virtual uint32 GetHeight() const = 0;
  // Row y (width pixels), valid while the item lives; nil outside 0 .. height - 1.
  virtual const uint32* GetRow(uint32 y) const = 0;
};
