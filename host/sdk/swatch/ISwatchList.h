// ISwatchList (7938, on a document workspace): the document's swatches in
// order, starting with the defaults every document has ("None", "Paper",
// "Black"), and the swatches new fills and strokes take.
#pragma once

#include "host/sdk/INxUnknown.h"
#include "host/sdk/UID.h"

class ISwatchList : public INxUnknown {
 public:
  virtual int32 GetSwatchCount() const = 0;
  // kInvalidUIDRef outside 0 .. GetSwatchCount() - 1.
  virtual UIDRef GetNthSwatch(int32 index) const = 0;
  // -1 when the swatch is not in the list.
  virtual int32 IndexOf(UID swatch) const = 0;
  virtual UIDRef GetDefaultFillSwatch() const = 0;
  virtual UIDRef GetDefaultStrokeSwatch() const = 0;
};
