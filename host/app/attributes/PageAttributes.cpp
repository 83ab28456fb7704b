/*
 * Keeps two forms of the same facts in step: the attribute lists and runs of a page object, and
 * the plain colours and stroke weight derived from them. Changes go through
 * PageModel::ChangeObject, whose callback edits the lists first and then derives the plain values
 * from the result. Text runs are made on first use and split at the ends of a range before
 * attributes are applied to it. AdoptModelColors goes the other way and turns plain colours into
 * attributes, through the same apply functions.
 */
#include "host/app/attributes/PageAttributes.h"

#include <algorithm>
#include <string>

#include "host/app/attributes/AttributeReferences.h"
#include "host/app/attributes/GraphicAttributeUtils.h"
#include "host/app/attributes/StyleObjects.h"
#include "host/app/page/PageModel.h"
#include "host/app/swatch/SwatchObjects.h"
#include "host/sdk/InterfacePtr.h"
#include "host/sdk/attr/AttributeIDs.h"
#include "host/sdk/attr/IAttributeUID.h"
#include "host/sdk/attr/IAttributeValue.h"

namespace pageattr {
namespace {

// The swatch of a colour attribute of list; false when the list has none.
bool ColorOf(IDataBase* db, const AttributeBossList& list, const ClassID& cls, bool& has, uint32& argb) {
  InterfacePtr<IAttributeUID> attribute(static_cast<IAttributeUID*>(list.QueryByClassID(cls, kAttributeUIDInterfaceID)));
  // has and argb keep the caller's values here, so an item with only a stroke attribute does not
  // lose the fill it had.
  if (!attribute) return false;
  InterfacePtr<ISwatchColor> color(
      static_cast<ISwatchColor*>(db->Instantiate(attribute->GetUIDValue(), kSwatchColorInterfaceID)));
  // A "None" swatch, or one that cannot be instantiated, gives has = false but still returns true:
  // the attribute is there and settles the matter, so a run does not go on to its style's colour.
  has = color && color->GetColorSpace() != kSwatchSpaceNone;
  argb = has ? swatch::ArgbOf(*color) : 0;
  return true;
}

void DeriveGraphic(IDataBase* db, PageObject& object) {
  GraphicAttributes& a = object.attributes;
  ColorOf(db, object.graphicAttributes, kFillColorAttrClass, a.hasFill, a.fillArgb);
  ColorOf(db, object.graphicAttributes, kStrokeColorAttrClass, a.hasStroke, a.strokeArgb);
  InterfacePtr<IAttributeValue> weight(static_cast<IAttributeValue*>(
      object.graphicAttributes.QueryByClassID(kStrokeWeightAttrClass, kAttributeValueInterfaceID)));
  // A missing or negative weight leaves the item's present stroke weight as it is.
  if (weight && weight->GetReal() >= 0.0) a.strokeWeight = weight->GetReal();
}

// The text colour of a run: its own, else its style's (and the style's parents').
void DeriveRunColor(IDataBase* db, PageObject& model, const AttributeRun& run) {
  bool has = false;
  uint32 argb = 0;
  bool found = ColorOf(db, run.attributes, kTextColorAttrClass, has, argb);
  // Walks up the parents until one has a text colour; it ends without one at a style with no
  // parent or one that cannot be instantiated.
  for (UID style = run.style; !found && style != kInvalidUID;) {
    InterfacePtr<IStyleInfo> info(static_cast<IStyleInfo*>(db->Instantiate(style, kStyleInfoInterfaceID)));
    if (!info) break;
    found = ColorOf(db, *info->GetAttributes(), kTextColorAttrClass, has, argb);
    style = info->GetParent();
  }
  // With no colour on the run or along its styles, the characters keep the colours they have.
  if (!found) return;
  // The run is cut to the colours the model holds, since charArgb can be shorter than the run's
  // end.
  const int32 end = std::min<int32>(run.end, static_cast<int32>(model.charArgb.size()));
  for (int32 i = std::max<int32>(run.start, 0); i < end; ++i)
    model.charArgb[static_cast<std::size_t>(i)] = has ? argb : 0;
}

// Gives the model's own vector, so that callers can edit it in place. When it is empty it first
// gets one run over the whole story with the kind's root style, for instance [0, 12) for 12
// characters.
std::vector<AttributeRun>& Runs(IDataBase* db, PageObject& model, bool paragraph) {
  std::vector<AttributeRun>& runs = paragraph ? model.paraRuns : model.charRuns;
  if (runs.empty()) {
    InterfacePtr<IStyleList> holder;
    StyleList* list = styles::ListOf(db, holder);
    AttributeRun all;
    all.end = static_cast<int32>(model.text.size());
    all.style = list ? list->Root(paragraph ? IStyleInfo::kParagraphStyle : IStyleInfo::kCharacterStyle) : kInvalidUID;
    runs.push_back(all);
  }
  return runs;
}

// Splits the run containing at so that a run starts there.
void SplitAt(std::vector<AttributeRun>& runs, int32 at) {
  // Splitting [0, 10) at 4 gives [0, 4) and [4, 10). When at is already a boundary, or lies
  // outside the runs, no run matches and nothing changes.
  for (std::size_t i = 0; i < runs.size(); ++i)
    if (runs[i].start < at && at < runs[i].end) {
      // Copied before the first half is shortened, because the tail needs the old end.
      AttributeRun tail = runs[i];
      // The tail owns copies, so that applying to one half leaves the other.
      std::unique_ptr<AttributeBossList> copy(runs[i].attributes.Duplicate());
      tail.attributes = *copy;
      tail.start = at;
      runs[i].end = at;
      runs.insert(runs.begin() + static_cast<std::ptrdiff_t>(i) + 1, tail);
      return;
    }
}

const PageObject* TextModelOf(IDataBase* db, UID uid) {
  const PageObject* object = PageModel::Find(db, uid);
  return object && object->kind == PageObjectKind::kTextModel ? object : nullptr;
}

}  // namespace

bool TakesGraphicAttributes(IDataBase* db, UID item) {
  const PageObject* object = PageModel::Find(db, item);
  return object && (object->kind == PageObjectKind::kGraphicFrame || object->kind == PageObjectKind::kTextFrame ||
                    object->kind == PageObjectKind::kInline || object->kind == PageObjectKind::kTable);
}

const AttributeBossList* GraphicAttributesOf(IDataBase* db, UID item) {
  return TakesGraphicAttributes(db, item) ? &PageModel::Find(db, item)->graphicAttributes : nullptr;
}

bool ApplyGraphicAttributes(IDataBase* db, UID item, const AttributeBossList& list) {
  if (!TakesGraphicAttributes(db, item)) return false;
  // The item gets duplicates, so it does not share attribute objects with the caller's list.
  std::unique_ptr<AttributeBossList> copies(list.Duplicate());
  return PageModel::ChangeObject(db, item, [&](PageObject& object) {
    object.graphicAttributes.ApplyAttributes(copies.get());
    DeriveGraphic(db, object);
    return true;
  });
}

bool RunAt(IDataBase* db, UID textModel, int32 index, bool paragraph, AttributeRun& run) {
  const PageObject* model = TextModelOf(db, textModel);
  // Indexes run from 0 to the text's size less one; the position just after the last character
  // belongs to no run.
  if (!model || index < 0 || index >= static_cast<int32>(model->text.size())) return false;
  for (const AttributeRun& r : RunsOf(db, textModel, paragraph))
    if (r.start <= index && index < r.end) {
      run = r;
      return true;
    }
  return false;
}

// Returns a copy of the runs, so changing the result does not change the model.
std::vector<AttributeRun> RunsOf(IDataBase* db, UID textModel, bool paragraph) {
  const PageObject* model = TextModelOf(db, textModel);
  if (!model) return {};
  // Reading does not change the model: the runs of a story nothing was applied to are made here.
  return Runs(db, const_cast<PageObject&>(*model), paragraph);
}

bool ApplyTextAttributes(IDataBase* db, UID textModel, int32 start, int32 end, bool paragraph,
                         const AttributeBossList& list, UID style) {
  const PageObject* model = TextModelOf(db, textModel);
  if (!model || start < 0 || end <= start || end > static_cast<int32>(model->text.size())) return false;
  std::unique_ptr<AttributeBossList> copies(list.Duplicate());
  return PageModel::ChangeObject(db, textModel, [&](PageObject& object) {
    std::vector<AttributeRun>& runs = Runs(db, object, paragraph);
    // After both splits each run lies wholly inside or wholly outside the range. Applying to [3,
    // 7) of a single run [0, 10) leaves [0, 3), [3, 7) and [7, 10), and the loop below changes the
    // middle one.
    SplitAt(runs, start);
    SplitAt(runs, end);
    for (AttributeRun& run : runs) {
      if (run.start < start || run.end > end) continue;
      // The old overrides are cleared before the new attributes are applied; the other way round
      // the new ones would be lost too.
      if (style != kInvalidUID) {
        run.style = style;
        run.attributes.ClearAllOverrides();
      }
      // Each run needs its own duplicate, or a later change to one run's attributes could reach
      // the others.
      std::unique_ptr<AttributeBossList> own(copies->Duplicate());
      run.attributes.ApplyAttributes(own.get());
      // Only character runs set charArgb; a text colour applied to paragraph runs is stored but
      // does not recolour the characters.
      if (!paragraph) DeriveRunColor(db, object, run);
    }
    return true;
  });
}

void ReplaceReferences(IDataBase* db, UID from, UID to) {
  for (UID spread : PageModel::Spreads(db))
    for (UID uid : PageModel::PaintOrder(db, spread)) {
      const PageObject* object = PageModel::Find(db, uid);
      if (!object) continue;
      std::vector<UID> models{uid};
      // The story is a separate object, so its runs are handled along with the item that shows it.
      // A story met again through another item has no references left to replace, and n stays 0.
      if (object->textModel != kInvalidUID) models.push_back(object->textModel);
      for (UID each : models)
        PageModel::ChangeObject(db, each, [&](PageObject& o) {
          int32 n = ReplaceInList(o.graphicAttributes, from, to);
          for (std::vector<AttributeRun>* runs : {&o.charRuns, &o.paraRuns})
            for (AttributeRun& run : *runs) {
              n += ReplaceInList(run.attributes, from, to);
              // A run refers to its style directly and not through an attribute, so from may be a
              // style as well as a swatch.
              if (run.style == from) {
                run.style = to;
                ++n;
              }
            }
          if (n == 0) return false;
          // The plain colours were derived from the old swatch or style, so they are worked out
          // again once the references have changed.
          DeriveGraphic(db, o);
          for (const AttributeRun& run : o.charRuns) DeriveRunColor(db, o, run);
          return true;
        });
    }
}

namespace {

// The listed RGB swatch of an opaque colour, made when missing; kInvalidUID for a see-through colour.
UID SwatchFor(IDataBase* db, uint32 argb) {
  // The top byte is the alpha, and only 0xFF counts as opaque.
  if ((argb >> 24) != 0xFF) return kInvalidUID;
  InterfacePtr<ISwatchList> holder(static_cast<ISwatchList*>(swatch::QueryDocWorkspace(db, kSwatchListInterfaceID)));
  auto* list = static_cast<SwatchList*>(holder.get());
  if (!list) return kInvalidUID;
  for (int32 i = 0; i < list->GetSwatchCount(); ++i) {
    const UID uid = list->GetNthSwatch(i).GetUID();
    InterfacePtr<ISwatchColor> color(static_cast<ISwatchColor*>(db->Instantiate(uid, kSwatchColorInterfaceID)));
    if (color && color->GetColorSpace() == kSwatchSpaceRGB && swatch::ArgbOf(*color) == argb) return uid;
  }
  // 0xFFFF8000 gives 255, 128 and 0, hence the name "R=255 G=128 B=0" and components of 1.0, about
  // 0.502 and 0.0.
  const int32 r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
  const std::string name = "R=" + std::to_string(r) + " G=" + std::to_string(g) + " B=" + std::to_string(b);
  const UID uid = swatch::NewSwatch(db, kSwatchSpaceRGB, {r / 255.0, g / 255.0, b / 255.0},
                                    NxString(std::u16string(name.begin(), name.end())));
  // Listing the swatch lets the search above find it, so the next item of this colour reuses it.
  if (uid != kInvalidUID) list->Append(uid);
  return uid;
}

void AddColor(AttributeBossList& list, IDataBase* db, const ClassID& cls, uint32 argb) {
  const UID uid = SwatchFor(db, argb);
  INxUnknown* attribute = uid != kInvalidUID ? NewUIDAttribute(cls, uid) : nullptr;
  list.ApplyAttribute(attribute);
  if (attribute) attribute->Release();
}

}  // namespace

void AdoptModelColors(IDataBase* db) {
  for (UID spread : PageModel::Spreads(db))
    for (UID uid : PageModel::PaintOrder(db, spread)) {
      const PageObject* object = PageModel::Find(db, uid);
      if (!object) continue;
      // Items that already have attributes are passed over, so applied attributes are not
      // overwritten by the plain colours.
      if (TakesGraphicAttributes(db, uid) && object->graphicAttributes.CountBosses() == 0) {
        AttributeBossList list;
        if (object->attributes.hasFill) AddColor(list, db, kFillColorAttrClass, object->attributes.fillArgb);
        if (object->attributes.hasStroke) {
          AddColor(list, db, kStrokeColorAttrClass, object->attributes.strokeArgb);
          INxUnknown* weight = NewRealAttribute(kStrokeWeightAttrClass, object->attributes.strokeWeight);
          list.ApplyAttribute(weight);
          weight->Release();
        }
        if (list.CountBosses() > 0) ApplyGraphicAttributes(db, uid, list);
      }
      const UID model = object->kind == PageObjectKind::kTextModel ? uid : object->textModel;
      const PageObject* text = PageModel::Find(db, model);
      // Stories with runs are passed over. This also covers several frames sharing one story: once
      // the first has given it runs, the others leave it alone.
      if (!text || !text->charRuns.empty() || text->charArgb.empty()) continue;
      // One run per stretch of equal colour.
      const std::vector<uint32> colors = text->charArgb;
      // Works on a copy of the colours because ApplyTextAttributes writes charArgb during the
      // loop. Colours A A B give the stretches [0, 2) and [2, 3); each start is the previous end.
      for (std::size_t start = 0, end = 0; start < colors.size(); start = end) {
        while (end < colors.size() && colors[end] == colors[start]) ++end;
        AttributeBossList list;
        AddColor(list, db, kTextColorAttrClass, colors[start]);
        if (list.CountBosses() > 0)
          ApplyTextAttributes(db, model, static_cast<int32>(start), static_cast<int32>(end), false, list, kInvalidUID);
      }
    }
}

}  // namespace pageattr
