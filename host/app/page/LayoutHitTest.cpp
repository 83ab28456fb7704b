/*
 * Answers which page item lies under a pasteboard point. Rebuild walks the page model from the
 * root's children, and Add flattens the tree into fEntries with each item's inverse transform
 * worked out in advance. HitTest then scans that list and returns the first item that passes the
 * filter and yields the required interface. The entries keep plain pointers into the page model,
 * so the list is rebuilt when the database or the root's geometry revision differs from the one it
 * was built for.
 */
#include "host/app/page/LayoutHitTest.h"

#include <algorithm>
#include <cmath>

#include "host/app/page/HitFilterTable.h"
#include "host/app/page/LayoutViewState.h"
#include "host/app/page/PageModel.h"

namespace {

// Edges count as inside, so that a box taken from an area holds its edges too.
bool Holds(const NxRect& r, const NxPoint& p) { return p.x >= r.left && p.x <= r.right && p.y >= r.top && p.y <= r.bottom; }

bool OnTextLine(const PageObject& frame, const NxPoint& inner) {
  for (const TextLine& line : frame.lines)
    if (line.bounds.Contains(inner)) return true;
  return false;
}

}  // namespace

void LayoutHitTest::Add(IDataBase* db, UID uid, const NxMatrix& parentToPasteboard, UID outerGroup, int32 depth) {
  const PageObject* object = PageModel::Find(db, uid);
  // Stops a hierarchy that nests too deep or loops back on itself: the root's children are at
  // depth 0, and levels past 64 are left out.
  if (!object || depth > 64) return;
  const NxMatrix toPasteboard = object->toParent.After(parentToPasteboard);
  // Set only once, so an item in a group within a group still names the outer one.
  if (object->kind == PageObjectKind::kGroup && outerGroup == kInvalidUID) outerGroup = uid;
  // Children lie above their parent: they come first, topmost first.
  for (auto it = object->children.rbegin(); it != object->children.rend(); ++it)
    Add(db, *it, toPasteboard, outerGroup, depth + 1);
  if (object->kind == PageObjectKind::kGroup || object->kind == PageObjectKind::kTextModel ||
      object->kind == PageObjectKind::kSpread)
    return;
  // An item squashed flat has no inverse to bring the point back through.
  if (toPasteboard.Determinant() == 0.0) return;
  const GraphicAttributes& a = object->attributes;
  const NxReal h = a.hasStroke && a.strokeWeight > 0.0 ? a.strokeWeight / 2.0 : 0.0;
  // A stroke 4 wide reaches 2 beyond the bounds: 0, 0, 100, 50 gives an area of -2, -2, 102, 52.
  const NxRect area{object->bounds.left - h, object->bounds.top - h, object->bounds.right + h, object->bounds.bottom + h};
  fEntries.push_back({toPasteboard.TransformBounds(area), toPasteboard.Inverse(), area, object, uid, outerGroup,
                      KindBit(object->kind)});
}

void LayoutHitTest::Rebuild(IDataBase* db) {
  fEntries.clear();
  fDataBase = db;
  const PageObject* root = db ? PageModel::Find(db, db->GetRootUID()) : nullptr;
  fRevision = root ? root->geometryRevision : 0;
  fBuilt = true;
  if (!root) return;
  for (auto it = root->children.rbegin(); it != root->children.rend(); ++it) Add(db, *it, NxMatrix{}, kInvalidUID, 0);
}

INxUnknown* LayoutHitTest::HitTest(const NxPoint& point, const ClassID& filterClass, const NxIID& required,
                                   int32 flags) {
  if (!std::isfinite(point.x) || !std::isfinite(point.y)) return nullptr;
  const HitFilter* filter = FindHitFilter(filterClass);
  const LayoutViewState* state = LayoutViewStateOf(fBoss);
  if (!filter || !state || !state->db) return nullptr;
  IDataBase* db = state->db;
  const PageObject* root = PageModel::Find(db, db->GetRootUID());
  if (!fBuilt || fDataBase != db || !root || root->geometryRevision != fRevision) Rebuild(db);
  for (const Entry& e : fEntries) {
    // The upright box is a quick rejection; around a rotated item it also covers empty corners,
    // which the inner test below rules out.
    if (!(e.kindBit & filter->kinds) || !Holds(e.box, point)) continue;
    if (e.object->attributes.locked && !filter->acceptsLocked) continue;
    const NxPoint inner = e.toInner.Transform(point);
    if (!Holds(e.area, inner)) continue;
    if (filter->onTextLine && !OnTextLine(*e.object, inner)) continue;
    // Without flag 2 a grouped item answers as its group.
    const UID answer = (flags & 2) == 0 && e.outerGroup != kInvalidUID ? e.outerGroup : e.uid;
    // When the required interface is not to be had, the search goes on to the items beneath.
    if (INxUnknown* found = db->Instantiate(answer, required)) return found;
  }
  return nullptr;
}
