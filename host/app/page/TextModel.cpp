/*
 * Finds the character under a pasteboard point and the object anchored at a character. The point
 * is taken into the frame's coordinates once, then tried on inline graphics, the frame's lines and
 * table cells in that order, and the first match gives the index; -1 means no character.
 */
#include "host/app/page/TextModel.h"

#include <cmath>

#include "host/app/page/PageModel.h"

namespace {

int32 IndexOnLines(const std::vector<TextLine>& lines, const NxPoint& point) {
  for (const TextLine& line : lines)
    if (const int32 index = CharIndexAt(line, point); index >= 0) return index;
  return -1;
}

}  // namespace

int32 TextModel::GetIndexAtPoint(const NxPoint& point) const {
  if (!std::isfinite(point.x) || !std::isfinite(point.y)) return -1;
  IDataBase* db = DataBase();
  const PageObject& story = Object();
  // Lines, tables and inline graphics lie in the frame's coordinates.
  const NxPoint inner = PageModel::InnerToPasteboard(db, story.parent).Inverse().Transform(point);
  for (const auto& [index, uid] : story.anchors) {
    const PageObject* anchored = PageModel::Find(db, uid);
    // A hit on an inline graphic gives the index of its anchor character. toParent leads from the
    // graphic to the frame, so its inverse is applied to the point.
    if (anchored && anchored->kind == PageObjectKind::kInline &&
        anchored->bounds.Contains(anchored->toParent.Inverse().Transform(inner)))
      return index;
  }
  if (const PageObject* frame = PageModel::Find(db, story.parent); frame)
    if (const int32 index = IndexOnLines(frame->lines, inner); index >= 0) return index;
  for (UID child : story.children) {
    const PageObject* table = PageModel::Find(db, child);
    if (!table || table->kind != PageObjectKind::kTable) continue;
    // Cell lines lie in the table's coordinates, one step further in than the frame's.
    const NxPoint cellPoint = table->toParent.Inverse().Transform(inner);
    for (const TableCell& cell : table->cells)
      if (const int32 index = IndexOnLines(cell.lines, cellPoint); index >= 0) return index;
  }
  return -1;
}

UID TextModel::GetAnchoredObjectUID(int32 index) const {
  for (const auto& [at, uid] : Object().anchors)
    if (at == index) return uid;
  return kInvalidUID;
}
