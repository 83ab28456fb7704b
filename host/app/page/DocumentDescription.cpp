/*
 * Turns a description into page objects, spread by spread, with items added in the order listed.
 * BuildItems calls itself for groups, passing the new group as parent. The first refusal ends the
 * whole build with false, and nothing already added is removed.
 */
#include "host/app/page/DocumentDescription.h"

#include "host/app/page/PageModel.h"

namespace {

bool BuildItems(IDataBase* db, UID parent, const std::vector<ItemDescription>& items) {
  for (const ItemDescription& item : items) {
    // Bounds are given where the item lies; its inner rectangle starts at the origin.
    const NxRect inner{0.0, 0.0, item.bounds.Width(), item.bounds.Height()};
    // With bounds from (10, 20) to (110, 70) and an identity matrix, inner is 100 by 50 and its
    // corner (0, 0) lands on (10, 20).
    const NxMatrix toParent = item.matrix.After({1.0, 0.0, 0.0, 1.0, item.bounds.left, item.bounds.top});
    UID uid = kInvalidUID;
    switch (item.type) {
      case ItemDescription::kGroup:
        // A group takes no bounds or matrix from its description; only its children are placed by
        // theirs.
        uid = PageModel::AddGroup(db, parent);
        if (uid == kInvalidUID || !BuildItems(db, uid, item.items)) return false;
        continue;
      case ItemDescription::kFrame:
        uid = PageModel::AddGraphicFrame(db, parent, inner, toParent, item.attributes);
        if (uid == kInvalidUID || (item.hasImage && PageModel::PlaceImage(db, uid, item.image) == kInvalidUID))
          return false;
        continue;
      case ItemDescription::kText:
        uid = PageModel::AddTextFrame(db, parent, inner, toParent, item.attributes, item.lines, item.textArgb);
        if (uid == kInvalidUID) return false;
        // Inline graphics and tables need the frame's uid, so the frame is made first.
        for (const InlineDescription& g : item.inlines)
          if (PageModel::AddInlineGraphic(db, uid, g.line, g.column, g.width, g.height, g.attributes) == kInvalidUID)
            return false;
        for (const TableDescription& t : item.tables)
          if (PageModel::AddTable(db, uid, t.columns, t.rows, t.cells, t.padding) == kInvalidUID) return false;
        continue;
    }
  }
  return true;
}

}  // namespace

bool DocumentDescription::Build(IDataBase* db) const {
  for (const SpreadDescription& spread : spreads) {
    const UID uid = PageModel::AddSpread(db, {1.0, 0.0, 0.0, 1.0, spread.origin.x, spread.origin.y}, spread.pages);
    if (uid == kInvalidUID || !BuildItems(db, uid, spread.items)) return false;
  }
  return true;
}

