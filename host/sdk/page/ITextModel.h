// ITextModel (51730): a story's characters: the frame's text, then the text
// of the cells of its tables, then one closing character. Objects anchored
// in the text (tables, inline graphics of class kInlineClass) stand on a
// character of their own. Main thread only.
#pragma once

#include "host/sdk/HostInterfaceIDs.h"
#include "host/sdk/INxUnknown.h"
#include "host/sdk/NxPoint.h"
#include "host/sdk/UID.h"

class ITextModel : public INxUnknown {
 public:
  virtual int32 GetLength() const = 0;
  // The index of the closing character (GetLength() - 1).
  virtual int32 GetLastCharIndex() const = 0;
  // The character whose box holds point (pasteboard), anchored objects
  // first; -1 when none does.
  virtual int32 GetIndexAtPoint(const NxPoint& point) const = 0;
  // The object anchored at index, kInvalidUID when none.
  virtual UID GetAnchoredObjectUID(int32 index) const = 0;
};
