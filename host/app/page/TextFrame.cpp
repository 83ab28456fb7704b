/*
 * Reads a text frame's bounds and line rectangles from its page object; a line index out of range
 * gives a zero rectangle or a default matrix, so callers need not check it first.
 */
#include "host/app/page/TextFrame.h"

#include "host/app/page/PageModel.h"

bool16 TextFrame::IsInnerPointInFrame(const NxPoint& innerPoint) const {
  return Object().bounds.Contains(innerPoint) ? kTrue : kFalse;
}

NxRect TextFrame::GetLineBounds(int32 index) const {
  return index >= 0 && index < GetLineCount() ? Object().lines[static_cast<std::size_t>(index)].bounds : kZeroRect;
}

NxMatrix TextFrame::GetLineInnerToPasteboardMatrix(int32 index) const {
  // Lines lie in the frame's own coordinates.
  return index >= 0 && index < GetLineCount() ? PageModel::InnerToPasteboard(DataBase(), OwnUID()) : NxMatrix{};
}
