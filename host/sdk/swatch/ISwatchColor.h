// ISwatchColor (7937): a swatch's colour: its space (kSwatchSpaceRGB with red,
// green and blue, kSwatchSpaceCMYK with cyan, magenta, yellow and black, each
// in [0, 1]; kSwatchSpaceNone without components) and its name.
#pragma once

#include "host/sdk/INxUnknown.h"
#include "host/sdk/NxString.h"
#include "host/sdk/TqVector.h"

class ISwatchColor : public INxUnknown {
 public:
  virtual int32 GetColorSpace() const = 0;
  virtual TqVector<NxReal, 4> GetComponents() const = 0;
  virtual NxString GetName() const = 0;
};
