// TextModel (51730, kTextModelImpl): a story's characters and where they lie:
// the frame's lines, the inline graphics anchored in them, the text of table
// cells. Every character is kCharWidth wide.
#pragma once

#include "host/app/page/PageObjectFacade.h"
#include "host/sdk/page/ITextModel.h"

class TextModel final : public PageObjectFacade<ITextModel> {
 public:
  using PageObjectFacade::PageObjectFacade;
  int32 GetLength() const override { return static_cast<int32>(Object().text.size()); }
  int32 GetLastCharIndex() const override { return GetLength() - 1; }
  int32 GetIndexAtPoint(const NxPoint& point) const override;
  UID GetAnchoredObjectUID(int32 index) const override;
};
