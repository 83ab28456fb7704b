/*
 * Turns a pasteboard point into a hit target that holds the page item there, the kind of hit and,
 * for text, a one-character range. QueryHitTarget settles the view, FindHitItem runs up to three
 * filtered hit tests, and a table frame is swapped for the text frame holding it. Classify then
 * tries content, the frame's own text lines, the container's text and finally painting; the first
 * match wins. The class of the hit lives in a file-level variable that keeps its value between
 * calls. ReleaseHitTarget gives back what QueryHitTarget returned.
 */
#include "plugin/HitTest.h"

#include <algorithm>
#include <cmath>

#include "eyedropper/EyeDropperIDs.h"
#include "eyedropper/IEyeDropperState.h"
#include "host/sdk/HostClassIDs.h"
#include "host/sdk/InterfacePtr.h"
#include "host/sdk/ObjectModel.h"
#include "host/sdk/PersistUtils.h"
#include "host/sdk/page/IHitFrameRef.h"
#include "host/sdk/page/IHitItem.h"
#include "host/sdk/page/IHitTarget.h"
#include "host/sdk/page/IItemContent.h"
#include "host/sdk/page/IItemHierarchy.h"
#include "host/sdk/page/IItemPaint.h"
#include "host/sdk/page/ILayoutHitTest.h"
#include "host/sdk/page/ILayoutUIUtils.h"
#include "host/sdk/page/ILayoutViewData.h"
#include "host/sdk/page/ISpread.h"
#include "host/sdk/page/ITableFrame.h"
#include "host/sdk/page/ITextContainer.h"
#include "host/sdk/page/ITextFrame.h"
#include "host/sdk/page/ITextModel.h"
#include "host/sdk/page/IToolBoxUtils.h"
#include "host/sdk/page/InnerToPasteboardMatrix.h"
#include "plugin/NonMarkingZebGraphicsContext.h"

namespace {

// The kinds of hit recorded on the target.
enum HitKind : uint32 {
  // The item has no IItemPaint to ask. It is also the starting value, before any test has matched.
  kHitNoPaintInfo = 0,
  kHitPaints = 1,
  kHitPaintsNot = 2,
  // Text reached through a child of the container's text. It is also the final state of a hit on
  // cell text.
  kHitAnchoredText = 3,
  kHitContent = 4,
  kHitFrameText = 5,
  // On a cell but not on its text. Such a target gets a table cell and no text range.
  kHitTableCell = 6,
  // Used only between Classify and QueryHitTarget, which turns it into kHitAnchoredText before it
  // sets the range.
  kHitCellText = 7,
};

// The class of the last classified hit, handed back with a nil answer.
ClassID gRecordedHitClass = kInvalidClass;

// The filters of one pass, for picking up and for applying, and the interface the found object
// must have.
struct FilterPair {
  ClassID pickup;
  ClassID apply;
  NxIID required;
};
// The order is the priority. The first pass asks for a reference to a frame, the other two for the
// item itself, so FindHitItem handles the first one differently.
constexpr FilterPair kPasses[3] = {
    {kHitFilterPickup1Class, kHitFilterApply1Class, kHitFrameRefInterfaceID},
    {kHitFilterPickup2Class, kHitFilterApply2Class, kHitItemInterfaceID},
    {kHitFilterPickup3Class, kHitFilterApply3Class, kHitItemInterfaceID},
};

InterfacePtr<INxUnknown> HitOnce(ILayoutHitTest* hitTest, const NxPoint& point, const ClassID& filter,
                                 const NxIID& required) {
  return InterfacePtr<INxUnknown>(hitTest->HitTest(point, filter, required, 2));
}

// The three passes: a text frame's text, a frame, then a frame or a table.
InterfacePtr<IHitItem> FindHitItem(ILayoutHitTest* hitTest, const NxPoint& point, bool pickup) {
  const auto filter = [pickup](const FilterPair& pass) { return pickup ? pass.pickup : pass.apply; };
  if (InterfacePtr<IHitFrameRef> ref(HitOnce(hitTest, point, filter(kPasses[0]), kPasses[0].required),
                                     kHitFrameRefInterfaceID);
      ref) {
    // The hit only names its text frame by UID, which has meaning in the hit's own database alone.
    IDataBase* db = GetDataBase(ref.get());
    InterfacePtr<ITextFrame> frame(db ? static_cast<ITextFrame*>(db->Instantiate(ref->GetTextFrameUID(),
                                                                                  kTextFrameInterfaceID))
                                      : nullptr);
    InterfacePtr<IHitItem> item(frame.get(), kHitItemInterfaceID);
    // When the frame cannot be loaded or is no hit item, the search goes on with the second pass.
    if (item) return item;
  }
  InterfacePtr<IHitItem> second(HitOnce(hitTest, point, filter(kPasses[1]), kPasses[1].required), kHitItemInterfaceID);
  // Only a graphic item counts here; a hit of another sort is dropped and the third pass decides.
  if (second && InterfacePtr<INxUnknown>(second.get(), kGraphicItemInterfaceID)) return second;
  InterfacePtr<IHitItem> third(HitOnce(hitTest, point, filter(kPasses[2]), kPasses[2].required), kHitItemInterfaceID);
  // This pass also lets a table frame through, which QueryHitTarget replaces by its text frame.
  if (third && (InterfacePtr<INxUnknown>(third.get(), kGraphicItemInterfaceID) ||
                InterfacePtr<INxUnknown>(third.get(), kTableFrameInterfaceID)))
    return third;
  return {};
}

// A table frame stands for the text frame that holds it: the first of its
// owner and the owner's parents that holds a text.
InterfacePtr<IHitItem> TextFrameOfTable(ITableFrame* table) {
  IDataBase* db = GetDataBase(table);
  UID at = table->GetOwnerUID();
  // The limit of 64 steps ends the climb even if the parent links form a loop.
  for (int32 depth = 0; db && at != kInvalidUID && depth < 64; ++depth) {
    InterfacePtr<INxUnknown> object(db->Instantiate(at, kNxUnknownInterfaceID));
    if (InterfacePtr<INxUnknown>(object.get(), kTextContainerInterfaceID))
      return InterfacePtr<IHitItem>(object.get(), kHitItemInterfaceID);
    InterfacePtr<IItemHierarchy> hierarchy(object.get(), kItemHierarchyInterfaceID);
    // An object without a hierarchy ends the climb, and the answer is nil.
    at = hierarchy ? hierarchy->GetParentUID() : kInvalidUID;
  }
  return {};
}

bool OnCurrentSpread(INxUnknown* item, IControlView* view) {
  InterfacePtr<IItemHierarchy> hierarchy(item, kItemHierarchyInterfaceID);
  IDataBase* db = GetDataBase(item);
  InterfacePtr<ISpread> spread(hierarchy && db ? static_cast<ISpread*>(db->Instantiate(hierarchy->GetSpreadUID(),
                                                                                       kSpreadInterfaceID))
                                               : nullptr);
  InterfacePtr<ILayoutViewData> viewData(view, kLayoutViewDataInterfaceID);
  // Compares database and UID together. A missing spread or missing view data counts as not on the
  // current spread.
  return spread && viewData && GetUIDRef(spread.get()) == viewData->GetCurrentSpread();
}

// The point on one of the frame's lines: each line's bounds, taken to the
// pasteboard as four corners, tested by the rectangle around them.
bool OnFrameLine(ITextFrame* frame, const NxPoint& point) {
  for (int32 i = 0; i < frame->GetLineCount(); ++i) {
    // For a turned line the rectangle is larger than the line: 100 by 10 at 45 degrees gives about
    // 78 by 78, and a point in its corners still counts.
    const NxRect around = frame->GetLineInnerToPasteboardMatrix(i).TransformBounds(frame->GetLineBounds(i));
    if (around.PointIn(point)) return true;
  }
  return false;
}

// The outcome of Classify. textModel is set for hits on text and on table cells; bareTable means
// the point is on a table but in none of its cells.
struct Classification {
  uint32 kind = kHitNoPaintInfo;
  UID textModel = kInvalidUID;
  bool bareTable = false;
};

// Sets the kind and the recorded class together, so that the two agree for every hit on content,
// text or a cell.
void Record(Classification& c, uint32 kind, const ClassID& hitClass) {
  c.kind = kind;
  gRecordedHitClass = hitClass;
}

// Step d: what the text container holds at the point, child by child.
bool ClassifyContainerText(ITextContainer* container, INxUnknown* target, const NxPoint& point, Classification& c) {
  IDataBase* db = GetDataBase(container);
  const UID modelUID = container->GetTextModelUID();
  InterfacePtr<IItemHierarchy> model(db ? static_cast<IItemHierarchy*>(db->Instantiate(modelUID, kItemHierarchyInterfaceID))
                                        : nullptr);
  // A loaded model also proves that db is not nil, which the loop below relies on.
  if (!model) return false;
  // The table pass asks the front view, whichever view the caller gave.
  InterfacePtr<ILayoutUIUtils> ui(static_cast<ILayoutUIUtils*>(UtilsBoss::QueryUtils(kLayoutUIUtilsInterfaceID)));
  InterfacePtr<IControlView> front(ui ? ui->QueryFrontView() : nullptr);
  InterfacePtr<ILayoutHitTest> frontHitTest(front.get(), kLayoutHitTestInterfaceID);
  InterfacePtr<ITableCellTarget> cellTarget(target, kTableCellTargetInterfaceID);
  // The table test does not depend on the child: asked once, it decides at the first child.
  InterfacePtr<ITableFrame> table;
  // A text without children has no table to find, so the hit test is skipped.
  if (frontHitTest && model->GetChildCount() > 0)
    table = InterfacePtr<ITableFrame>(HitOnce(frontHitTest.get(), point, kHitFilterTableClass, kPersistInterfaceID),
                                      kTableFrameInterfaceID);
  // Bounds and cells are in the table's own coordinates, so the pasteboard point goes through the
  // inverse transform first.
  const NxPoint inner = table ? table->GetTransform().Inverse().Transform(point) : NxPoint{};
  const bool onTable = table && table->GetBounds().PointIn(inner);
  for (int32 i = 0; i < model->GetChildCount(); ++i) {
    if (onTable) {
      GridArea cell;
      if (table->GetCellAt(inner, cell)) {
        if (table->IsPointInCellText(cell, inner))
          Record(c, kHitCellText, kTextTargetClass);
        else
          Record(c, kHitTableCell, kTableTargetClass);
        // Set for a hit on cell text as well as on the bare cell, always with the table that was
        // found from the front view.
        if (cellTarget) cellTarget->SetTableCell(GetUIDRef(table.get()), cell);
        c.textModel = modelUID;
      } else {
        // On the table but outside its cells: an earlier cell is cleared from the target, and no
        // kind or class is recorded.
        if (cellTarget) cellTarget->SetTableCell(kInvalidUIDRef, kZeroGridArea);
        c.bareTable = true;
      }
      return true;
    }
    InterfacePtr<ITextFrame> childFrame(static_cast<ITextFrame*>(db->Instantiate(model->GetChildUID(i),
                                                                                  kTextFrameInterfaceID)));
    if (childFrame && OnFrameLine(childFrame.get(), point)) {
      Record(c, kHitAnchoredText, kTextTargetClass);
      // The text is the child frame's own, not the container's.
      c.textModel = childFrame->GetTextModelUID();
      return true;
    }
    InterfacePtr<ITextModel> text(model.get(), kTextModelInterfaceID);
    const int32 index = text ? text->GetIndexAtPoint(point) : -1;
    // Only an inline object's character counts: -1 means no character at the point, and the last
    // character of the text is left out.
    if (index != -1 && index != text->GetLastCharIndex() &&
        db->GetClass(text->GetAnchoredObjectUID(index)) == kInlineClass) {
      Record(c, kHitAnchoredText, kTextTargetClass);
      c.textModel = modelUID;
      return true;
    }
  }
  return false;
}

Classification Classify(IHitItem* item, INxUnknown* target, IControlView* view, const NxPoint& point) {
  Classification c;
  InterfacePtr<IItemContent> content(item, kItemContentInterfaceID);
  // Content comes before every text test, so a frame with content is never classified by its text.
  if (content && content->GetContentUID() != kInvalidUID) {
    Record(c, kHitContent, kLayoutTargetClass);
    return c;
  }
  NonMarkingZebGraphicsContext context(view);
  const NxMatrix innerToPasteboard = InnerToPasteboardMatrix(item);
  // Gives the port the item's coordinates for the paint test at the end, which draws through this
  // context.
  if (IGraphicsPort* port = context.GetGraphicsPort()) port->SetTransform(innerToPasteboard);

  InterfacePtr<ITextFrame> frame(item, kTextFrameInterfaceID);
  // The frame test takes the point in inner coordinates, the line test takes it on the pasteboard.
  // A point inside the frame but beside its lines goes on to the next tests.
  if (frame && frame->IsInnerPointInFrame(innerToPasteboard.Inverse().Transform(point)) &&
      OnFrameLine(frame.get(), point)) {
    Record(c, kHitFrameText, kTextTargetClass);
    c.textModel = frame->GetTextModelUID();
    return c;
  }
  InterfacePtr<ITextContainer> container(item, kTextContainerInterfaceID);
  if (container && ClassifyContainerText(container.get(), target, point, c)) return c;
  if (c.bareTable) return c;
  // Whether the item paints in a small square around the point.
  gRecordedHitClass = kLayoutTargetClass;
  InterfacePtr<IItemPaint> paint(item, kItemPaintInterfaceID);
  if (!paint) {
    c.kind = kHitNoPaintInfo;
    return c;
  }
  // The square is measured in window coordinates: a point at (100, 50) tests 98 to 102 across and
  // 48 to 52 down.
  const NxPoint v = view->PasteboardToWindow(point);
  c.kind = paint->PaintsInRect(&context, {v.x - 2.0, v.y - 2.0, v.x + 2.0, v.y + 2.0}) ? kHitPaints : kHitPaintsNot;
  return c;
}

}  // namespace

// With a nil view the front view is used; if there is none, the answer is nil and hitClass is left
// unchanged. A target that is returned carries a reference, which the caller must release.
INxUnknown* QueryHitTarget(IControlView* view, const NxPoint& point, bool pickup, ClassID& hitClass) {
  InterfacePtr<IControlView> front;
  if (!view) {
    InterfacePtr<ILayoutUIUtils> ui(static_cast<ILayoutUIUtils*>(UtilsBoss::QueryUtils(kLayoutUIUtilsInterfaceID)));
    front.reset(ui ? ui->QueryFrontView() : nullptr);
    if (!front) return nullptr;
    view = front.get();
  }
  InterfacePtr<ILayoutHitTest> hitTest(view, kLayoutHitTestInterfaceID);
  InterfacePtr<IHitItem> item;
  // Infinite or NaN coordinates never reach the hit test; they simply find no item.
  if (hitTest && std::isfinite(point.x) && std::isfinite(point.y)) item = FindHitItem(hitTest.get(), point, pickup);
  // Done before the spread test, which has to look at the text frame. A table with no such frame
  // above it leaves no item.
  if (InterfacePtr<ITableFrame> table(item.get(), kTableFrameInterfaceID); table) item = TextFrameOfTable(table.get());
  // Only applying is bound to the current spread; picking up may take from another one.
  if (item && !pickup && !OnCurrentSpread(item.get(), view)) item.reset();

  InterfacePtr<IHitTarget> target;
  if (item) {
    target.reset(static_cast<IHitTarget*>(::CreateObject(kHitTargetClass, kHitTargetInterfaceID)));
  }
  if (target) {
    // The target is filled before Classify, which may add a table cell to it.
    target->SetItem(GetDataBase(item.get()), GetUID(item.get()));
    InterfacePtr<IEyeDropperState> state(target.get(), kEyeDropperStateInterfaceID);
    Classification c = Classify(item.get(), target.get(), view, point);
    if (state) state->SetState(c.kind);
    if (c.bareTable) {
      // A table hit outside the cells gives a nil target.
      target.reset();
    } else if (c.textModel != kInvalidUID && c.kind != kHitTableCell) {
      if (c.kind == kHitCellText) {
        c.kind = kHitAnchoredText;
        if (state) state->SetState(c.kind);
      }
      IDataBase* db = GetDataBase(item.get());
      InterfacePtr<ITextModel> text(static_cast<ITextModel*>(db->Instantiate(c.textModel, kTextModelInterfaceID)));
      // No character at the point (-1) is raised to 0, so the range covers the first character.
      // Index 7 gives the range 7 to 8.
      const int32 index = std::max<int32>(text ? text->GetIndexAtPoint(point) : 0, 0);
      InterfacePtr<IHitTargetItem> range(target.get(), kHitTargetItemInterfaceID);
      if (range) range->SetTextRange(UIDRef(db, c.textModel), index, index + 1);
    }
  }
  hitClass = gRecordedHitClass;
  // forget hands the reference to the caller instead of releasing it here.
  return target ? target.forget() : nullptr;
}

void ReleaseHitTarget(INxUnknown*& target) {
  if (!target) return;
  InterfacePtr<IHitTargetItem> item(target, kHitTargetItemInterfaceID);
  // The item is released while the target still exists, since it is reached through the target.
  if (item && item->GetItem() != kInvalidUIDRef) item->ReleaseItem(kTrue);
  target->Release();
  // Clearing the caller's pointer makes a second call do nothing.
  target = nullptr;
}

IGenericAttributes* QueryEyeDropperToolAttributes() {
  InterfacePtr<IToolBoxUtils> toolBox(static_cast<IToolBoxUtils*>(UtilsBoss::QueryUtils(kToolBoxUtilsInterfaceID)));
  InterfacePtr<INxUnknown> tool(toolBox ? toolBox->QueryTool(kEyeDropperToolClass) : nullptr);
  // The attributes come with a reference of their own for the caller, while the one on the tool is
  // dropped on return.
  return tool ? static_cast<IGenericAttributes*>(tool->QueryInterface(kGenericAttributesInterfaceID)) : nullptr;
}
