// TextFrame (45825, kTextFrameImpl): a text frame's lines, from its PageObject.
#pragma once

#include "host/app/page/PageObjectFacade.h"
#include "host/sdk/page/ITextFrame.h"

class TextFrame final : public PageObjectFacade<ITextFrame> {
 public:
  using PageObjectFacade::PageObjectFacade;
  // A text frame is its own page item.
  UID GetPageItemUID() const override { return OwnUID(); }
  UID GetTextModelUID() const override { return Object().textModel; }
  bool16 IsInnerPointInFrame(const NxPoint& innerPoint) const override;
  int32 GetLineCount() const override { return static_cast<int32>(Object().lines.size()); }
  NxRect GetLineBounds(int32 index) const override;
  NxMatrix GetLineInnerToPasteboardMatrix(int32 index) const override;
};
