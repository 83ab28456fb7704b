/*
 * Builds, reads and changes the tree of page objects held in a document's database. Builders check
 * the parent's kind, then go through AddObject, which creates the boss, fills its data, links it
 * into the parent and calls Touch. Touch raises the counters on the root object and announces the
 * change to the document's observers. SetUpDocument has to run before AddSpread, which needs a
 * root marked as a document, and frames and groups in turn need a spread or group to sit in.
 * Setters call PreDirty before they write and Touch afterwards. Readers follow parent and child
 * UIDs through Find.
 */
#include "host/app/page/PageModel.h"

#include <algorithm>
#include <cmath>

#include "host/sdk/HostClassIDs.h"
#include "host/sdk/HostImplementationIDs.h"
#include "host/sdk/ISubject.h"
#include "host/sdk/InterfacePtr.h"
#include "host/sdk/PersistUtils.h"
#include "host/sdk/tool/ToolIDs.h"

namespace {

PageObjectData* DataOf(IDataBase* db, UID uid) {
  if (!db || uid == kInvalidUID) return nullptr;
  // The database keeps the object alive; the pointer stays valid without the reference.
  InterfacePtr<INxUnknown> data(db->Instantiate(uid, kPageItemDataInterfaceID));
  // A UID whose boss has no page data gives a null pointer here, which the callers test for.
  return static_cast<PageObjectData*>(data.get());
}

PageObject* MutableObject(IDataBase* db, UID uid) {
  PageObjectData* data = DataOf(db, uid);
  return data ? &data->object : nullptr;
}

// Every change to the model counts on the document's root, and the
// document announces it (kObservedDocumentProtocol). A change that can move
// what a point hits also counts as a change of geometry.
void Touch(IDataBase* db, bool geometry = true) {
  // The counters go up before the announcement below, so an observer that reads them while being
  // notified already sees the new values.
  if (PageObject* root = MutableObject(db, db->GetRootUID())) {
    ++root->revision;
    if (geometry) ++root->geometryRevision;
  }
  InterfacePtr<ISubject> document(static_cast<ISubject*>(db->Instantiate(db->GetRootUID(), kSubjectInterfaceID)));
  if (document) document->Change(kDocumentChangeMessage, kObservedDocumentProtocol, nullptr);
}

// What a view's hit test reads of an object when it builds its list.
struct HitGeometry {
  PageObjectKind kind;
  UID parent;
  std::vector<UID> children;
  NxRect bounds;
  NxMatrix toParent;
  bool hasStroke;
  NxReal strokeWeight;

  explicit HitGeometry(const PageObject& o)
      : kind(o.kind), parent(o.parent), children(o.children), bounds(o.bounds), toParent(o.toParent),
        hasStroke(o.attributes.hasStroke), strokeWeight(o.attributes.strokeWeight) {}
  // The stroke weight is compared even when hasStroke is false on both sides, so a new weight on
  // an unstroked item still counts as geometry: at worst one list rebuild too many, not a stale
  // list.
  bool operator==(const HitGeometry& g) const {
    return kind == g.kind && parent == g.parent && children == g.children && bounds == g.bounds &&
           toParent == g.toParent && hasStroke == g.hasStroke && strokeWeight == g.strokeWeight;
  }
};

// Answers false for null, so builders can pass the result of Find or MutableObject straight in and
// need no separate check for a missing object.
bool IsKind(const PageObject* object, std::initializer_list<PageObjectKind> kinds) {
  return object && std::find(kinds.begin(), kinds.end(), object->kind) != kinds.end();
}

NxMatrix Translation(NxReal x, NxReal y) { return {1.0, 0.0, 0.0, 1.0, x, y}; }

// A new object of cls under parent (kInvalidUID for a spread), filled by fill.
template <class Fill>
UID AddObject(IDataBase* db, const ClassID& cls, UID parent, PageObjectKind kind, Fill fill) {
  PageObject* parentObject = MutableObject(db, parent);
  const UID uid = db->NewUID(cls);
  PageObject* object = MutableObject(db, uid);
  // The new boss carries no page data, so it is deleted before any parent has linked to it.
  if (!object) {
    db->DeleteUID(uid);
    return kInvalidUID;
  }
  object->kind = kind;
  // AddSpread passes the root as parent, and the root does list the spread as a child, but the
  // spread itself records kInvalidUID. Walks up the parent chain therefore end at the spread.
  object->parent = parentObject && parentObject->kind != PageObjectKind::kDocument ? parent : kInvalidUID;
  // A spread is its own spread; other objects inherit the value from their parent, so it is right
  // at any depth without a walk.
  object->spread = kind == PageObjectKind::kSpread ? uid : (parentObject ? parentObject->spread : kInvalidUID);
  // Filling and linking come before Touch, so observers that it notifies find the object in its
  // parent with the data from fill in place.
  fill(*object);
  if (parentObject) parentObject->children.push_back(uid);
  Touch(db);
  return uid;
}

NxRect LineBounds(const NxRect& frame, int32 line, int32 length) {
  const NxReal top = frame.top + line * kLineHeight;
  return {frame.left, top, frame.left + length * kCharWidth, top + kLineHeight};
}

// Every index at or after at moves by one: an anchor character is inserted there.
void ShiftStory(IDataBase* db, PageObject& model, int32 at) {
  auto shift = [at](int32& index) {
    if (index >= at) ++index;
  };
  // A line starting at at takes the anchor in: its start stays.
  auto shiftLine = [at](TextLine& line) {
    if (line.start > at) ++line.start;
    // The end is exclusive, so an anchor put right behind the last character has at == end and
    // still has to extend the line.
    if (line.end >= at) ++line.end;
  };
  for (auto& anchor : model.anchors) shift(anchor.first);
  if (PageObject* frame = MutableObject(db, model.parent))
    for (TextLine& line : frame->lines) shiftLine(line);
  for (UID child : model.children)
    if (PageObject* table = MutableObject(db, child); IsKind(table, {PageObjectKind::kTable}))
      for (TableCell& cell : table->cells)
        for (TextLine& line : cell.lines) shiftLine(line);
}

// Keeps text and charArgb equally long, one colour per character; SetTextColor relies on that when
// it turns story indices into positions in charArgb. at must lie in 0 to text.size().
void InsertChars(PageObject& model, int32 at, const std::u16string& chars, uint32 argb) {
  model.text.insert(static_cast<std::size_t>(at), chars);
  model.charArgb.insert(model.charArgb.begin() + at, chars.size(), argb);
}

}  // namespace

void PageModel::SetUpDocument(IDataBase* db) {
  if (PageObject* root = db ? MutableObject(db, db->GetRootUID()) : nullptr) root->kind = PageObjectKind::kDocument;
}

UID PageModel::AddSpread(IDataBase* db, const NxMatrix& toPasteboard, const std::vector<NxRect>& pages) {
  // Needed before GetRootUID; the other builders can leave a null database to Find, which answers
  // nil for it.
  if (!db) return kInvalidUID;
  const UID root = db->GetRootUID();
  if (!IsKind(Find(db, root), {PageObjectKind::kDocument})) return kInvalidUID;
  return AddObject(db, kSpreadClass, root, PageObjectKind::kSpread, [&](PageObject& spread) {
    spread.toParent = toPasteboard;
    spread.pages = pages;
    // The spread's bounds are the union of its pages: {0, 0, 100, 200} and {100, 0, 200, 200} give
    // {0, 0, 200, 200}. Starting from the first page keeps the origin out of the union when no
    // page touches it. Without pages the bounds keep their default.
    if (!pages.empty()) {
      spread.bounds = pages.front();
      for (const NxRect& page : pages)
        spread.bounds = {std::min(spread.bounds.left, page.left), std::min(spread.bounds.top, page.top),
                         std::max(spread.bounds.right, page.right), std::max(spread.bounds.bottom, page.bottom)};
    }
  });
}

UID PageModel::AddGraphicFrame(IDataBase* db, UID parent, const NxRect& bounds, const NxMatrix& toParent,
                               const GraphicAttributes& attributes) {
  if (!IsKind(Find(db, parent), {PageObjectKind::kSpread, PageObjectKind::kGroup})) return kInvalidUID;
  return AddObject(db, kGraphicFrameClass, parent, PageObjectKind::kGraphicFrame, [&](PageObject& frame) {
    frame.bounds = bounds;
    frame.toParent = toParent;
    frame.attributes = attributes;
  });
}

// The group starts with default bounds and matrix, and adding items to it later does not widen its
// bounds.
UID PageModel::AddGroup(IDataBase* db, UID parent) {
  if (!IsKind(Find(db, parent), {PageObjectKind::kSpread, PageObjectKind::kGroup})) return kInvalidUID;
  return AddObject(db, kGroupClass, parent, PageObjectKind::kGroup, [](PageObject&) {});
}

UID PageModel::PlaceImage(IDataBase* db, UID frame, PixelImage pixels) {
  PageObject* frameObject = MutableObject(db, frame);
  // A second image is refused rather than swapped in, so content and the frame's child list keep
  // naming the same single image.
  if (!IsKind(frameObject, {PageObjectKind::kGraphicFrame}) || frameObject->content != kInvalidUID)
    return kInvalidUID;
  auto image = std::make_shared<const PixelImage>(std::move(pixels));
  const NxRect bounds = frameObject->bounds;
  // The image takes over only the sampling exclusion and the lock. Fill and stroke stay with the
  // frame, otherwise both objects would report them.
  GraphicAttributes attributes;
  attributes.excludedFromSampling = frameObject->attributes.excludedFromSampling;
  attributes.locked = frameObject->attributes.locked;
  const UID uid = AddObject(db, kImageItemClass, frame, PageObjectKind::kImage, [&](PageObject& item) {
    item.bounds = bounds;
    item.attributes = attributes;
    item.image = image;
  });
  if (uid != kInvalidUID) MutableObject(db, frame)->content = uid;
  return uid;
}

UID PageModel::AddTextFrame(IDataBase* db, UID parent, const NxRect& bounds, const NxMatrix& toParent,
                            const GraphicAttributes& attributes, const std::vector<std::u16string>& lines,
                            uint32 textArgb) {
  if (!IsKind(Find(db, parent), {PageObjectKind::kSpread, PageObjectKind::kGroup})) return kInvalidUID;
  const UID frame = AddObject(db, kTextFrameClass, parent, PageObjectKind::kTextFrame, [&](PageObject& object) {
    object.bounds = bounds;
    object.toParent = toParent;
    object.attributes = attributes;
  });
  if (frame == kInvalidUID) return kInvalidUID;
  const UID model = AddObject(db, kTextModelClass, frame, PageObjectKind::kTextModel, [&](PageObject& story) {
    // Each line is followed by a return, and one more return closes the story: "ab" and "c" become
    // "ab\rc\r\r". AddTable counts on that closing character being last.
    for (const std::u16string& line : lines) {
      InsertChars(story, static_cast<int32>(story.text.size()), line + u'\r', textArgb);
    }
    InsertChars(story, static_cast<int32>(story.text.size()), u"\r", textArgb);
  });
  if (model == kInvalidUID) {
    db->DeleteUID(frame);
    return kInvalidUID;
  }
  PageObject* frameObject = MutableObject(db, frame);
  frameObject->textModel = model;
  int32 start = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int32 length = static_cast<int32>(lines[i].size());
    frameObject->lines.push_back({LineBounds(bounds, static_cast<int32>(i), length), start, start + length});
    // The extra one skips the return, which belongs to no line: "ab" and "c" get [0, 2) and [3,
    // 4).
    start += length + 1;
  }
  return frame;
}

UID PageModel::AddInlineGraphic(IDataBase* db, UID textFrame, int32 line, int32 column, NxReal width,
                                NxReal height, const GraphicAttributes& attributes) {
  PageObject* frame = MutableObject(db, textFrame);
  // The sizes are tested as !(x > 0.0) so that NaN is refused along with zero and negative values.
  if (!IsKind(frame, {PageObjectKind::kTextFrame}) || line < 0 || line >= static_cast<int32>(frame->lines.size()) ||
      !(width > 0.0) || !(height > 0.0))
    return kInvalidUID;
  const TextLine& target = frame->lines[static_cast<std::size_t>(line)];
  // A column past the end becomes the end of the line, so the anchor lands before the line's
  // return and not in the next line.
  column = std::clamp(column, 0, target.end - target.start);
  const int32 at = target.start + column;
  // With the line's left at 10 and bottom at 34, column 3 and height 20 give x = 10 + 18 = 28 and
  // y = 14. A graphic taller than the line reaches up over the lines above.
  const NxPoint origin{target.bounds.left + column * kCharWidth, target.bounds.bottom - height};
  const UID modelUID = frame->textModel;
  const UID uid = AddObject(db, kInlineClass, modelUID, PageObjectKind::kInline, [&](PageObject& item) {
    item.bounds = {0.0, 0.0, width, height};
    item.toParent = Translation(origin.x, origin.y);
    item.attributes = attributes;
  });
  if (uid == kInvalidUID) return kInvalidUID;
  PageObject* model = MutableObject(db, modelUID);
  // Has to run before the new anchor is recorded; otherwise the anchor, standing exactly at at,
  // would be moved to at + 1, away from its character.
  ShiftStory(db, *model, at);
  InsertChars(*model, at, std::u16string(1, kAnchorChar), 0);
  model->anchors.emplace_back(at, uid);
  // The anchor is one character wide on its line.
  frame = MutableObject(db, textFrame);
  TextLine& grown = frame->lines[static_cast<std::size_t>(line)];
  grown.bounds.right += kCharWidth;
  return uid;
}

UID PageModel::AddTable(IDataBase* db, UID textFrame, const std::vector<NxReal>& columnWidths,
                        const std::vector<NxReal>& rowHeights,
                        const std::vector<std::vector<std::u16string>>& cellText, NxReal padding) {
  const PageObject* frame = Find(db, textFrame);
  if (!IsKind(frame, {PageObjectKind::kTextFrame}) || columnWidths.empty() || rowHeights.empty()) return kInvalidUID;
  // Sizes above zero keep the edges strictly ascending; the negated test also refuses NaN.
  for (NxReal size : columnWidths)
    if (!(size > 0.0)) return kInvalidUID;
  for (NxReal size : rowHeights)
    if (!(size > 0.0)) return kInvalidUID;
  const UID modelUID = frame->textModel;
  // Below the frame's lines and the tables already there.
  NxReal top = frame->bounds.top + static_cast<NxReal>(frame->lines.size()) * kLineHeight;
  // A table ends at its offset plus its bottom. In a frame with top 0 and three lines the first
  // table starts at 42; if it is 38 high, the next one starts at 80.
  for (UID child : Find(db, modelUID)->children)
    if (const PageObject* table = Find(db, child); IsKind(table, {PageObjectKind::kTable}))
      top = std::max(top, table->toParent.ty + table->bounds.bottom);
  const NxReal left = frame->bounds.left;
  const UID uid = AddObject(db, kTableFrameClass, modelUID, PageObjectKind::kTable, [&](PageObject& table) {
    table.toParent = Translation(left, top);
    // There is one more edge than there are columns: widths 50 and 30 with padding 4 give 4, 54,
    // 84 and a table 88 wide. Rows work the same way.
    table.columnEdges.push_back(padding);
    for (NxReal w : columnWidths) table.columnEdges.push_back(table.columnEdges.back() + w);
    table.rowEdges.push_back(padding);
    for (NxReal h : rowHeights) table.rowEdges.push_back(table.rowEdges.back() + h);
    table.bounds = {0.0, 0.0, table.columnEdges.back() + padding, table.rowEdges.back() + padding};
  });
  if (uid == kInvalidUID) return kInvalidUID;
  PageObject* model = MutableObject(db, modelUID);
  // The anchor, then each cell's text and its end, before the closing character.
  int32 at = static_cast<int32>(model->text.size()) - 1;
  // No ShiftStory is needed here: only the closing character stands at or behind this position,
  // and no line or anchor refers to it. For the story "ab\r\r" the anchor goes to 3 and the first
  // cell's text starts at 4.
  InsertChars(*model, at, std::u16string(1, kAnchorChar), 0);
  model->anchors.emplace_back(at++, uid);
  PageObject* table = MutableObject(db, uid);
  for (int32 r = 0; r < static_cast<int32>(rowHeights.size()); ++r) {
    for (int32 c = 0; c < static_cast<int32>(columnWidths.size()); ++c) {
      TableCell cell;
      cell.area = {r, c, r + 1, c + 1};
      // cellText may have fewer rows or columns than the table; a cell it does not reach is
      // treated like one with empty text.
      const std::u16string* text = r < static_cast<int32>(cellText.size()) &&
                                           c < static_cast<int32>(cellText[static_cast<std::size_t>(r)].size())
                                       ? &cellText[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]
                                       : nullptr;
      if (text && !text->empty()) {
        const NxReal x = table->columnEdges[static_cast<std::size_t>(c)];
        const NxReal y = table->rowEdges[static_cast<std::size_t>(r)];
        // The rectangle is cut at the cell's edge while the character range stays whole. Ten
        // characters from x = 4 would end at 64, but in a column ending at 54 the line stops
        // there.
        const NxReal right = std::min(x + static_cast<NxReal>(text->size()) * kCharWidth,
                                      table->columnEdges[static_cast<std::size_t>(c) + 1]);
        const NxReal bottom = std::min(y + kLineHeight, table->rowEdges[static_cast<std::size_t>(r) + 1]);
        const int32 length = static_cast<int32>(text->size());
        cell.lines.push_back({{x, y, right, bottom}, at, at + length});
        InsertChars(*model, at, *text + u'\r', 0xFF000000);
        at += length + 1;
      }
      // Cells without text are stored too, so the cell at row r and column c is at r * columns +
      // c.
      table->cells.push_back(std::move(cell));
    }
  }
  return uid;
}

const PageObject* PageModel::Find(IDataBase* db, UID uid) { return MutableObject(db, uid); }

std::vector<UID> PageModel::Spreads(IDataBase* db) {
  const PageObject* root = db ? Find(db, db->GetRootUID()) : nullptr;
  return root ? root->children : std::vector<UID>{};
}

// Applies the object's own matrix first and then each ancestor's, ending with the spread's, which
// leads to the pasteboard. The limit of 64 steps ends the loop even if parents formed a cycle.
NxMatrix PageModel::InnerToPasteboard(IDataBase* db, UID uid) {
  NxMatrix result;
  const PageObject* object = Find(db, uid);
  for (int32 depth = 0; object && depth < 64; ++depth) {
    result = object->toParent.After(result);
    object = Find(db, object->parent);
  }
  return result;
}

NxRect PageModel::PasteboardBounds(IDataBase* db, UID uid) {
  const PageObject* object = Find(db, uid);
  if (!object) return kZeroRect;
  return InnerToPasteboard(db, uid).TransformBounds(object->bounds);
}

std::vector<UID> PageModel::PaintOrder(IDataBase* db, UID spread) {
  std::vector<UID> order;
  std::vector<std::pair<UID, std::size_t>> stack;
  const PageObject* root = Find(db, spread);
  if (!IsKind(root, {PageObjectKind::kSpread})) return order;
  // Children are pushed in reverse so that the bottom one is popped first. For A, holding A1, with
  // B above it, the order is A, A1, B. The spread itself is not part of the result.
  for (auto it = root->children.rbegin(); it != root->children.rend(); ++it) stack.emplace_back(*it, 0);
  // Depth first: an object, then its children bottom first.
  while (!stack.empty()) {
    const UID uid = stack.back().first;
    stack.pop_back();
    const PageObject* object = Find(db, uid);
    if (!object) continue;
    order.push_back(uid);
    for (auto it = object->children.rbegin(); it != object->children.rend(); ++it) stack.emplace_back(*it, 0);
  }
  return order;
}

bool PageModel::SetFill(IDataBase* db, UID uid, bool hasFill, uint32 argb) {
  PageObjectData* data = DataOf(db, uid);
  if (!data) return false;
  PreDirty(data, data, kPageObjectDataImpl);
  data->object.attributes.hasFill = hasFill;
  data->object.attributes.fillArgb = argb;
  // Fill does not enter into HitGeometry, so only revision goes up and hit-test lists stay valid.
  Touch(db, false);
  return true;
}

bool PageModel::SetStroke(IDataBase* db, UID uid, bool hasStroke, uint32 argb, NxReal weight) {
  PageObjectData* data = DataOf(db, uid);
  if (!data || !std::isfinite(weight) || weight < 0.0) return false;
  PreDirty(data, data, kPageObjectDataImpl);
  // Compared before the fields are overwritten. A change of colour alone leaves geometryRevision
  // as it is.
  const bool geometry = data->object.attributes.hasStroke != hasStroke || data->object.attributes.strokeWeight != weight;
  data->object.attributes.hasStroke = hasStroke;
  data->object.attributes.strokeArgb = argb;
  data->object.attributes.strokeWeight = weight;
  Touch(db, geometry);
  return true;
}

bool PageModel::SetTextColor(IDataBase* db, UID textModel, int32 start, int32 end, uint32 argb) {
  PageObjectData* data = DataOf(db, textModel);
  // The range is checked in full before any write, because it is used directly as iterator
  // offsets. An empty range, start == end, is accepted and still counts as a change.
  if (!data || data->object.kind != PageObjectKind::kTextModel || start < 0 || end < start ||
      end > static_cast<int32>(data->object.text.size()))
    return false;
  PreDirty(data, data, kPageObjectDataImpl);
  std::fill(data->object.charArgb.begin() + start, data->object.charArgb.begin() + end, argb);
  Touch(db, false);
  return true;
}

bool PageModel::ChangeObject(IDataBase* db, UID uid, const std::function<bool(PageObject&)>& change) {
  PageObjectData* data = DataOf(db, uid);
  if (!data) return false;
  PreDirty(data, data, kPageObjectDataImpl);
  // A copy by value, taken before change runs, lets the comparison below find out by itself
  // whether geometry moved; change does not have to report it.
  const HitGeometry before(data->object);
  // Nothing is rolled back on false, so change should give that answer only when it has left the
  // object as it was.
  if (!change(data->object)) return false;
  Touch(db, !(before == HitGeometry(data->object)));
  return true;
}
